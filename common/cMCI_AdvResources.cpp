// Resources and drives of the multimedia class.
#include "common/cMCI_Adv.h"

#include "common/TrimBlanks.h"
#include "common/cLoadResPicture.h"
#include "platform/AppError.h"
#include "platform/Codepage.h"
#include "platform/DialogSeams.h"
#include "platform/ErrorNumbers.h"
#include "platform/PeResources.h"
#include "platform/TempFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QtEndian>

using mdlCommon::TrimBlanks;

namespace {

// The titles of these boxes begin with two blanks, and the texts are shown as they stand.
const QString kInvalidIdTitle = QStringLiteral("  Invalid Resource ID Specified");
const QString kInvalidIdText =
    QStringLiteral("Invalid resource ID specified.  Can't retrieve the file from the resource.");
const QString kNoFileTitle = QStringLiteral("  No Output File Specified");
const QString kNoFileText = QStringLiteral("No file specified to extract resource to.");
const QString kInvalidDrive = QStringLiteral("Invalid Drive Letter");
const QString kSource = QStringLiteral("cMCI_Adv");

// The numbers a caller passes as RES_Type; LoadResource and RES_Save compare against these.
enum ResourceKind { Bitmap = 0, Icon = 1, Cursor = 2, StringEntry = 3, Custom = 4 };

// The type of a string table, and how many strings one of its blocks holds.
constexpr quint16 StringTableType = 6;
// For example, string 37 lives in block 37 / 16 + 1 = 3, at entry 37 % 16 = 5.
constexpr int StringsPerBlock = 16;

// IDs outside 1 to 32767 are refused before any resource is read. Both RES_Extract and RES_Save
// check this and show the invalid-ID box.
bool IsValidId(qint32 id) { return id >= 1 && id <= 32767; }

// Throws instead of returning, so every lookup failure in LoadResource reaches the catch of
// RES_Extract or RES_Save as one AppError.
[[noreturn]] void NotFound(qint32 id) {
    throw platform::AppError(platform::Err::ResourceNotFound, kSource,
                             QStringLiteral("Resource with identifier '%1' not found").arg(id));
}

// The box text has the first line, a blank line, the error number and the description, separated
// by carriage returns; the title repeats the description.
void ShowFailure(const QString& firstLine, const platform::AppError& failure) {
    const QString cr = QStringLiteral("\r");
    platform::PlatformMsgBox(firstLine + cr + cr + QStringLiteral("Error Number = ") +
                                 QString::number(failure.Number()) + cr + QStringLiteral("Error Description = ") +
                                 failure.Description(),
                             platform::vbExclamation, QStringLiteral("  Error  -  ") + failure.Description());
}

// Entry `index` of a string-table block: sixteen strings, each a 16-bit length and that many UTF-16 units.
std::optional<QString> StringOfBlock(QByteArrayView block, int index) {
    // Walks the block from its start, skipping each earlier entry by its length. For index 2 it
    // skips entries 0 and 1 before reading the third. A block too short for a length or its text
    // gives nullopt instead of reading past the end.
    qsizetype at = 0;
    for (int i = 0; i <= index; ++i) {
        if (at + 2 > block.size()) return std::nullopt;
        const qsizetype length = qFromLittleEndian<quint16>(block.data() + at);
        at += 2;
        if (at + 2 * length > block.size()) return std::nullopt;
        if (i == index) {
            QString text(length, Qt::Uninitialized);
            for (qsizetype c = 0; c < length; ++c)
                text[c] = QChar(qFromLittleEndian<quint16>(block.data() + at + 2 * c));
            return text;
        }
        at += 2 * length;
    }
    return std::nullopt;
}

// Replaces whatever AppError the write raised with a path/file access failure, so every failed
// write reports the same number.
[[noreturn]] void AccessError() { throw platform::GeneralFailure(platform::Err::PathFileAccess, kSource); }

// Written whole, then put in place: a file there is replaced only by a whole new one, and a link, a folder or
// a pipe at the name stays as it is.
void WriteFile(const QString& path, const QByteArray& bytes) {
    try {
        platform::ReplaceWhole(path, bytes, platform::OwnFile::SavedFile);
    } catch (const platform::AppError&) {
        AccessError();
    }
}

} // namespace

