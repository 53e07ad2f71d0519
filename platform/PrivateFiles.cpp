/*
 * Makes folders and files that only their owner can open, and checks such folders, with POSIX
 * calls on encoded path names. MakePrivatePath creates the missing folders from the top down with
 * mode 0700. CreatePrivateFile makes a new file without opening one already there. RestrictToOwner
 * and IsPrivateFolder read the owner and the group and other permission bits.
 */
#include "platform/PrivateFiles.h"

#include "platform/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t OwnerOnly = S_IRWXU;
constexpr mode_t OthersBits = S_IRWXG | S_IRWXO;

} // namespace

bool MakePrivatePath(const QString& folder) {
    const QFileInfo info(QDir::cleanPath(folder));
    if (info.isDir()) return true;
    // A dangling link, or anything there that is not a folder, is never replaced; errno is set to
    // EEXIST to report it.
    if (info.exists() || info.isSymLink()) {
        errno = EEXIST;
        return false;
    }
    const QString parent = info.absolutePath();
    // The recursion stops at the root, where the parent is the path itself, so every folder above
    // is made before this one.
    if (parent != info.absoluteFilePath() && !MakePrivatePath(parent)) return false;
    const int result = ::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), OwnerOnly);
    // Another process may have made it in the meantime.
    return result == 0 || (errno == EEXIST && QFileInfo(info.absoluteFilePath()).isDir());
}

bool CreatePrivateFile(const QString& path) {
    const int fd = OpenOwn(OwnFile::LearnersFile, path, O_WRONLY, Opening::New);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // A file already there counts as success; any other failure leaves whatever errno OpenOwn set.
    return errno == EEXIST;
}

void RestrictToOwner(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Nothing changes for a path that cannot be stat'ed, belongs to another account, or has no
    // group or other bits. The chmod after it keeps the owner, setuid, setgid and sticky bits, so
    // mode 0644 becomes 0600.
    if (::stat(name.constData(), &st) != 0 || !IsThisAccounts(st) || (st.st_mode & OthersBits) == 0) return;
    ::chmod(name.constData(), st.st_mode & 07777 & ~OthersBits);
}

bool IsPrivateFolder(const QString& folder) {
    struct stat st {};
    // lstat is used so that a link to a folder is not taken for the folder itself.
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && IsThisAccounts(st) &&
           (st.st_mode & OthersBits) == 0;
}

} // namespace platform
