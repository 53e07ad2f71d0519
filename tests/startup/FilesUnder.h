#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace startuptest {

// Every file and empty folder under folder, links not followed, by its path under it (a folder's ends in "/").
inline QStringList FilesUnder(const QString& folder) {
    QStringList files;
    const QDir root(folder);
    for (const QFileInfo& each :
         root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (each.isDir() && !each.isSymLink()) {
            const QStringList inside = FilesUnder(each.filePath());
            if (inside.isEmpty()) files << each.fileName() + '/';
            for (const QString& name : inside) files << each.fileName() + '/' + name;
        } else {
            files << each.fileName();
        }
    }
    return files;
}

} // namespace startuptest
