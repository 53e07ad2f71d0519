#include "platform/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "platform/AppError.h"
#include "platform/ChangeRights.h"
#include "platform/DataFault.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/RealPath.h"
#include "platform/SettingsText.h"
#include "platform/ShellCommand.h"
#include "platform/TempFile.h"

namespace platform {

namespace {

QString FilePath(const QString& app) { return SettingsFolder(app) + '/' + app + ".ini"; }

// QSettings reads '/' inside a name as a group separator; keep it, and our escape character, literal.
QString EncodeName(QString name) {
    return name.replace('%', QStringLiteral("%25")).replace('/', QStringLiteral("%2F"));
}

QString StoredSpelling(const QStringList& stored, const QString& encodedName) {
    for (const QString& name : stored) {
        if (name.compare(encodedName, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return encodedName;
}

QStringList SectionParts(const QString& section) { return section.split('\\', Qt::SkipEmptyParts); }

void EnterSection(QSettings& settings, const QString& section) {
    for (const QString& part : SectionParts(section)) {
        settings.beginGroup(StoredSpelling(settings.childGroups(), EncodeName(part)));
    }
}

QString StoredKey(const QSettings& settings, const QString& key) {
    return StoredSpelling(settings.childKeys(), EncodeName(key));
}

struct Version {
    qint64 size;
    QDateTime modified;
    bool operator==(const Version&) const = default;
};

Version VersionOf(const QString& path) {
    const QFileInfo info(path);
    return {info.size(), info.lastModified()};
}

// Where the application's settings are. A link at the settings file's name is the learner's layout, as a link at a
// folder on the way is (dotfile managers make one): the file it leads to is read, and a save replaces that file,
// never the link, where it is the learner's own.
struct Place {
    QString name; // the settings file's name
    QString file; // the file read and replaced: the one at name, or the real file a link at name leads to

    bool Linked() const { return file != name; }
};

Place PlaceOf(const QString& app) {
    const QString name = FilePath(app);
    struct stat st {};
    const bool linked = ::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISLNK(st.st_mode);
    return {name, linked ? RealPath(name) : name};
}

// Whether a look at the settings file failed for want of it: nothing at its name, or no folder where its
// folder belongs.
bool Missing(int error) { return error == ENOENT || error == ENOTDIR; }

// Whether the file at path is a plain file of this account's: one a save may replace.
bool IsOwnPlainFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && IsThisAccounts(st);
}

// What the settings file holds; nothing, with errno, when it cannot be read. The file of another account's that
// a link leads to is read as Qt's reader reads it, and never written.
std::optional<QByteArray> Contents(const Place& place) {
    if (!place.Linked() || IsOwnPlainFile(place.file)) return ReadOwn(OwnFile::SettingsFile, place.file);
    const int fd = ::open(QFile::encodeName(place.file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        errno = EIO;
        return std::nullopt;
    }
    return file.readAll();
}

// A settings file is text: UTF-8 without control characters other than tabs and line ends. Anything else
// was not written by us, even where QSettings would read keys out of it.
bool IsText(const Place& place) {
    const std::optional<QByteArray> bytes = Contents(place);
    if (!bytes) return Missing(errno);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*bytes);
    return !utf8.hasError() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
}

// Whether the settings file is a file to read, or missing. QSettings would open a named pipe and wait for a
// writer for ever; a folder or a device is no settings file either, at its name or where a link there leads.
// The file a link leads to is read whoever's it is.
bool FileOrMissing(const Place& place) {
    struct stat st {};
    if (::lstat(QFile::encodeName(place.file).constData(), &st) != 0) return Missing(errno);
    return place.Linked() ? S_ISREG(st.st_mode) : FindOwn(OwnFile::SettingsFile, place.name).Done();
}

// Whether each version of each file could be read. QSettings objects share one parse of a file until it
// changes, and only the object that parsed it learns that it failed; so the verdict is kept.
QHash<QString, std::pair<Version, bool>>& Verdicts() {
    static QHash<QString, std::pair<Version, bool>> verdicts;
    return verdicts;
}

// An object that could not write back changes a failed save left pending (below) reports an access error:
// that says nothing of the file, so only a format error is taken as the verdict, and a file that cannot
// be opened fails the text check.
bool Readable(const Place& place, const QSettings& settings) {
    const QString path = settings.fileName();
    const Version version = VersionOf(path);
    if (settings.status() == QSettings::FormatError) {
        Verdicts().insert(path, {version, false});
        return false;
    }
    const auto found = Verdicts().constFind(path);
    if (found != Verdicts().cend() && found->first == version) {
        return found->second;
    }
    const bool readable = IsText(place);
    Verdicts().insert(path, {version, readable});
    return readable;
}

// What refuses a save the replacing of the settings file (MayChange): a save replaces the file and never writes into
// it, yet a file its owner made read-only is still not replaced. A save makes the settings' own folder where it is
// missing, in the nearest folder that is there; never a folder a link leads into. The file a link leads to is
// replaced only where it is the learner's own.
ChangeCause SaveRefusal(const Place& place) {
    const ChangeCause cause = MayChange(place.file);
    return cause.refusal == Refusal::MissingFolder && !place.Linked() ? ChangeCause{} : cause;
}

// Whether the file a link at the settings file's name leads to is one the settings are read from but that no
// save replaces: another account's, or one that it or its folder does not let be changed.
bool KeptBack(const Place& place) {
    return place.Linked() && QFileInfo::exists(place.file) && SaveRefusal(place).Refused();
}

// The system's lock on the settings file's folder, held for a whole save, so that the saves of the program's
// copies (one for each learners' file) change the file one after the other and none loses another's change.
// It ends with the process. The folder is the learner's layout: a link to it is followed. Another copy's save
// holds it for a few milliseconds; one that keeps it for a second is another program's, and the save does not
// wait for it.
class SavingLock {
public:
    explicit SavingLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        error_ = fd_ < 0 ? errno : 0;
        constexpr int kTries = 100;
        constexpr struct timespec kBetweenTries { 0, 10'000'000 };
        for (int tries = 1; fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++tries) {
            if (errno == EWOULDBLOCK && tries < kTries) {
                ::nanosleep(&kBetweenTries, nullptr);
            } else if (errno != EINTR) {
                inUse_ = errno == EWOULDBLOCK;
                error_ = errno;
                ::close(std::exchange(fd_, -1));
            }
        }
    }
    ~SavingLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    SavingLock(const SavingLock&) = delete;
    SavingLock& operator=(const SavingLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    bool InUse() const { return inUse_; }
    // Why it is not held.
    int Error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
    bool inUse_ = false;
};

// An earlier version's save wrote the new file in a folder of its own beside the settings file
// (".App.ini.saving") and left it there, with the file in it when the save was killed: both go, unless that
// version's save is at work in it (it holds the folder's lock).
void RemoveEarlierSavingFolder(const QString& path) {
    const QFileInfo file(path);
    const QString saving = file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".saving");
    const int fd = OpenOwn(OwnFile::SavingFolder, saving, O_RDONLY, Opening::Existing);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        RemoveOwn(OwnFile::SavingFile, saving + '/' + file.fileName());
        RemoveOwn(OwnFile::SavingFolder, saving);
    }
    ::close(fd);
}

using Values = SettingsValues;

Values ValuesOf(QSettings& settings) {
    while (!settings.group().isEmpty()) {
        settings.endGroup();
    }
    // A key QSettings lists but cannot reach, having an empty name (a line "=x" or "group\\=x"), is no
    // setting: no one can read it, and a save leaves it out.
    Values values;
    for (const QString& key : settings.allKeys()) {
        if (!key.isEmpty() && settings.contains(key)) values.insert(key, settings.value(key));
    }
    return values;
}

// What the settings file holds (nothing when it is not kept) with the change. The change is made on a
// QSettings whose file would lie below /dev/null, a file and not a folder: no one can write there, so its
// changes stay in memory and its end writes nothing. Each gets a name of its own, as QSettings objects of
// one name share their values.
Values Meant(const QString& path, bool keepHeld, const std::function<void(QSettings&)>& change) {
    static std::atomic<quint64> made{0};
    QSettings memory(QStringLiteral("/dev/null/settings-%1.ini").arg(++made), QSettings::IniFormat);
    if (keepHeld) {
        QSettings held(path, QSettings::IniFormat);
        const Values values = ValuesOf(held);
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            memory.setValue(value.key(), value.value());
        }
    }
    change(memory);
    return ValuesOf(memory);
}

// How a save ended. One that failed is told by its cause.
struct Outcome {
    enum Kind {
        Saved,
        InTheWay,    // something not made by a save stands where the save works
        InUse,       // another program holds the settings' folder
        Failed,      // a write, a sync or a making the system refused: error tells why
        NotReadBack, // the file was written and synced whole, and read back other than written
        KeptBack,    // a link at the settings file's name leads to a file no save replaces (KeptBack)
        NotSynced,   // saved, the new file whole at its name, but its folder could not be synced after
    };
    Outcome(Kind kind = Saved, int error = 0) : kind(kind), error(error) {}
    bool operator==(Kind other) const { return kind == other; }
    // Whether the new file stands at the settings file's name.
    bool Kept() const { return kind == Saved || kind == NotSynced; }