// Loads one resource by kind. Bitmap, icon and cursor go to cLoadResPicture under Module and
// PictureRoot. String entries come from the resource file. Custom resources are first looked for
// as a plain file and then in the resource file. Any other kind gives an empty QVariant, which
// RES_Extract passes on with True.
QVariant cMCI_Adv::LoadResource(qint32 RES_ID, qint32 RES_Type, const QString& RES_Name) const {
    if (RES_Type >= Bitmap && RES_Type <= Cursor) {
        static const char* const PictureTypes[] = {"BITMAP", "ICON", "CURSOR"};
        return QVariant::fromValue(cLoadResPicture(resources_.Module, resources_.PictureRoot)
                                       .LoadResPicture(RES_ID, QLatin1String(PictureTypes[RES_Type])));
    }
    if (RES_Type != StringEntry && RES_Type != Custom) return {};

    // A name with a slash, a backslash, or one that is "." or ".." skips the folder lookup, so the
    // name cannot lead out of the resource root.
    if (RES_Type == Custom && !RES_Name.isEmpty() && !RES_Name.contains(u'/') && !RES_Name.contains(u'\\') &&
        RES_Name != u"." && RES_Name != u"..") {
        const QString root =
            resources_.PictureRoot.isEmpty() ? QStringLiteral(":/") + resources_.Module : resources_.PictureRoot;
        const QDir folder(root + u'/' + RES_Name);
        const QString id = QString::number(RES_ID);
        // Takes a file named exactly by the ID, or the ID with any extension, choosing the first
        // in name order. For ID 12, "12" and "12.wav" both match, and "12" sorts first.
        const QStringList files = folder.entryList({id, id + QStringLiteral(".*")}, QDir::Files, QDir::Name);
        if (!files.isEmpty()) {
            QFile file(folder.filePath(files.first()));
            if (file.open(QIODevice::ReadOnly)) return file.readAll();
        }
    }

    // With no ResourceFile set, the library beside the program's folder is read.
    const QString path = resources_.ResourceFile.isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/tvHlpDemo.dll")
                             : resources_.ResourceFile;
    const std::unique_ptr<platform::PeResources> module = platform::PeResources::Open(path);
    const bool isString = RES_Type == StringEntry;
    std::optional<platform::ResourceId> type =
        isString ? std::optional(platform::ResourceId(StringTableType)) : platform::ResourceId::FromText(RES_Name);
    // A custom resource needs a type that ResourceId can parse from RES_Name; an empty or
    // unparsable name counts as not found.
    if (!type || (!isString && RES_Name.isEmpty())) NotFound(RES_ID);
    const quint16 name = quint16(isString ? RES_ID / StringsPerBlock + 1 : RES_ID);
    const auto entry = module->Find(*type, name);
    const auto bytes = entry ? module->Bytes(*entry) : std::nullopt;
    if (!bytes) NotFound(RES_ID);
    if (!isString) return bytes->toByteArray();
    const std::optional<QString> text = StringOfBlock(*bytes, RES_ID % StringsPerBlock);
    // An empty table entry counts as missing, as does one past the end of its block.
    if (!text || text->isEmpty()) NotFound(RES_ID);
    return *text;
}

bool cMCI_Adv::RES_Extract(QVariant& Return_Resource, qint32 RES_ID, qint32 RES_Type, const QString& RES_Name,
                           bool ShowErrors) {
    // The output is cleared first, so a refused or failed call leaves an empty value, never a
    // stale one.
    Return_Resource = QVariant();
    const QString name = TrimBlanks(RES_Name);
    if (!IsValidId(RES_ID)) {
        if (ShowErrors) platform::PlatformMsgBox(kInvalidIdText, platform::vbExclamation, kInvalidIdTitle);
        return false;
    }
    try {
        Return_Resource = LoadResource(RES_ID, RES_Type, name);
        return true;
    } catch (const platform::AppError& failure) {
        if (ShowErrors)
            ShowFailure(QStringLiteral("The following error occured while trying to extract a file from resource:"),
                        failure);
        return false;
    }
}

