#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariant>

#include <algorithm>
#include <functional>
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

// QSettings opens the file itself for writing before a save and puts a new file in its place, so a save
// needs both the file (when there is one) and its folder writable; a folder that is not there yet is made
// in the nearest one that is.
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

// QSettings writes the new file under a name of its own beside the old one ("App.ini." and six letters)
// and renames it into place, holding the lock file "App.ini.lock" meanwhile. Whoever holds that
// lock knows that no save is under way, so such a file is what a save killed on the way left behind. The
// lock is taken only when there is such a file: taking it syncs its file to disk.
void RemoveLeftovers(const QString& path) {
    const QFileInfo file(path);
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z]{6}"));
    QDir folder = file.absoluteDir();
    const auto leftovers = [&] {
        QStringList names = folder.entryList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden);
        names.removeIf([&](const QString& name) { return !leftover.match(name).hasMatch(); });
        return names;
    };
    if (leftovers().isEmpty()) return;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) {
        return; // a save is under way, or no lock can be made there: the next save looks again
    }
    for (const QString& name : leftovers()) folder.remove(name);
}

bool Write(const QString& app, const std::function<void(QSettings&)>& change) {
    const QString path = FilePath(app);
    if (!Readable(QSettings(path, QSettings::IniFormat))) {
        const QString aside = path + QStringLiteral(".unreadable");
        QFile::remove(aside);
        QFile::rename(path, aside);
        Verdicts().remove(path);
    }
    // The file names the learner: only its owner may read it. QSettings keeps the mode of the file it replaces.
    if (MakePrivatePath(QFileInfo(path).absolutePath()) && CreatePrivateFile(path)) {
        RestrictToOwner(path);
    }
    RemoveLeftovers(path);
    QSettings settings(path, QSettings::IniFormat);
    QHash<QString, QVariant> held;
    for (const QString& key : settings.allKeys()) {
        held.insert(key, settings.value(key));
    }
    change(settings);
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        return true;
    }
    // The changes of a failed save stay pending in the parse QSettings shares between its objects, and the
    // next object to write would store them after all: they are set back to what the file holds.
    while (!settings.group().isEmpty()) {
        settings.endGroup();
    }
    for (const QString& key : settings.allKeys()) {
        if (!held.contains(key)) settings.remove(key);
    }
    for (auto value = held.cbegin(); value != held.cend(); ++value) {
        settings.setValue(value.key(), value.value());
    }
    return false;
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
