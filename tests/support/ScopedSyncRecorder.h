#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/DiskSync.h"

namespace testsupport {

// While it lives, every sync of the program's is recorded, with the file or folder synced and the path it went
// by at that moment, and then made as the system makes it. One at a time.
class ScopedSyncRecorder {
public:
    struct Made {
        platform::Synced what;
        dev_t device;
        ino_t inode;
        QString pathThen; // the name the file had as it was synced ("... (deleted)" for a file without one)
    };

    ScopedSyncRecorder() {
        {
            const std::lock_guard<std::mutex> lock(Mutex());
            Syncs().clear();
        }
        // The call it stands in front of is known before the first sync reaches it.
        previous_ = platform::SetSyncCall(nullptr);
        platform::SetSyncCall(&Record);
    }
    ~ScopedSyncRecorder() { platform::SetSyncCall(previous_); }
    ScopedSyncRecorder(const ScopedSyncRecorder&) = delete;
    ScopedSyncRecorder& operator=(const ScopedSyncRecorder&) = delete;

    std::vector<Made> Recorded() const {
        const std::lock_guard<std::mutex> lock(Mutex());
        return Syncs();
    }

    // How many syncs of what were made of the file or folder now at path.
    int CountOf(const QString& path, platform::Synced what) const {
        struct stat now {};
        if (::stat(QFile::encodeName(path).constData(), &now) != 0) return 0;
        int count = 0;
        for (const Made& made : Recorded()) {
            if (made.what == what && made.device == now.st_dev && made.inode == now.st_ino) ++count;
        }
        return count;
    }

    // Whether the file now at path had what it holds synced while it did not yet bear that name, and the folder
    // it lies in had its names synced after that: it outlasts a crash whole, under its name, or not at all.
    ::testing::AssertionResult SyncedBeforeNamed(const QString& path) const {
        struct stat file {};
        struct stat folder {};
        if (::stat(QFile::encodeName(path).constData(), &file) != 0 ||
            ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0) {
            return ::testing::AssertionFailure() << path.toStdString() << " is not there";
        }
        const std::vector<Made> made = Recorded();
        std::size_t i = 0;
        for (; i < made.size(); ++i) {
            if (made[i].what == platform::Synced::FileData && made[i].device == file.st_dev &&
                made[i].inode == file.st_ino && made[i].pathThen != path) {
                break;
            }
        }
        if (i == made.size()) return ::testing::AssertionFailure() << "not synced before it was named";
        for (std::size_t j = i + 1; j < made.size(); ++j) {
            if (made[j].what == platform::Synced::FolderNames && made[j].device == folder.st_dev &&
                made[j].inode == folder.st_ino) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "its name was not synced after its content";
    }

private:
    static int Record(int fd, platform::Synced what) {
        struct stat st {};
        ::fstat(fd, &st);
        char path[4096] = {};
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = ::readlink(self.c_str(), path, sizeof path - 1);
        {
            const std::lock_guard<std::mutex> lock(Mutex());
            Syncs().push_back({what, st.st_dev, st.st_ino, length > 0 ? QFile::decodeName(path) : QString()});
        }
        return previous_(fd, what);
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<Made>& Syncs() {
        static std::vector<Made> syncs;
        return syncs;
    }

    static inline platform::SyncCall previous_ = nullptr;
};

} // namespace testsupport
