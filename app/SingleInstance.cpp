#include "app/SingleInstance.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/PrivateFiles.h"

namespace {

enum class Taking { Held, HeldByAnother, Failed };

// Whether the open lock file fd is still the one at path: its holder removes it as it ends, and a copy
// that opened it just before may take the system lock on the removed file.
bool IsAtPath(int fd, const QByteArray& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Writes the holder's process number over what the file held.
bool WriteHolder(int fd) {
    const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n';
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), std::size_t(text.size()), 0) == text.size();
}

Taking Take(const QByteArray& path, int& fd) {
    // A few tries: each lost try means that a holder removed the file as it ended.
    for (int attempt = 0; attempt < 8; ++attempt) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return Taking::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            fd = -1;
            return error == EWOULDBLOCK ? Taking::HeldByAnother : Taking::Failed;
        }
        if (IsAtPath(fd, path)) return Taking::Held;
        ::close(fd);
        fd = -1;
    }
    return Taking::Failed;
}

} // namespace

SingleInstance::SingleInstance(const QString& dataPath) {
    const QFileInfo data(dataPath);
    // Made as the data store makes it; resolved, so that one folder however it is reached has one lock.
    const QString folder =
        platform::MakePrivatePath(data.absolutePath()) ? QFileInfo(data.absolutePath()).canonicalFilePath() : QString();
    held_ = true;
    if (folder.isEmpty() || !platform::IsPrivateFolder(folder)) return;
    path_ = folder + "/" + data.fileName() + ".lock";
    const QByteArray path = QFile::encodeName(path_);
    switch (Take(path, fd_)) {
    case Taking::HeldByAnother:
        // Only a lock that another copy holds ends this one.
        held_ = false;
        break;
    case Taking::Failed:
        // A lock that cannot be made (a full disk) is no reason to end without a word: the run goes on
        // without it, and the start says what is wrong with the folder when it opens the learners' file there.
        break;
    case Taking::Held:
        if (!WriteHolder(fd_)) {
            ::unlink(path.constData());
            ::close(fd_);
            fd_ = -1;
        }
        break;
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ < 0) return;
    // Removed while still held, so that no copy takes the lock on a file that is no longer there.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}
