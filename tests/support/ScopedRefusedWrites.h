#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace testsupport {

// While it lives, the system refuses the engine's every write to one file with one error, as it refuses a
// file locked against changes (EPERM), a file on a disk that may only be read (EROFS) or one the account may
// not write (EACCES), even to a handle opened before: the files beside it (the journal) are written as
// usual. The file is told by its device and inode, so that a write through any name of it is refused. It
// works for any account, root included, where changing a file's rights or flags does not. One at a time.
class ScopedRefusedWrites {
public:
    ScopedRefusedWrites(const QString& path, int error) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            device_ = st.st_dev;
            inode_ = st.st_ino;
        }
        error_ = error;
        pwrite_ = vfs()->xGetSystemCall(vfs(), "pwrite");
        pwrite64_ = vfs()->xGetSystemCall(vfs(), "pwrite64");
        write_ = vfs()->xGetSystemCall(vfs(), "write");
        replace("pwrite", reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* bytes, size_t size, off_t at) {
                    return refused(fd) ? -1 : reinterpret_cast<Pwrite>(pwrite_)(fd, bytes, size, at);
                }));
        replace("pwrite64",
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* bytes, size_t size, off64_t at) {
                    return refused(fd) ? -1 : reinterpret_cast<Pwrite64>(pwrite64_)(fd, bytes, size, at);
                }));
        replace("write", reinterpret_cast<sqlite3_syscall_ptr>(+[](int fd, const void* bytes, size_t size) {
                    return refused(fd) ? -1 : reinterpret_cast<Write>(write_)(fd, bytes, size);
                }));
    }
    // Each call replaced is the one it was again (the program's own stand in front of the system's).
    ~ScopedRefusedWrites() {
        restore("pwrite", pwrite_);
        restore("pwrite64", pwrite64_);
        restore("write", write_);
    }
    ScopedRefusedWrites(const ScopedRefusedWrites&) = delete;
    ScopedRefusedWrites& operator=(const ScopedRefusedWrites&) = delete;

private:
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    using Pwrite64 = ssize_t (*)(int, const void*, size_t, off64_t);
    using Write = ssize_t (*)(int, const void*, size_t);

    static sqlite3_vfs* vfs() { return sqlite3_vfs_find(nullptr); }
    // Whether a write to fd is refused; errno says why when it is.
    static bool refused(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) return false;
        errno = error_;
        return true;
    }
    // A call this build of the engine does not make is left alone.
    static void replace(const char* call, sqlite3_syscall_ptr by) {
        if (vfs()->xGetSystemCall(vfs(), call) != nullptr) vfs()->xSetSystemCall(vfs(), call, by);
    }
    static void restore(const char* call, sqlite3_syscall_ptr was) {
        if (was != nullptr) vfs()->xSetSystemCall(vfs(), call, was);
    }

    static inline dev_t device_ = 0;
    static inline ino_t inode_ = 0;
    static inline int error_ = 0;
    static inline sqlite3_syscall_ptr pwrite_ = nullptr;
    static inline sqlite3_syscall_ptr pwrite64_ = nullptr;
    static inline sqlite3_syscall_ptr write_ = nullptr;
};

} // namespace testsupport