bool cMCI_Adv::RES_Save(const QString& FileToExtractTo, qint32 RES_ID, qint32 RES_Type, const QString& RES_Name,
                        bool OverwriteIfExists, bool ShowErrors) {
    const QString file = TrimBlanks(FileToExtractTo);
    const QString name = TrimBlanks(RES_Name);
    if (file.isEmpty()) {
        if (ShowErrors) platform::PlatformMsgBox(kNoFileText, platform::vbExclamation, kNoFileTitle);
        return false;
    }
    if (!IsValidId(RES_ID)) {
        if (ShowErrors) platform::PlatformMsgBox(kInvalidIdText, platform::vbExclamation, kInvalidIdTitle);
        return false;
    }
    try {
        // An existing file with no overwrite answers True without even loading the resource. A
        // failed load only throws when the file must be written.
        if (FileExists(file) && !OverwriteIfExists) return true;
        const QVariant resource = LoadResource(RES_ID, RES_Type, name);
        if (RES_Type == StringEntry) {
            const QString text = resource.toString();
            // An empty string writes no file but still answers True.
            if (!text.isEmpty()) WriteFile(file, text.toUtf8());
        } else if (RES_Type == Custom) {
            const QByteArray bytes = resource.toByteArray();
            // Custom data of fewer than two bytes is not written, and the call still answers True.
            if (bytes.size() >= 2) WriteFile(file, bytes);
        } else if (RES_Type >= Bitmap && RES_Type <= Cursor) {
            const QPixmap picture = resource.value<QPixmap>();
            if (!picture.isNull()) {
                QByteArray bitmap;
                QBuffer buffer(&bitmap);
                // The picture is encoded as BMP in memory first, so WriteFile puts the whole file
                // in place at once. A failed encoding is reported as an access failure.
                if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) AccessError();
                WriteFile(file, bitmap);
            }
        }
        return true;
    } catch (const platform::AppError& failure) {
        if (ShowErrors)
            ShowFailure(QStringLiteral("The following error occured while trying to save a file from resource:"),
                        failure);
        return false;
    }
}

// Paths here have no drive letters: no "<letter>:\" is the root of a drive, which the drive-type question
// answers as an unknown drive, and so no letter is a compact-disc drive.
qint16 cMCI_Adv::OS_GetCdCount() const { return 0; }

QString cMCI_Adv::OS_CheckDriveType(const QString& DriveLetter) const {
    return DriveLetter.size() == 1 ? QStringLiteral("Unknown") : kInvalidDrive;
}

// Builds a little-endian two's-complement number. "AB" gives 65 + 66 × 256 = 16961. When the
// fourth code is 128 or more, 2^31 is taken off: four 255 codes give 255 + 255 × 256 + 255 × 65536
// + 127 × 2^24 − 2^31 = −1.
qint32 cMCI_Adv::StringToLong(const QString& strValue) const {
    const QByteArray codes = platform::ToCp1252(strValue.left(4)).leftJustified(4, '\0');
    const auto code = [&](int i) { return qint64(quint8(codes[i])); };
    const qint64 value = code(0) + code(1) * (1LL << 8) + code(2) * (1LL << 16) + (code(3) % 128) * (1LL << 24) -
                         (code(3) >= 128 ? (1LL << 31) : 0);
    return qint32(value);
}

// A path counts as existing if QFileInfo finds it or it can be opened for reading.
bool cMCI_Adv::FileExists(const QString& Path) const {
    if (QFileInfo::exists(Path)) return true;
    QFile file(Path);
    return file.open(QIODevice::ReadOnly);
}
