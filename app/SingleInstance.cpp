#include "app/SingleInstance.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataStore.h"
#include "platform/DialogSeams.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/RealPath.h"
#include "platform/ShellCommand.h"

namespace {

enum class Taking { Held, HeldByAnother, Unusable, Failed };

// A lock file that could not be opened or locked: one that is there but refuses the learner (a folder, a
// link, a file of another account's) is unusable; one that could not be made, or not written on a full
// disk or a read-only file system, has failed, and the start tells what is wrong when it opens the
// learners' file beside it.
Taking NotTaken(const QByteArray& path, int error) {
    struct stat there {};
    const bool failed = error == ENOSPC || error == EDQUOT || error == EROFS;
    return !failed && ::lstat(path.constData(), &there) == 0 ? Taking::Unusable : Taking::Failed;
}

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

// The lock file at path, made where opening lets it be.
Taking Take(const QByteArray& path, int& fd, platform::Opening opening) {
    // A few tries: each lost try means that a holder removed the file as it ended.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Without waiting: a pipe put at the name would wait for a writer.
        fd = platform::OpenOwn(platform::OwnFile::LearnersLock, QFile::decodeName(path), O_RDWR, opening);
        if (fd < 0) return NotTaken(path, errno);
        // Anything but a lock file of the program's (a pipe, a device, a file holding something else) is not
        // written to, locked or removed.
        if (!platform::IsOwnOpen(platform::OwnFile::LearnersLock, fd)) {
            ::close(fd);
            fd = -1;
            return Taking::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            fd = -1;
            return error == EWOULDBLOCK ? Taking::HeldByAnother : NotTaken(path, error);
        }
        if (IsAtPath(fd, path)) return Taking::Held;
        ::close(fd);
        fd = -1;
    }
    return Taking::Failed;
}

// The learners' file at path, locked for this copy: Held, or HeldByAnother when another copy holds it (fd -1
// then); Failed when it is not there or cannot be opened or locked (a file the account may not read, which the
// data store refuses in its own words).
Taking TakeFile(const QString& path, int& fd) {
    fd = platform::OpenOwn(platform::OwnFile::LearnersFile, path, O_RDONLY, platform::Opening::Existing);
    if (fd < 0) return Taking::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Taking::Held;
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error == EWOULDBLOCK ? Taking::HeldByAnother : Taking::Failed;
}

// Whether a copy holds the lock file at path, one that started before the learners' file was made beside it. Only
// a lock file of the program's tells so; anything else at that name, or none, tells nothing. One that no copy
// holds was left by a copy that was killed: it is taken over and removed, still held, as its holder would have.
bool HeldByACopy(const QString& path) {
    int fd = -1;
    const QByteArray bytes = QFile::encodeName(path);
    const Taking taking = Take(bytes, fd, platform::Opening::Existing);
    if (taking == Taking::Held) {
        platform::RemoveOwn(platform::OwnFile::LearnersLock, bytes.constData());
        ::close(fd);
    }
    return taking == Taking::HeldByAnother;
}

