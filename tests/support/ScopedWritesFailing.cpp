#include "support/ScopedWritesFailing.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// The error each write to a file fails with while a ScopedWritesFailing lives; 0 otherwise.
std::atomic<int> gRefusal{0};

// Whether a write to fd is refused; errno says why when it is.
bool Refused(int fd) {
    const int error = gRefusal.load();
    if (error == 0 || fd <= STDERR_FILENO) return false;
    struct stat st {};
    const int saved = errno;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = saved;
        return false;
    }
    errno = error;
    return true;
}

// The system's own call of that name, behind the one this file puts in front of it.
template <class Call>
Call Next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

using Write = ssize_t (*)(int, const void*, size_t);
using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using Pwrite64 = ssize_t (*)(int, const void*, size_t, off64_t);
using Writev = ssize_t (*)(int, const struct iovec*, int);

Write NextWrite() {
    static const auto next = Next<Write>("write");
    return next;
}
Pwrite NextPwrite() {
    static const auto next = Next<Pwrite>("pwrite");
    return next;
}
Pwrite64 NextPwrite64() {
    static const auto next = Next<Pwrite64>("pwrite64");
    return next;
}
Writev NextWritev() {
    static const auto next = Next<Writev>("writev");
    return next;
}

// These calls stand in every test program that links the support library, as the first write of a signal
// handler may be (the end signals' pipe): each is looked up as the program loads, never first in a handler,
// where the loader's lookup is not safe.
[[maybe_unused]] const bool gLookedUp = NextWrite() && NextPwrite() && NextPwrite64() && NextWritev();

} // namespace

// The system's write calls, each passed on unless refused. Defined in the test program, they stand in front of
// the C library's for every library the program loads, the database engine's included.
extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) { return Refused(fd) ? -1 : NextWrite()(fd, bytes, size); }

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    return Refused(fd) ? -1 : NextPwrite()(fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    return Refused(fd) ? -1 : NextPwrite64()(fd, bytes, size, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    return Refused(fd) ? -1 : NextWritev()(fd, parts, count);
}

} // extern "C"

namespace testsupport {

ScopedWritesFailing::ScopedWritesFailing(int error) { gRefusal = error; }

ScopedWritesFailing::~ScopedWritesFailing() { gRefusal = 0; }

} // namespace testsupport
