/*
 * Builds the absolute path of a named sound under a folder and rejects names that could leave it.
 * An existing file or link must resolve canonically inside the folder.
 */
#include "platform/MciSoundPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

QString MciSoundPath(const QString& folder, const QString& name) {
    QString relative = name;
    relative.replace(u'\\', u'/');
    const bool driveLetter = relative.size() >= 2 && relative[1] == u':';
    if (folder.isEmpty() || relative.trimmed().isEmpty() || relative.startsWith(u'/') || driveLetter) return {};
    QStringList parts;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") return {};
        if (part != u".") parts.append(part);
    }
    if (parts.isEmpty()) return {};
    const QString root = QDir(folder).absolutePath();
    const QString path = root + u'/' + parts.join(u'/');
    const QFileInfo file(path);
    if (file.exists() || file.isSymLink()) {
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        const QString canonical = file.canonicalFilePath();
        // The added "/" stops "/data/sounds2" passing as inside "/data/sounds"; a dangling link
        // has no canonical path and is refused.
        if (canonicalRoot.isEmpty() || !canonical.startsWith(canonicalRoot + u'/')) return {};
    }
    return path;
}

} // namespace platform
