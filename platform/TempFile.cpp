#include "platform/TempFile.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

[[noreturn]] void ThrowSystemError(int error) {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                : QString();
    throw AppError(TempFileErrorBase | error, program + QStringLiteral(".cAniCursor"), qt_error_string(error), error);
}

int OpenExclusive(const QString& path) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

QString TempFolder() {
    // Not QDir::tempPath(): that gives "" for a folder that does not exist, which would put the files in
    // the working folder.
    const QString dir = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(QFileInfo(dir.isEmpty() ? QStringLiteral("/tmp") : dir).absoluteFilePath());
}

TempFile::TempFile(const QString& prefix, const QString& folder) {
    const QString dir = folder.isEmpty() ? TempFolder() : folder;
    constexpr int attempts = 100;
    for (int i = 0; i < attempts; ++i) {
        const QString name =
            prefix.left(3) +
            QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0').toUpper() +
            QStringLiteral(".tmp");
        path_ = QDir(dir).filePath(name);
        fd_ = OpenExclusive(path_);
        if (fd_ >= 0) {
            identity_ = IdentityOf(fd_);
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const int error = errno;
    path_.clear();
    ThrowSystemError(error);
}

TempFile TempFile::CreateNew(const QString& path) {
    TempFile file;
    file.fd_ = OpenExclusive(path);
    if (file.fd_ < 0) {
        ThrowSystemError(errno);
    }
    file.path_ = path;
    file.identity_ = IdentityOf(file.fd_);
    return file;
}

TempFile::TempFile(TempFile&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      fd_(std::exchange(other.fd_, -1)),
      identity_(other.identity_),
      keep_(other.keep_) {}

TempFile::~TempFile() {
    // Removed while still open, so that the system cannot have given its number to another file yet.
    if (!keep_ && !path_.isEmpty()) {
        RemoveOwn(OwnFile::TemporaryFile, path_, identity_);
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void TempFile::Write(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError(errno);
        }
        data += written;
        left -= written;
    }
}

void TempFile::Close() {
    if (fd_ < 0) {
        return;
    }
    const int result = ::close(std::exchange(fd_, -1));
    if (result != 0) {
        ThrowSystemError(errno);
    }
}

void ReplaceWhole(const QString& path, const QByteArray& bytes, OwnFile as) {
    TempFile file(QStringLiteral(".tv"), QFileInfo(path).absolutePath());
    file.Write(bytes);
    file.Close();
    const TouchOutcome renamed =
        RenameOwn(OwnFile::TemporaryFile, file.Path(), as, path, Replacing::OwnOnly, file.Identity());
    if (!renamed.Done()) ThrowSystemError(renamed.touched == Touched::Failed ? renamed.error : EEXIST);
    file.Keep();
}

} // namespace platform
