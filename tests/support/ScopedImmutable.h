#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

// Sets or clears the flag that locks the file or folder at path against every change, even root's; false
// where the account or the file system cannot.
inline bool SetImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

// The file or folder at path locked against every change while it lives, where that can be done (Locked()).
class ScopedImmutable {
public:
    explicit ScopedImmutable(const QString& path) : path_(path), locked_(SetImmutable(path, true)) {}
    ~ScopedImmutable() {
        if (locked_) SetImmutable(path_, false);
    }
    ScopedImmutable(const ScopedImmutable&) = delete;
    ScopedImmutable& operator=(const ScopedImmutable&) = delete;

    bool Locked() const { return locked_; }

private:
    QString path_;
    bool locked_;
};

} // namespace testsupport
