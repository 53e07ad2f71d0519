#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/PrivateFiles.h"

namespace {

// Not QStandardPaths' runtime folder: without XDG_RUNTIME_DIR it falls back to a folder with a
// predictable name in the shared temporary folder.
QString PrivateLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && platform::IsPrivateFolder(runtime)) return runtime;
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Kelmor/TolvaneDemo");
    return platform::MakePrivatePath(cache) && platform::IsPrivateFolder(cache) ? cache : QString();
}

// One name for one file however it is reached (links, "..", a folder given twice), also before the file
// exists: the deepest folder of the path that exists is resolved, the rest kept as written.
QString ResolvedPath(const QString& path) {
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QString rest;
    while (!info.exists() && !info.isRoot()) {
        rest.prepend(QLatin1Char('/') + info.fileName());
        info.setFile(info.absolutePath());
    }
    return QDir::cleanPath(info.canonicalFilePath() + rest);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataPath, const QString& lockFolder) {
    const QString folder = lockFolder.isEmpty() ? PrivateLockFolder() : lockFolder;
    if (folder.isEmpty()) {
        held_ = true;
        return;
    }
    const QByteArray id =
        QCryptographicHash::hash(ResolvedPath(dataPath).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    lock_ = std::make_unique<QLockFile>(folder + "/tolvane-" + QString::fromLatin1(id) + ".lock");
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}
