#pragma once

// A folder whose names the disk fails to sync, for the tests of what a file named there is told.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <string>
#include <unistd.h>

#include "platform/DiskSync.h"

namespace testsupport {

// While it lives, every sync of the names in the folder at path fails with EIO, as a failing disk fails it, and
// every other sync is made as before. One at a time; a child process forked meanwhile fails them too.
class ScopedFolderSyncFailure {
public:
    explicit ScopedFolderSyncFailure(const QString& folder) {
        // The path the system gives for an open folder: its real one.
        const QString real = QFileInfo(folder).canonicalFilePath();
        Folder() = QFile::encodeName(real.isEmpty() ? folder : real).toStdString();
        previous_ = platform::SetSyncCall(&Fail);
    }
    ~ScopedFolderSyncFailure() { platform::SetSyncCall(previous_); }
    ScopedFolderSyncFailure(const ScopedFolderSyncFailure&) = delete;
    ScopedFolderSyncFailure& operator=(const ScopedFolderSyncFailure&) = delete;

private:
    static int Fail(int fd, platform::Synced what) {
        char path[4096] = {};
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = ::readlink(self.c_str(), path, sizeof path - 1);
        if (what == platform::Synced::FolderNames && length > 0 && Folder() == path) {
            errno = EIO;
            return -1;
        }
        return previous_(fd, what);
    }
    static std::string& Folder() {
        static std::string folder;
        return folder;
    }

    static inline platform::SyncCall previous_ = nullptr;
};

} // namespace testsupport