// Whether folder is a folder (not a link to one) of this user's that no other account may write in: none
// can then put a lock file there first. Others may read it (a documents folder).
bool OnlyTheOwnerWrites(const QString& folder) {
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           platform::IsThisAccounts(st) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether folder is this user's, so that the user may take the others' rights to change it away.
bool IsThisUsers(const QString& folder) {
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && platform::IsThisAccounts(st);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataPath) {
    const QFileInfo data(dataPath);
    held_ = true;
    // The folder is made as the data store makes it.
    if (!platform::MakePrivatePath(data.absolutePath())) return;
    // What stands at the file's name and is no file of this user's (another account's file a link points at)
    // ends the start once the data store finds it, by its own words; no copy can run on it meanwhile.
    if (platform::FaultAtTheName(dataPath) != platform::DataFault::Other) return;
    file_ = platform::RealPath(dataPath);
    path_ = file_ + ".lock";
    // A copy that started before the file was made holds the lock beside it until it ends; else the file's own lock
    // tells, whatever name it was reached by (a hard link in another folder too).
    if (HeldByACopy(path_)) {
        held_ = false;
        return;
    }
    if (const Taking file = TakeFile(file_, fileFd_); file != Taking::Failed) {
        held_ = file == Taking::Held;
        return;
    }
    // A file not made yet has no lock of its own: its real path names one beside it until it is made.
    if (const QString folder = QFileInfo(file_).absolutePath(); !OnlyTheOwnerWrites(folder)) {
        // Another account could hold a lock file there, or take this one away: the lock would tell nothing.
        trouble_ = IsThisUsers(folder) ? Trouble::FolderOpenToOthers : Trouble::FolderOfAnotherAccount;
        return;
    }
    const QByteArray path = QFile::encodeName(path_);
    switch (Take(path, fd_, platform::Opening::NewOrExisting)) {
    case Taking::HeldByAnother:
        // Only a lock that another copy holds ends this one.
        held_ = false;
        break;
    case Taking::Unusable:
        trouble_ = Trouble::UnusableFile;
        break;
    case Taking::Failed:
        // A lock that cannot be made (a full disk) is no reason to end without a word: the run goes on
        // without it, and the start says what is wrong with the folder when it opens the learners' file there.
        break;
    case Taking::Held:
        if (!WriteHolder(fd_)) {
            platform::RemoveOwn(platform::OwnFile::LearnersLock, path.constData());
            ::close(fd_);
            fd_ = -1;
        }
        break;
    }
}

bool SingleInstance::AskToRunOn() const {
    const QString folder = QFileInfo(path_).absolutePath();
    const QString lockTells = "With that file Tolvane tells whether it is already running on your learner data";
    QString cause;
    QString remedy;
    switch (trouble_) {
    case Trouble::FolderOpenToOthers:
        cause = "Other accounts on this computer may change the folder of your learner data '" + folder +
                "', so Tolvane cannot keep its lock file there. " + lockTells;
        remedy = "make that folder writable by you alone, or ask the person who looks after this computer to. To "
                 "make it so yourself, run:\n\n" +
                 platform::ShellCommand("chmod go-w", {folder});
        break;
    case Trouble::FolderOfAnotherAccount:
        cause = "The folder of your learner data '" + folder +
                "' belongs to another account, which may change it, so Tolvane cannot keep its lock file there. " +
                lockTells;
        remedy = "keep your learner data in a folder of your own, or ask the person who looks after this computer "
                 "to.";
        break;
    case Trouble::UnusableFile:
    case Trouble::None:
        cause = "Tolvane cannot use its lock file '" + path_ +
                "': it is a folder, a link or a pipe, it holds something Tolvane did not write, or your account may "
                "not open it. " +
                lockTells;
        remedy = "remove or rename that file or folder, or ask the person who looks after this computer to.";
        break;
    }
    const QString question =
        cause +
        ", so it may be running now; two copies running at once can lose results.\n\nStart Tolvane anyway? "
        "Choose Yes only when no other Tolvane is running; No ends this start.\n\nTo stop this question, " +
        remedy;
    // No, the answer that loses nothing, is what Enter and Escape give.
    return platform::PlatformMsgBox(question, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2,
                                    "Tolvane") == platform::vbYes;
}

bool SingleInstance::HoldLearnersFile() {
    if (fileFd_ >= 0 || !held_ || file_.isEmpty()) return held_;
    // Only a copy that took the file's lock first, through another of its names, ends this one.
    held_ = TakeFile(file_, fileFd_) != Taking::HeldByAnother;
    return held_;
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        // Removed while still held, so that no copy takes the lock on a file that is no longer there.
        platform::RemoveOwn(platform::OwnFile::LearnersLock, path_);
        ::close(fd_);
    }
    if (fileFd_ >= 0) ::close(fileFd_);
}
