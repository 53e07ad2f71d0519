#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& programPath, const QString& lockFolder) {
    QString folder = lockFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    const QByteArray id = QCryptographicHash::hash(QFileInfo(programPath).canonicalFilePath().toUtf8(),
                                                   QCryptographicHash::Sha1).toHex().left(16);
    lock_ = std::make_unique<QLockFile>(folder + "/tolvane-" + QString::fromLatin1(id) + ".lock");
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}