    Kind kind;
    int error; // the system's error of a Failed save
};

Outcome OutcomeOf(int error) {
    switch (error) {
    case EEXIST:
    case ELOOP:
    case ENOTDIR:
    case EISDIR:
        return Outcome::InTheWay;
    default:
        return {Outcome::Failed, error};
    }
}

struct SaveRecord {
    Outcome outcome;
    ChangeCause refused;     // what refused a save the change, where the system or the rights did
    QString inTheWay;        // what stood in the way of a save that failed so, was in use, or refused it
    QString keptAs;          // where a file that was set aside (unreadable, or never to be saved again) was kept
    bool unreadable = false; // the file set aside could not be read
};

SaveRecord Failure(Outcome outcome, const QString& inTheWay = {}, const ChangeCause& refused = {}) {
    return {outcome, refused, inTheWay, {}};
}

// The last save of each application's store, so that its caller can tell the learner what happened.
QHash<QString, SaveRecord>& LastSaves() {
    static QHash<QString, SaveRecord> saves;
    return saves;
}

// What a removal or rename of the program's own files means for a save: what the program cannot tell as
// its own is in the way and stays where it is; what the system refused tells its cause. A save's renames
// never meet a missing file: it made the file under its lock.
Outcome OutcomeOf(const TouchOutcome& touch) {
    switch (touch.touched) {
    case Touched::Done:
    case Touched::Missing:
        return Outcome::Saved;
    case Touched::NotOurs:
    case Touched::Occupied:
        return Outcome::InTheWay;
    default:
        return touch.named ? Outcome(Outcome::NotSynced) : OutcomeOf(touch.error);
    }
}

qint64 ModifiedMs(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000; }

// A parse of a file is shared while its size and time (in milliseconds) stay the same, so the staged file is
// given a time later than the one its write left, than the old file's and than any staged file's before it
// in this process: the check, and after the save every reader, parse what is on the disk.
bool MarkNewer(int fd, const QString& path) {
    static std::atomic<qint64> lastStaged{0};
    struct stat written {};
    struct stat old {};
    if (::fstat(fd, &written) != 0) return false;
    qint64 ms = std::max(ModifiedMs(written), lastStaged.load());
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) ms = std::max(ms, ModifiedMs(old));
    lastStaged = ++ms;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    return ::futimens(fd, times) == 0;
}

