#pragma once

#include <cerrno>
#include <sqlite3.h>
#include <sys/types.h>
#include <utility>
#include <vector>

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
    // Each call replaced is the one it was again (the program's own stand in front of the system's).
    ~ScopedFullDisk() {
        for (const auto& [call, was] : replaced_) vfs_->xSetSystemCall(vfs_, call, was);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    static ssize_t noRoom() {
        errno = ENOSPC;
        return -1;
    }
    // A call this build of the engine does not make is left alone.
    void replace(const char* call, sqlite3_syscall_ptr by) {
        const sqlite3_syscall_ptr was = vfs_->xGetSystemCall(vfs_, call);
        if (was == nullptr) return;
        replaced_.emplace_back(call, was);
        vfs_->xSetSystemCall(vfs_, call, by);
    }

    sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
    std::vector<std::pair<const char*, sqlite3_syscall_ptr>> replaced_;
};

} // namespace testsupport
