#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// A resource type or resource name as the platform identifies one: a 16-bit integer or a name. Names are
// compared without regard to case.
class ResourceId {
public:
    ResourceId(quint16 number) : number_(number) {}
    explicit ResourceId(QString name) : name_(std::move(name)), isName_(true) {}

    // The platform's reading of an identifier given as text: "#" followed by a decimal number up to 65535
    // is that integer; any other "#..." names nothing (nullopt); every other text is a name.
    static std::optional<ResourceId> FromText(const QString& text);

    bool IsName() const { return isName_; }
    quint16 Number() const { return number_; }
    const QString& Name() const { return name_; }

    // "#123" for an integer, the name itself for a name.
    QString ToText() const;

    // Integers equal, or names equal ignoring case.
    bool operator==(const ResourceId& other) const;

private:
    quint16 number_ = 0;
    QString name_;
    bool isName_ = false;
};

// The resource directory of a PE32 or PE32+ file, read as data: the file is read into memory and nothing
// in it is ever executed or loaded as code. Every offset, size and count taken from the file is checked
// against the bytes that are there, so a damaged file gives an AppError or "not found", never a read
// outside the file.
class PeResources {
public:
    // Bounds far above anything an ordinary module holds. A directory that claims more entries, or a name
    // on the way that is longer, marks the file as damaged: without them a crafted directory of 131,070
    // entries with 65,535-character names would make one lookup read gigabytes.
    static constexpr quint32 MaxDirectoryEntries = 16384;
    static constexpr quint16 MaxNameLength = 256;

    // One resource's data as its directory describes it.
    struct Entry {
        quint32 Rva = 0;
        quint32 Size = 0;
        quint32 CodePage = 0;
        quint16 Language = 0;
    };

    // Reads the file at path. A file that cannot be read raises AppError with the system error (errno) as
    // number and last system error; a file that is no PE image raises it with ENOEXEC.
    static std::unique_ptr<PeResources> Open(const QString& path);

    // The same for an image already in memory.
    explicit PeResources(QByteArray image);

    // The first language of resource `name` of type `type`; nullopt when there is none, or when the
    // directory on the way to it cannot be read. A directory on the way that claims more entries than
    // MaxDirectoryEntries, or a name the walk reads that is longer than MaxNameLength, raises AppError
    // ENOEXEC, the error of a file that is no usable image, with a description that names the bound.
    std::optional<Entry> Find(const ResourceId& type, const ResourceId& name) const;

    // The bytes of a found resource, valid while this object lives; nullopt when they do not lie wholly
    // inside the file.
    std::optional<QByteArrayView> Bytes(const Entry& entry) const;

    // Every resource type, in directory order (named types first); nullopt when the file has no resource
    // directory. The listings read the directories by the walk Find takes, so every name listed is found. A
    // directory on the way, or a name in it, that does not lie whole in the file raises AppError ENOEXEC, as
    // a damaged file does: a listing is never cut short unseen. Bounds as for Find.
    std::optional<QList<ResourceId>> Types() const;

    // Every resource name of one type that has a resource, in directory order; nullopt for a type that is not
    // there. A type that is there whose names, or their languages, cannot be read raises AppError ENOEXEC, as
    // Types does. Bounds as for Find.
    std::optional<QList<ResourceId>> Names(const ResourceId& type) const;

private:
    struct Section {
        quint32 VirtualAddress;
        quint32 VirtualSize;
        quint32 RawSize;
        quint32 RawOffset;
    };
    // One entry as the directory holds it; a name is read only when it is needed.
    struct DirectoryEntry {
        quint32 NameField; // an integer identifier, or with the high bit set the offset of a name
        bool IsDirectory;
        quint32 Offset; // from the start of the resource directory
    };

    // The levels of the resource tree: the root's entries are types, a type's are names, a name's languages.
    enum class Level { Types, Names, Languages };
    // What a walk meets in a directory or data entry that does not lie whole in the file: a lookup does not
    // find what lies beyond it; a listing, never cut short unseen, fails as the file's damage.
    enum class Reading { Lookup, Listing };

    std::optional<qsizetype> FileOffset(quint32 rva, quint32 length) const;
    std::optional<qsizetype> ResourceOffset(quint32 offset, quint32 length) const;
    std::optional<QList<DirectoryEntry>> ReadDirectory(quint32 offset) const;
    std::optional<quint16> NameLength(quint32 offset) const;
    std::optional<ResourceId> ReadName(quint32 offset) const;
    std::optional<ResourceId> IdOf(const DirectoryEntry& entry) const;
    bool Matches(const DirectoryEntry& entry, const ResourceId& id) const;
    QList<DirectoryEntry> Leads(quint32 offset, Level level, Reading reading) const;
    std::optional<Entry> DataEntry(const DirectoryEntry& language, Reading reading) const;
    std::optional<DirectoryEntry> Lookup(quint32 directory, Level level, const ResourceId& id) const;
    ResourceId ListedId(const DirectoryEntry& entry) const;
    QList<ResourceId> ListedIds(quint32 directory, Level level) const;

    QByteArray image_;
    QList<Section> sections_;
    std::optional<quint32> resourceRva_;
};

} // namespace platform