// Where the staged file is read back: through the process's own view of its open files while it has no name.
QString ReadablePath(const TempFile& file) {
    return file.Path().isEmpty() ? QStringLiteral("/proc/self/fd/%1").arg(file.Handle()) : file.Path();
}

// Writes the values as a new private file in folder, without a name (see TempFile::Unnamed), in one write and
// one sync, and reads it back. A write or sync that fails tells its cause; a file written whole that reads back
// other than meant is NotReadBack.
Outcome Stage(const QString& folder, const QString& path, const Values& meant, std::optional<TempFile>& staged) {
    try {
        staged.emplace(TempFile::Unnamed(folder));
        staged->Write(SettingsText(meant));
        if (!MarkNewer(staged->Handle(), path)) return OutcomeOf(errno);
        staged->Sync();
    } catch (const AppError& e) {
        return OutcomeOf(int(e.LastSystemError()));
    }
    const QString readable = ReadablePath(*staged);
    QSettings readBack(readable, QSettings::IniFormat);
    if (readBack.status() == QSettings::NoError && SameSettings(ValuesOf(readBack), meant)) return Outcome::Saved;
    // What cannot be opened reads as no settings at all: that is a failure to read it, not a file other than
    // written.
    return ::access(QFile::encodeName(readable).constData(), R_OK) == 0 ? Outcome::NotReadBack : OutcomeOf(errno);
}

