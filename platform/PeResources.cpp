#include "platform/PeResources.h"

#include "platform/AppError.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Offsets and sizes of the PE format.
constexpr qsizetype DosHeaderSize = 64;
constexpr qsizetype NewHeaderPointer = 0x3C;
constexpr qsizetype CoffHeaderSize = 20;
constexpr qsizetype SectionHeaderSize = 40;
constexpr quint16 Pe32Magic = 0x10B;
constexpr quint16 Pe32PlusMagic = 0x20B;
constexpr quint32 ResourceDirectoryIndex = 2;
constexpr quint32 DirectoryHeaderSize = 16;
constexpr quint32 DirectoryEntrySize = 8;
constexpr quint32 DataEntrySize = 16;
constexpr quint32 HighBit = 0x80000000U;

[[noreturn]] void Fail(int error, const QString& reason = {}) {
    QString description = qt_error_string(error);
    if (!reason.isEmpty()) {
        description += QStringLiteral(" (") + reason + QLatin1Char(')');
    }
    throw AppError(error, QStringLiteral("PeResources"), description, error);
}

// Little-endian reads; the caller has checked that the bytes are there.
quint16 U16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 U32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

bool Fits(const QByteArray& bytes, quint64 at, quint64 length) {
    const auto size = quint64(bytes.size());
    return at <= size && length <= size - at;
}

} // namespace

// --- ResourceId ------------------------------------------------------------------------------------------

std::optional<ResourceId> ResourceId::FromText(const QString& text) {
    if (!text.startsWith(QLatin1Char('#'))) {
        return ResourceId(text);
    }
    const QStringView digits = QStringView(text).mid(1);
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    quint32 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + quint32(c.unicode() - '0');
        if (value > 0xFFFF) {
            return std::nullopt;
        }
    }
    return ResourceId(quint16(value));
}

QString ResourceId::ToText() const { return isName_ ? name_ : QLatin1Char('#') + QString::number(number_); }

bool ResourceId::operator==(const ResourceId& other) const {
    if (isName_ != other.isName_) {
        return false;
    }
    return isName_ ? name_.compare(other.name_, Qt::CaseInsensitive) == 0 : number_ == other.number_;
}

// --- PeResources -----------------------------------------------------------------------------------------

