#include "platform/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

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

bool Readable(const QSettings& settings) {
    const QString path = settings.fileName();
    const Version version = VersionOf(path);
    if (settings.status() != QSettings::NoError) {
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
    QSettings settings(path, QSettings::IniFormat);
    change(settings);
    settings.sync();
    return settings.status() == QSettings::NoError;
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
    return Write(app, [&](QSettings& settings) {
        EnterSection(settings, section);
        settings.setValue(StoredKey(settings, key), value);
    });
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
    // The file, or else the nearest folder that exists and would hold the new ones.
    QFileInfo target(path);
    if (!target.exists()) {
        do {
            target.setFile(target.absolutePath());
        } while (!target.exists());
        if (!target.isDir()) {
            return SettingsState::NotWritable;
        }
    }
    return target.isWritable() ? SettingsState::Ok : SettingsState::NotWritable;
}

} // namespace platform
