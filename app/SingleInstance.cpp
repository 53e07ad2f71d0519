#include "app/SingleInstance.h"

#include <QCryptographicHash>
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

} // namespace

SingleInstance::SingleInstance(const QString& programPath, const QString& lockFolder) {
    const QString folder = lockFolder.isEmpty() ? PrivateLockFolder() : lockFolder;
    if (folder.isEmpty()) {
        held_ = true;
        return;
    }
    const QByteArray id = QCryptographicHash::hash(QFileInfo(programPath).canonicalFilePath().toUtf8(),
                                                   QCryptographicHash::Sha1).toHex().left(16);
    lock_ = std::make_unique<QLockFile>(folder + "/tolvane-" + QString::fromLatin1(id) + ".lock");
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}
