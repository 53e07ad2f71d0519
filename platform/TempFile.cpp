#include "platform/TempFile.h"

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/DiskSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// A failure of a file being written in folder, told by its cause.
[[noreturn]] void ThrowSystemError(int error, const QString& folder) {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                : QString();
    throw AppError(TempFileErrorBase | error, program + QStringLiteral(".cAniCursor"),
                   WriteFailedWords("A file in the folder '" + folder + "'", folder, error), error);
}

// Holds the file open on fd for as long as this process keeps it open (see Proof::Unheld). A file made a
// moment ago is held by nobody else, so the lock never waits.
int Held(int fd) {
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

int OpenExclusive(const QString& path) { return Held(OpenOwn(OwnFile::TemporaryFile, path, O_RDWR, Opening::New)); }

QString RandomName(const QString& prefix) {
    return prefix.left(3) +
           QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0').toUpper() +
           QStringLiteral(".tmp");
}

constexpr int kAttempts = 100;

// The prefix of the hidden names of files written before they are named (OwnFile::Unfinished).
const QString kUnfinished = QStringLiteral(".tv");

} // namespace

QString TempFolder() {
    // Not QDir::tempPath(): that gives "" for a folder that does not exist, which would put the files in
    // the working folder.
    const QString dir = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(QFileInfo(dir.isEmpty() ? QStringLiteral("/tmp") : dir).absoluteFilePath());
}

TempFile::TempFile(const QString& prefix, const QString& folder) {
    const QString dir = folder.isEmpty() ? TempFolder() : folder;
    folder_ = dir;
    for (int i = 0; i < kAttempts; ++i) {
        path_ = QDir(dir).filePath(RandomName(prefix));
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
    ThrowSystemError(error, dir);
}

TempFile TempFile::CreateNew(const QString& path) {
    TempFile file;
    file.fd_ = OpenExclusive(path);
    if (file.fd_ < 0) {
        const int error = errno;
        ThrowSystemError(error, QFileInfo(path).absolutePath());
    }
    file.path_ = path;
    file.folder_ = QFileInfo(path).absolutePath();
    file.identity_ = IdentityOf(file.fd_);
    return file;
}

TempFile TempFile::Unnamed(const QString& folder) {
    for (const QString& left : OwnEntriesIn(OwnFile::Unfinished, folder)) RemoveOwn(OwnFile::Unfinished, left);
    TempFile file;
    file.fd_ = Held(OpenOwn(OwnFile::TemporaryFile, folder, O_RDWR, Opening::Unnamed));
    // A kernel without unnamed files takes the flag for a folder's and says EISDIR; a file system without
    // them says EOPNOTSUPP.
    if (file.fd_ < 0 && errno != EISDIR && errno != EOPNOTSUPP) ThrowSystemError(errno, folder);
    if (file.fd_ < 0) return TempFile(kUnfinished, folder);
    file.folder_ = folder;
    file.identity_ = IdentityOf(file.fd_);
    return file;
}

TempFile::TempFile(TempFile&& other) noexcept
    : folder_(other.folder_),
      path_(std::exchange(other.path_, {})),
      fd_(std::exchange(other.fd_, -1)),
      identity_(other.identity_),
      keep_(other.keep_),
      synced_(other.synced_) {}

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
    synced_ = false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystemError(errno, folder_);
        }
        data += written;
        left -= written;
    }
}

void TempFile::Sync() {
    if (synced_) return;
    if (platform::Sync(fd_, Synced::FileData) != 0) ThrowSystemError(errno, folder_);
    synced_ = true;
}

void TempFile::Close() {
    if (fd_ < 0) {
        return;
    }
    const int result = ::close(std::exchange(fd_, -1));
    if (result != 0) {
        ThrowSystemError(errno, folder_);
    }
}

template <typename Step>
TouchOutcome TempFile::SyncedThenNamed(const QString& path, Step step) {
    if (fd_ < 0) return {Touched::Failed, EBADF};
    if (!synced_ && platform::Sync(fd_, Synced::FileData) != 0) return {Touched::Failed, errno};
    synced_ = true;
    const TouchOutcome named = step();
    if (named.Done() || named.named) {
        path_ = path;
        keep_ = true;
    }
    return named;
}

TouchOutcome TempFile::Name(OwnFile as, const QString& path, NameLasting lasting) {
    return SyncedThenNamed(path, [&] {
        return path_.isEmpty() ? NameOwn(fd_, as, path, lasting)
                               : RenameOwn(OwnFile::TemporaryFile, path_, as, path, Replacing::Nothing, identity_);
    });
}

TouchOutcome TempFile::NameFresh(OwnFile as, const QString& folder, const QString& prefix, NameLasting lasting) {
    TouchOutcome named;
    for (int i = 0; i < kAttempts; ++i) {
        named = Name(as, QDir(folder).filePath(RandomName(prefix)), lasting);
        if (named.touched != Touched::Occupied) break;
    }
    return named;
}

TouchOutcome TempFile::Replace(OwnFile as, const QString& path) {
    if (path_.isEmpty()) {
        // Only a free name can be linked to: the file takes a hidden name of its own first, and is renamed
        // over path from there, whose folder is synced then. It stays this object's, to go with it, until that
        // rename is done.
        const TouchOutcome hidden = NameFresh(OwnFile::Unfinished, folder_, kUnfinished, NameLasting::Passing);
        if (!hidden.Done()) return hidden;
        keep_ = false;
    }
    return SyncedThenNamed(
        path, [&] { return RenameOwn(OwnFile::TemporaryFile, path_, as, path, Replacing::OwnOnly, identity_); });
}

QString NotSyncedWords(const QString& file) {
    return "the system could not make sure that " + file +
           " is on the disk (its folder could not be synced): should the computer lose power before the system "
           "writes it there, it may be lost.";
}

void ReplaceWhole(const QString& path, const QByteArray& bytes, OwnFile as) {
    TempFile file = TempFile::Unnamed(QFileInfo(path).absolutePath());
    file.Write(bytes);
    const TouchOutcome replaced = file.Replace(as, path);
    if (!replaced.Done() && !replaced.named) {
        ThrowSystemError(replaced.touched == Touched::Failed ? replaced.error : EEXIST, QFileInfo(path).absolutePath());
    }
}

} // namespace platform
