#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

// The files the settings tests make and look at.
namespace settingsfiles {

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What QSettings reads from the file (the keys it can reach), a list the same list whether of strings or of
// variants, without the key `left` names in any case.
inline QHash<QString, QVariant> ValuesIn(const QString& path, const QString& left = {}) {
    QSettings file(path, QSettings::IniFormat);
    QHash<QString, QVariant> values;
    for (const QString& key : file.allKeys()) {
        if (key.isEmpty() || !file.contains(key) || (!left.isEmpty() && key.compare(left, Qt::CaseInsensitive) == 0))
            continue;
        const QVariant value = file.value(key);
        const bool list = value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
        values.insert(key, list ? QVariant(value.toList()) : value);
    }
    return values;
}

} // namespace settingsfiles