// A file that is set aside goes under the first free name "App.ini.unreadable", "App.ini.unreadable.2", ...:
// one set aside before is kept. How it went, and the name it went under.
std::pair<Outcome, QString> SetAside(const QString& path) {
    for (int n = 1;; ++n) {
        QString aside = path + QStringLiteral(".unreadable");
        if (n > 1) aside += '.' + QString::number(n);
        const TouchOutcome moved = RenameOwn(OwnFile::SettingsFile, path, OwnFile::SetAside, aside, Replacing::Nothing);
        if (moved.touched != Touched::Occupied) return {OutcomeOf(moved), aside};
    }
}

// Every save writes the whole file anew without a name beside the old one, checks and syncs it and puts it in
// the old one's place; any failure on the way leaves the old file as it was.
//
// A file that can never be saved again is one whose own values do not survive a save: the new file with
// them was written whole and synced, yet reads back other than meant, while the change alone, plain text,
// always does. Such a file is set aside as an unreadable one is, and the save starts a new file with the
// change alone.
// The file a link leads to is written in its own folder, beside it; the saves of the program's copies still take
// turns on the settings' folder, where the link is.
SaveRecord Save(const QString& app, const std::function<void(QSettings&)>& change) {
    const Place place = PlaceOf(app);
    const QString& path = place.file;
    const QString folder = SettingsFolder(app);
    if (!FileOrMissing(place)) {
        // What cannot even be looked at (in a folder this account may not read) is told by why, not as in the way.
        const TouchOutcome found = FindOwn(OwnFile::SettingsFile, place.name);
        return found.touched == Touched::Failed ? Failure({Outcome::Failed, found.error})
                                                : Failure(Outcome::InTheWay, place.name);
    }
    // A file of the learner's that only its own rights keep from being read is told with the command that gives
    // the right back; it is not set aside as one that holds no settings.
    if (const ChangeCause refused = SaveRefusal(place); refused.Refused()) {
        return KeptBack(place) ? Failure(Outcome::KeptBack, path, refused)
                               : Failure({Outcome::Failed, EACCES}, {}, refused);
    }
    if (!MakePrivatePath(folder)) return Failure(OutcomeOf(errno), folder);
    const SavingLock lock(folder);
    if (!lock.Held()) return Failure(lock.InUse() ? Outcome::InUse : OutcomeOf(lock.Error()), folder);
    RemoveEarlierSavingFolder(place.name);
    const bool unreadable = !Readable(place, QSettings(path, QSettings::IniFormat));
    const QString fileFolder = QFileInfo(path).absolutePath();
    std::optional<TempFile> staged;
    Outcome outcome = Stage(fileFolder, path, Meant(path, !unreadable, change), staged);
    const bool neverSaved = outcome == Outcome::NotReadBack && !unreadable;
    if (neverSaved) outcome = Stage(fileFolder, path, Meant(path, false, change), staged);
    QString aside;
    if (outcome == Outcome::Saved && (unreadable || neverSaved)) std::tie(outcome, aside) = SetAside(path);
    // A file set aside whose folder could not be synced lasts by the sync that follows the new file's name there.
    if (outcome.Kept()) outcome = OutcomeOf(staged->Replace(OwnFile::SettingsFile, path));
    if (!outcome.Kept()) return Failure(outcome, path);
    return {outcome, {}, {}, aside, unreadable};
}

