#pragma once

#include <cerrno>
#include <sqlite3.h>
#include <sys/types.h>

namespace testsupport {

// While it lives, the engine writes to a disk without room: each write it makes fails as the system fails
// it then (ENOSPC). The disk has room again once it ends.
class ScopedFullDisk {
public:
    ScopedFullDisk() {
        replace("write", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t) { return noRoom(); }));
        replace("pwrite",
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t, off_t) { return noRoom(); }));
        replace("pwrite64",
                reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t, off64_t) { return noRoom(); }));
    }
    // Every system call of the engine is its own again.
    ~ScopedFullDisk() { vfs_->xSetSystemCall(vfs_, nullptr, nullptr); }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    static ssize_t noRoom() {
        errno = ENOSPC;
        return -1;
    }
    // A call this build of the engine does not make is left alone.
    void replace(const char* call, sqlite3_syscall_ptr by) { vfs_->xSetSystemCall(vfs_, call, by); }

    sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

} // namespace testsupport
