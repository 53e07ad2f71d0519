#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/PrivateFiles.h"

namespace platform {

namespace {

QString FilePath(const QString& app) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + app + '/' + app + ".ini";
}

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

// A settings file is text: UTF-8 without control characters other than tabs and line ends. Anything else
// was not written by us, even where QSettings would read keys out of it.
bool IsText(const QString& path) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    return !utf8.hasError() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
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
bool Readable(const QSettings& settings) {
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
    const bool readable = IsText(path);
    Verdicts().insert(path, {version, readable});
    return readable;
}

// A save replaces the file and never writes into it; a file its owner made read-only is still not replaced.
// A folder that is not there yet is made in the nearest one that is, so that one needs to be writable.
bool Writable(const QString& path) {
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable()) {
        return false;
    }
    QFileInfo folder(file.absolutePath());
    while (!folder.exists()) {
        folder.setFile(folder.absolutePath());
    }
    return folder.isDir() && folder.isWritable();
}

// A save writes the new file in a folder of its own beside the settings file, checks it and renames it into
// place. QSettings' own lock and the file it writes first lie there too, so whatever a save killed on the way
// left behind is in that folder, and nothing a learner keeps beside the settings is ever taken for it.
QString SavingFolder(const QString& path) {
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".saving");
}

// The system's lock on the saving folder, held for a whole save: it ends with the process, so a save
// that holds it knows that anything in the folder was left by a save that was killed.
class SavingLock {
public:
    explicit SavingLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) Release();
        }
    }
    ~SavingLock() { Release(); }
    SavingLock(const SavingLock&) = delete;
    SavingLock& operator=(const SavingLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    void Release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// Makes a rename into the folder durable.
bool SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool EmptyFolder(const QString& folder) {
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        dir.remove(name);
    }
    return dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

using Values = QHash<QString, QVariant>;

Values ValuesOf(QSettings& settings) {
    while (!settings.group().isEmpty()) {
        settings.endGroup();
    }
    Values values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// Writes what the settings file holds (nothing when it is unreadable) with the change into `staged`, an
// empty file: the values it is meant to hold, or nothing when QSettings reports a failure. QSettings
// objects share one parse of a file; a parse of a file that was empty is not kept, so a failure here
// leaves no change pending for a later save.
std::optional<Values> Stage(const QString& path, bool keepHeld, const QString& staged,
                            const std::function<void(QSettings&)>& change) {
    QSettings settings(staged, QSettings::IniFormat);
    if (keepHeld) {
        QSettings held(path, QSettings::IniFormat);
        const Values values = ValuesOf(held);
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            settings.setValue(value.key(), value.value());
        }
    }
    change(settings);
    const Values meant = ValuesOf(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) return std::nullopt;
    return meant;
}

qint64 ModifiedMs(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000; }

// QSettings writes its file through a buffer and puts it in place even when emptying that buffer fails (a
// full disk), so the staged file is read back and compared with what it was meant to hold; a file cut short
// after its last value lacks the line end QSettings ends every line with. A parse is
// shared while the file's size and time (in milliseconds) stay the same, so the file is first given a time
// later than the one its write left and than the old file's: the check, and after the save every reader,
// parse what is on the disk. Then it is synced.
bool Check(const QString& path, const QString& staged, const Values& meant) {
    const int fd = ::open(QFile::encodeName(staged).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat written {};
    struct stat old {};
    bool ok = ::fstat(fd, &written) == 0;
    if (ok) {
        qint64 ms = ModifiedMs(written);
        if (::stat(QFile::encodeName(path).constData(), &old) == 0) ms = std::max(ms, ModifiedMs(old));
        ++ms;
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
        ok = ::futimens(fd, times) == 0;
    }
    if (ok) {
        QSettings readBack(staged, QSettings::IniFormat);
        ok = readBack.status() == QSettings::NoError && ValuesOf(readBack) == meant;
    }
    if (ok && written.st_size > 0) {
        char last = 0;
        ok = ::pread(fd, &last, 1, written.st_size - 1) == 1 && last == '\n';
    }
    ok = ok && ::fdatasync(fd) == 0;
    ::close(fd);
    return ok;
}

// An unreadable file goes under the first free name "App.ini.unreadable", "App.ini.unreadable.2", ...: one set
// aside before is kept.
bool SetAside(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1;; ++n) {
        QString aside = path + QStringLiteral(".unreadable");
        if (n > 1) aside += '.' + QString::number(n);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(aside).constData(), RENAME_NOREPLACE) ==
            0) {
            return true;
        }
        if (errno != EEXIST) return false;
    }
}

// Every save writes the whole file anew under the saving folder, checks and syncs it and renames it over the
// old one; any failure on the way leaves the old file as it was.
bool Write(const QString& app, const std::function<void(QSettings&)>& change) {
    const QString path = FilePath(app);
    const QString saving = SavingFolder(path);
    if (!Writable(path) || !MakePrivatePath(saving)) return false;
    const SavingLock lock(saving);
    if (!lock.Held() || !EmptyFolder(saving)) return false;
    const QString staged = saving + '/' + QFileInfo(path).fileName();
    // The file names the learner: only its owner may read it. QSettings keeps the mode of the file it replaces.
    if (!CreatePrivateFile(staged)) return false;
    const bool unreadable = !Readable(QSettings(path, QSettings::IniFormat));
    const std::optional<Values> meant = Stage(path, !unreadable, staged, change);
    const QString folder = QFileInfo(path).absolutePath();
    const bool saved = meant && Check(path, staged, *meant) && (!unreadable || SetAside(path)) &&
                       ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()) == 0;
    if (!saved) {
        QFile::remove(staged);
        return false;
    }
    return SyncFolder(folder);
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    QSettings settings(FilePath(app), QSettings::IniFormat);
    if (!Readable(settings)) {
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

QString SettingsNotSavedMessage(const QString& app) {
    const QString notSaved = QStringLiteral("The settings could not be saved: ");
    const QString path = FilePath(app);
    if (!Writable(path)) {
        return notSaved + "your account is not allowed to change the settings file '" + path +
               "' or its folder. Ask the person who looks after this computer to give your account the right to "
               "write there, then try again.";
    }
    return notSaved + "the disk that holds the settings file '" + path +
           "' may be full. Make room on it (delete files you no longer need), then try again.";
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
    const QString path = FilePath(app);
    if (!Readable(QSettings(path, QSettings::IniFormat))) {
        return SettingsState::Unreadable;
    }
    return Writable(path) ? SettingsState::Ok : SettingsState::NotWritable;
}

} // namespace platform
