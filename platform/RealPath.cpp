#include "platform/RealPath.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// As many links as the system itself follows on one path.
constexpr int kMostLinks = 40;

QString Resolved(const QString& path, int links) {
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty()) return real;
    if (info.isSymLink() && links < kMostLinks) return Resolved(info.symLinkTarget(), links + 1);
    const QString folder = info.absolutePath();
    if (folder == info.absoluteFilePath()) return folder;
    return QDir(Resolved(folder, links)).filePath(info.fileName());
}

} // namespace

QString RealPath(const QString& path) { return Resolved(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), 0); }

} // namespace platform
