#pragma once

namespace testsupport {

// While it lives, the system refuses every write of this process to a file with one error, as a disk without
// room refuses it (ENOSPC) or one that may only be read (EROFS): the writes of the program's own roads, of the
// Qt library and of the database engine alike, to a handle opened before too. Writes to what is not a file (a
// pipe, a terminal) and to the standard streams go through, so that the test's own output is not lost. It works
// for any account, root included, where a real full disk cannot be had. One at a time. The calls it puts in
// front of the system's stand in every test program of the support library; while none lives they pass every
// write on.
class ScopedWritesFailing {
public:
    explicit ScopedWritesFailing(int error);
    ~ScopedWritesFailing();
    ScopedWritesFailing(const ScopedWritesFailing&) = delete;
    ScopedWritesFailing& operator=(const ScopedWritesFailing&) = delete;
};

} // namespace testsupport