bool Write(const QString& app, const std::function<void(QSettings&)>& change) {
    SaveRecord record = Save(app, change);
    // A refusal of the system's is kept with what refused it then: its words, and whether it was told, follow that.
    if (!record.outcome.Kept() && !record.refused.Refused() &&
        FaultOfSystemError(record.outcome.error) == DataFault::NotWritable) {
        record.refused = MayChange(record.inTheWay.isEmpty() ? PlaceOf(app).file : record.inTheWay);
    }
    LastSaves().insert(app, record);
    return record.outcome.Kept();
}

// The settings file as the learner's words name it: where a link at its name leads too.
QString FileWords(const Place& place) {
    const QString file = "the settings file '" + place.name + "'";
    return place.Linked() ? file + " (a link to '" + place.file + "')" : file;
}

} // namespace

QString SettingsFolder(const QString& app) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + app;
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    const Place place = PlaceOf(app);
    if (!FileOrMissing(place)) return defaultValue;
    QSettings settings(place.file, QSettings::IniFormat);
    if (!Readable(place, settings)) {
        return defaultValue;
    }
    EnterSection(settings, section);
    const QVariant value = settings.value(StoredKey(settings, key));
    return value.isValid() ? value.toString() : defaultValue;
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    return SaveSettings(app, section, {{key, value}});
}

bool SaveSettings(const QString& app, const QString& section, const QList<SettingValue>& values) {
    return Write(app, [&](QSettings& settings) {
        EnterSection(settings, section);
        for (const SettingValue& setting : values) {
            settings.setValue(StoredKey(settings, setting.key), setting.value);
        }
    });
}

namespace {

SettingsNotSaved::Kind KindOf(const Outcome& outcome) {
    switch (outcome.kind) {
    case Outcome::InTheWay:
        return SettingsNotSaved::InTheWay;
    case Outcome::InUse:
        return SettingsNotSaved::InUse;
    case Outcome::NotReadBack:
        return SettingsNotSaved::NotReadBack;
    case Outcome::KeptBack:
        return SettingsNotSaved::KeptBack;
    default:
        return SettingsNotSaved::Failed;
    }
}

} // namespace

SettingsNotSaved SettingsNotSavedCause(const QString& app) {
    const Place place = PlaceOf(app);
    const auto last = LastSaves().constFind(app);
    if (last != LastSaves().cend() && !last->outcome.Kept()) {
        const bool keptBack = last->outcome == Outcome::KeptBack;
        return {KindOf(last->outcome), last->outcome.error, last->inTheWay, last->refused,
                keptBack && !QFileInfo(place.file).isReadable()};
    }
    // Without a failed save of its own to tell, the store tells what it can see: whether the file may be written.
    const ChangeCause refused = SaveRefusal(place);
    if (KeptBack(place)) {
        return {SettingsNotSaved::KeptBack, 0, place.file, refused, !QFileInfo(place.file).isReadable()};
    }
    return {SettingsNotSaved::Failed, refused.Refused() ? EACCES : 0, {}, refused, false};
}

