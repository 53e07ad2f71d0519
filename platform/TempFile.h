#pragma once

#include <QByteArray>
#include <QString>

#include "platform/ErrorNumbers.h"
#include "platform/OwnFiles.h"

namespace platform {

// Failures of the temporary-file routines are numbered with the system error code (errno) or-ed into this.
inline constexpr long TempFileErrorBase = Err::TempFileBase;

// The system's temporary folder (TMPDIR, else /tmp), without a trailing separator.
QString TempFolder();

// A new file created exclusively (an existing path or link is never opened), mode 0600, written through
// the handle it was created with. The file is removed when the object goes, unless Keep() was called: only
// while it is still the file made here (see OwnFiles), never what was put at its name since.
// Every failure throws AppError: number TempFileErrorBase | errno, source the program file's name followed
// by ".cAniCursor", the system's text for errno as description and errno as its last system error.
class TempFile {
public:
    // In folder (the temporary folder when empty), named from the first three characters of prefix,
    // eight random hexadecimal digits and ".tmp".
    explicit TempFile(const QString& prefix, const QString& folder = {});

    // Exactly at path, which must not exist yet.
    static TempFile CreateNew(const QString& path);

    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&&) = delete;
    ~TempFile();

    const QString& Path() const { return path_; }
    // The handle it is written through; -1 once closed.
    int Handle() const { return fd_; }
    // The file made, to be told from anything put at Path() since.
    const FileIdentity& Identity() const { return identity_; }
    void Write(const QByteArray& bytes);
    // Flushes and releases the handle, so that others can read the file at Path().
    void Close();
    void Keep() { keep_ = true; }

private:
    TempFile() = default;

    QString path_;
    int fd_ = -1;
    FileIdentity identity_;
    bool keep_ = false;
};

// Writes bytes whole into a new file beside path, then gives it path's name in one step, so that no reader ever
// sees half of it and a failure leaves no part of it behind. What is at path is replaced only when it is an
// entry `as` of the program's (see OwnFiles): a link, a folder, a pipe or a file of another account's stays,
// and the write fails with EEXIST. Failures throw AppError as the temporary file does.
void ReplaceWhole(const QString& path, const QByteArray& bytes, OwnFile as);

} // namespace platform
