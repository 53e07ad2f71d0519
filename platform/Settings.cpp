#include "platform/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <functional>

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

// QSettings objects share one parse of a file until it changes, and only the object that parsed it learns
// that it failed; so remember which version of each file could not be read.
bool Readable(const QSettings& settings) {
    static QHash<QString, Version> unreadable;
    const QString path = settings.fileName();
    if (settings.status() != QSettings::NoError) {
        unreadable.insert(path, VersionOf(path));
        return false;
    }
    const auto found = unreadable.constFind(path);
    if (found == unreadable.cend()) {
        return true;
    }
    if (*found == VersionOf(path)) {
        return false;
    }
    unreadable.erase(found);
    return true;
}

bool Write(const QString& app, const std::function<void(QSettings&)>& change) {
    const QString path = FilePath(app);
    if (!Readable(QSettings(path, QSettings::IniFormat))) {
        const QString aside = path + QStringLiteral(".unreadable");
        QFile::remove(aside);
        QFile::rename(path, aside);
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