QString SettingsNotSavedMessage(const QString& app) {
    const QString notSaved = QStringLiteral("The settings could not be saved: ");
    const Place place = PlaceOf(app);
    const QString& path = place.name;
    const SettingsNotSaved cause = SettingsNotSavedCause(app);
    switch (cause.kind) {
    case SettingsNotSaved::InTheWay:
        return notSaved +
               (cause.where == path
                    ? "the settings file '" + path +
                          "' is not a plain file of your account's (a link, a folder, a pipe)."
                    : "'" + cause.where + "' is in the way of saving the settings file '" + path + "'.") +
               " It was not made by this program, which leaves it as it is. Move it elsewhere or remove it, then try "
               "again.";
    case SettingsNotSaved::InUse:
        return notSaved + "another program, or another copy of this program, is saving to '" + cause.where +
               "' and does not finish. Close it, then try again.";
    case SettingsNotSaved::NotReadBack:
        return notSaved + "the settings file '" + path +
               "' was written but did not read back as written, so the old file was kept. Try again; if this "
               "happens again, have the disk checked.";
    case SettingsNotSaved::KeptBack: {
        const bool others = cause.refused.refusal == Refusal::OthersFile;
        // What this account may not read gives no settings and cannot be copied: the learner's own settings start
        // in the link's place once the link goes.
        if (others && cause.unreadable) {
            return notSaved + "the settings file '" + path + "' is a link to '" + place.file +
                   "', a file of another account's that your account may not read. Tolvane neither reads the "
                   "settings from it nor changes it, so changes to the settings are not kept. Ask the person who "
                   "looks after this computer to let your account read it; or, to keep settings of your own, remove "
                   "the link '" +
                   path + "' (the file it leads to stays).";
        }
        // A copy of the learner's own in the link's place is a settings file a save replaces: private, and
        // writable whatever the mode of the file it was copied from.
        return notSaved + "the settings file '" + path + "' is a link to '" + place.file + "', " +
               (others ? "a file of another account's"
                       : "which the system does not let be changed (it or its folder is read-only)") +
               ". Tolvane reads the settings from it but does not change it, so changes to the settings are not "
               "kept. To keep them, put a copy of that file in the link's place, with this command:\r\n\r\n" +
               ShellCommand("install -m 600", {place.file, path});
    }
    default:
        return notSaved + WriteFailedWords(FileWords(place), cause.refused, cause.error);
    }
}

QString SettingsLinkToNoFileMessage(const QString& app) {
    const Place place = PlaceOf(app);
    return "Your Tolvane settings file '" + place.name + "' is a link to '" + place.file +
           "', where there was no file yet to read the settings from, so Tolvane goes on with its default settings and "
           "keeps those it saves there. If your settings are in another file, make the link lead to that one, then "
           "start Tolvane again.";
}

QString SettingsSavedMessage(const QString& app) {
    const auto last = LastSaves().constFind(app);
    if (last == LastSaves().cend() || !last->outcome.Kept()) return {};
    QStringList told;
    if (!last->keptAs.isEmpty()) {
        const QString what = last->unreadable ? QStringLiteral("could not be read")
                                              : QStringLiteral("held settings that could not be saved again");
        told << "The settings file '" + FilePath(app) + "' " + what + ". It was kept as '" + last->keptAs +
                    "', and new settings were started with this change; the other settings are back to their first "
                    "values.";
    }
    if (last->outcome == Outcome::NotSynced) {
        told << "The settings were saved in " + FileWords(PlaceOf(app)) + ", but " + NotSyncedWords("the file");
    }
    return told.join(' ');
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key) {
    if (key.isEmpty()) {
        return true; // QSettings would read an empty key as "the whole group"
    }
    return Write(app, [&](QSettings& settings) {
        EnterSection(settings, section);
        settings.remove(StoredKey(settings, key));
    });
}

bool DeleteSetting(const QString& app, const QString& section) {
    if (SectionParts(section).isEmpty()) {
        return true; // never the whole file
    }
    return Write(app, [&](QSettings& settings) {
        EnterSection(settings, section);
        settings.remove(QString());
    });
}

SettingsState SettingsStatus(const QString& app) {
    const Place place = PlaceOf(app);
    // A link that leads to no file gives no settings, where the learner meant some to be.
    if (!FileOrMissing(place) || !Readable(place, QSettings(place.file, QSettings::IniFormat))) {
        return SettingsState::Unreadable;
    }
    if (place.Linked() && !QFileInfo::exists(place.file)) return SettingsState::LinkToNoFile;
    return SaveRefusal(place).Refused() ? SettingsState::NotWritable : SettingsState::Ok;
}

} // namespace platform
