#include "platform/RealPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <sys/stat.h>

namespace platform {

namespace {

// The path with every link resolved, where the system can resolve it all; "" else. Qt's canonical path gives a path
// it may not look into (a folder of another account's on the way) back as it is, a link at its name and all.
QString Canonical(const QString& path) {
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved) return {};
    const QString real = QFile::decodeName(resolved);
    std::free(resolved);
    return real;
}

QString Resolved(const QString& path, int links) {
    const QFileInfo info(path);
    const QString real = Canonical(path);
    if (!real.isEmpty()) return real;
    if (info.isSymLink() && links < kMostLinks) return Resolved(info.symLinkTarget(), links + 1);
    const QString folder = info.absolutePath();
    if (folder == info.absoluteFilePath()) return folder;
    return QDir(Resolved(folder, links)).filePath(info.fileName());
}

} // namespace

QString RealPath(const QString& path) { return Resolved(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), 0); }

QString NearestThere(const QString& path) {
    QString reached = RealPath(path);
    struct stat st {};
    while (::lstat(QFile::encodeName(reached).constData(), &st) != 0) {
        const QString folder = QFileInfo(reached).absolutePath();
        if (folder == reached) break;
        reached = folder;
    }
    return reached;
}

} // namespace platform