std::unique_ptr<PeResources> PeResources::Open(const QString& path) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Fail(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        Fail(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        Fail(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(ENOEXEC, QStringLiteral("not a regular file"));
    }
    // Every offset in a PE file is 32 bits wide, so nothing beyond that could be reached.
    if (quint64(status.st_size) > 0xFFFFFFFFULL) {
        Fail(EFBIG);
    }

    QByteArray image(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < image.size()) {
        const ssize_t got = ::read(fd, image.data() + filled, size_t(image.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
        }
        if (got == 0) {
            break; // the file shrank while we read it
        }
        filled += got;
    }
    image.truncate(filled);
    return std::make_unique<PeResources>(std::move(image));
}

PeResources::PeResources(QByteArray image) : image_(std::move(image)) {
    if (!Fits(image_, 0, DosHeaderSize) || image_.at(0) != 'M' || image_.at(1) != 'Z') {
        Fail(ENOEXEC, QStringLiteral("no DOS header"));
    }
    const quint64 peHeader = U32(image_, NewHeaderPointer);
    if (!Fits(image_, peHeader, 4 + CoffHeaderSize) || U32(image_, qsizetype(peHeader)) != 0x00004550U) {
        Fail(ENOEXEC, QStringLiteral("no PE header"));
    }
    const auto coff = qsizetype(peHeader + 4);
    const quint16 sectionCount = U16(image_, coff + 2);
    const quint16 optionalSize = U16(image_, coff + 16);

    const qsizetype optional = coff + CoffHeaderSize;
    if (optionalSize < 2 || !Fits(image_, quint64(optional), optionalSize)) {
        Fail(ENOEXEC, QStringLiteral("optional header cut short"));
    }
    qsizetype countField = 0;
    switch (U16(image_, optional)) {
    case Pe32Magic:
        countField = 92;
        break;
    case Pe32PlusMagic:
        countField = 108;
        break;
    default:
        Fail(ENOEXEC, QStringLiteral("unknown optional header"));
    }
    if (optionalSize < countField + 4) {
        Fail(ENOEXEC, QStringLiteral("optional header cut short"));
    }
    const quint32 directoryCount =
        std::min<quint32>(U32(image_, optional + countField), quint32(optionalSize - countField - 4) / 8);
    if (directoryCount > ResourceDirectoryIndex) {
        const qsizetype entry = optional + countField + 4 + ResourceDirectoryIndex * 8;
        const quint32 rva = U32(image_, entry);
        if (rva != 0 && U32(image_, entry + 4) != 0) {
            resourceRva_ = rva;
        }
    }

    const quint64 table = quint64(optional) + optionalSize;
    if (!Fits(image_, table, quint64(sectionCount) * SectionHeaderSize)) {
        Fail(ENOEXEC, QStringLiteral("section table past the end of the file"));
    }
    sections_.reserve(sectionCount);
    for (quint32 i = 0; i < sectionCount; ++i) {
        const auto at = qsizetype(table + quint64(i) * SectionHeaderSize);
        sections_.append(
            Section{U32(image_, at + 12), U32(image_, at + 8), U32(image_, at + 16), U32(image_, at + 20)});
    }
}

std::optional<qsizetype> PeResources::FileOffset(quint32 rva, quint32 length) const {
    for (const Section& section : sections_) {
        if (rva < section.VirtualAddress) {
            continue;
        }
        // Only bytes the file holds count: a section's tail beyond its raw data is zeros in memory, and
        // raw data beyond its virtual size is not mapped at all.
        quint64 extent = section.VirtualSize == 0 ? section.RawSize : std::min(section.VirtualSize, section.RawSize);
        const auto size = quint64(image_.size());
        extent = section.RawOffset >= size ? 0 : std::min<quint64>(extent, size - section.RawOffset);
        const quint64 inside = quint64(rva) - section.VirtualAddress;
        if (inside <= extent && length <= extent - inside) {
            return qsizetype(section.RawOffset + inside);
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> PeResources::ResourceOffset(quint32 offset, quint32 length) const {
    if (!resourceRva_ || quint64(*resourceRva_) + offset > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    return FileOffset(*resourceRva_ + offset, length);
}

std::optional<quint16> PeResources::NameLength(quint32 offset) const {
    const auto header = ResourceOffset(offset, 2);
    if (!header) {
        return std::nullopt;
    }
    const quint16 length = U16(image_, *header);
    if (length > MaxNameLength) {
        Fail(ENOEXEC, QStringLiteral("a resource name of %1 characters, more than %2").arg(length).arg(MaxNameLength));
    }
    return length;
}

std::optional<ResourceId> PeResources::ReadName(quint32 offset) const {
    const auto length = NameLength(offset);
    if (!length) {
        return std::nullopt;
    }
    const auto text = ResourceOffset(offset, 2 + quint32(*length) * 2);
    if (!text) {
        return std::nullopt;
    }
    QString name(*length, Qt::Uninitialized);
    for (quint16 i = 0; i < *length; ++i) {
        name[i] = QChar(U16(image_, *text + 2 + qsizetype(i) * 2));
    }
    return ResourceId(std::move(name));
}

std::optional<QList<PeResources::DirectoryEntry>> PeResources::ReadDirectory(quint32 offset) const {
    const auto header = ResourceOffset(offset, DirectoryHeaderSize);
    if (!header) {
        return std::nullopt;
    }
    const quint32 count = quint32(U16(image_, *header + 12)) + U16(image_, *header + 14);
    if (count > MaxDirectoryEntries) {
        Fail(ENOEXEC,
             QStringLiteral("a resource directory of %1 entries, more than %2").arg(count).arg(MaxDirectoryEntries));
    }
    const auto entries = ResourceOffset(offset + DirectoryHeaderSize, count * DirectoryEntrySize);
    if (!entries) {
        return std::nullopt;
    }
    QList<DirectoryEntry> result;
    result.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = *entries + qsizetype(i) * DirectoryEntrySize;
        const quint32 target = U32(image_, at + 4);
        result.append(DirectoryEntry{U32(image_, at), (target & HighBit) != 0, target & ~HighBit});
    }
    return result;
}

std::optional<ResourceId> PeResources::IdOf(const DirectoryEntry& entry) const {
    if (entry.NameField & HighBit) {
        return ReadName(entry.NameField & ~HighBit);
    }
    return ResourceId(quint16(entry.NameField));
}

// Only a name of the sought length is read in full: names equal without regard to case have equal length.
bool PeResources::Matches(const DirectoryEntry& entry, const ResourceId& id) const {
    const bool named = (entry.NameField & HighBit) != 0;
    if (named != id.IsName()) {
        return false;
    }
    if (!named) {
        return quint16(entry.NameField) == id.Number();
    }
    const auto length = NameLength(entry.NameField & ~HighBit);
    if (!length || *length != id.Name().size()) {
        return false;
    }
    const auto name = ReadName(entry.NameField & ~HighBit);
    return name && *name == id;
}

// The one walk of a directory that the lookup and the listings share, so that what is listed is found: the
// entries of the directory at `offset` that lead on to a resource, in directory order. A type leads on when
// its entry is a directory, a name when it is a directory whose languages hold a resource, and a language
// when its entry is a data entry that lies in the file. An entry of the wrong kind leads nowhere, so a later
// entry of the same identifier is the one taken. The walk goes down exactly three levels (type, name,
// language) and never follows a link beyond them, so a damaged directory that points back at itself or at
// one above it cannot send it round in circles.
QList<PeResources::DirectoryEntry> PeResources::Leads(quint32 offset, Level level, Reading reading) const {
    const auto entries = ReadDirectory(offset);
    if (!entries) {
        if (reading == Reading::Listing) {
            Fail(ENOEXEC, QStringLiteral("a resource directory that lies outside the file"));
        }
        return {};
    }
    QList<DirectoryEntry> leads;
    for (const DirectoryEntry& entry : *entries) {
        bool on = false;
        switch (level) {
        case Level::Types:
            on = entry.IsDirectory;
            break;
        case Level::Names:
            on = entry.IsDirectory && !Leads(entry.Offset, Level::Languages, reading).isEmpty();
            break;
        case Level::Languages:
            on = !entry.IsDirectory && DataEntry(entry, reading).has_value();
            break;
        }
        if (on) {
            leads.append(entry);
        }
    }
    return leads;
}

std::optional<PeResources::Entry> PeResources::DataEntry(const DirectoryEntry& language, Reading reading) const {
    const auto data = ResourceOffset(language.Offset, DataEntrySize);
    if (!data) {
        if (reading == Reading::Listing) {
            Fail(ENOEXEC, QStringLiteral("a resource's data entry that lies outside the file"));
        }
        return std::nullopt;
    }
    const quint16 languageId = (language.NameField & HighBit) ? 0 : quint16(language.NameField);
    return Entry{U32(image_, *data), U32(image_, *data + 4), U32(image_, *data + 8), languageId};
}

std::optional<PeResources::DirectoryEntry> PeResources::Lookup(quint32 directory, Level level,
                                                               const ResourceId& id) const {
    for (const DirectoryEntry& entry : Leads(directory, level, Reading::Lookup)) {
        if (Matches(entry, id)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<PeResources::Entry> PeResources::Find(const ResourceId& type, const ResourceId& name) const {
    const auto typeEntry = Lookup(0, Level::Types, type);
    if (!typeEntry) {
        return std::nullopt;
    }
    const auto nameEntry = Lookup(typeEntry->Offset, Level::Names, name);
    if (!nameEntry) {
        return std::nullopt;
    }
    // A name leads on only when a language does.
    return DataEntry(Leads(nameEntry->Offset, Level::Languages, Reading::Lookup).first(), Reading::Lookup);
}

std::optional<QByteArrayView> PeResources::Bytes(const Entry& entry) const {
    const auto at = FileOffset(entry.Rva, entry.Size);
    if (!at) {
        return std::nullopt;
    }
    return QByteArrayView(image_.constData() + *at, qsizetype(entry.Size));
}

// A name a listing reads that lies outside the file is damage, never a shorter list.
ResourceId PeResources::ListedId(const DirectoryEntry& entry) const {
    auto id = IdOf(entry);
    if (!id) {
        Fail(ENOEXEC, QStringLiteral("a resource name that lies outside the file"));
    }
    return std::move(*id);
}

QList<ResourceId> PeResources::ListedIds(quint32 directory, Level level) const {
    QList<ResourceId> ids;
    for (const DirectoryEntry& entry : Leads(directory, level, Reading::Listing)) {
        ids.append(ListedId(entry));
    }
    return ids;
}

std::optional<QList<ResourceId>> PeResources::Types() const {
    if (!resourceRva_) {
        return std::nullopt;
    }
    return ListedIds(0, Level::Types);
}

std::optional<QList<ResourceId>> PeResources::Names(const ResourceId& type) const {
    if (!resourceRva_) {
        return std::nullopt;
    }
    for (const DirectoryEntry& entry : Leads(0, Level::Types, Reading::Listing)) {
        if (ListedId(entry) == type) {
            return ListedIds(entry.Offset, Level::Names);
        }
    }
    return std::nullopt;
}

} // namespace platform
