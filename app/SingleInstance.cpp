#include "app/SingleInstance.h"

#include <QFileInfo>

#include "platform/PrivateFiles.h"

SingleInstance::SingleInstance(const QString& dataPath) {
    const QFileInfo data(dataPath);
    // Made as the data store makes it; resolved, so that one folder however it is reached has one lock.
    const QString folder =
        platform::MakePrivatePath(data.absolutePath()) ? QFileInfo(data.absolutePath()).canonicalFilePath() : QString();
    if (folder.isEmpty() || !platform::IsPrivateFolder(folder)) {
        held_ = true;
        return;
    }
    lock_ = std::make_unique<QLockFile>(folder + "/" + data.fileName() + ".lock");
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
    // Only a lock that another copy holds ends this one. A lock that cannot be written (a full disk) is no
    // reason to end without a word: the run goes on without it, and the start says what is wrong with the
    // folder when it opens the learners' file there.
    if (!held_ && lock_->error() != QLockFile::LockFailedError) {
        lock_.reset();
        held_ = true;
    }
}
