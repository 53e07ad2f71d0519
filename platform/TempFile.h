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
// the handle it was created with, and held locked by this process while the object lives. The file is removed
// when the object goes, unless Keep() was called or it was named: only while it is still the file made here
// (see OwnFiles), never what was put at its name since.
// Every failure throws AppError: number TempFileErrorBase | errno, source the program file's name followed
// by ".cAniCursor", as description the learner's words for its cause, naming the folder (WriteFailedWords), and
// errno as its last system error.
class TempFile {
public:
    // In folder (the temporary folder when empty), named from the first three characters of prefix,
    // eight random hexadecimal digits and ".tmp".
    explicit TempFile(const QString& prefix, const QString& folder = {});

    // Exactly at path, which must not exist yet.
    static TempFile CreateNew(const QString& path);

    // In folder, without a name until Name gives it one, so that a process killed while it writes leaves
    // nothing behind. Where the folder's file system cannot keep a file without a name, it has a hidden name
    // (an OwnFile::Unfinished) until then, and each such file a killed process left in the folder is removed
    // here.
    static TempFile Unnamed(const QString& folder);

    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&&) = delete;
    ~TempFile();

    // "" while the file has no name.
    const QString& Path() const { return path_; }
    // The handle it is written through; -1 once closed.
    int Handle() const { return fd_; }
    // The file made, to be told from anything put at Path() since.
    const FileIdentity& Identity() const { return identity_; }
    void Write(const QByteArray& bytes);
    // Syncs what was written to the disk (once: a file not written since is not synced again); a failure
    // throws as Write does.
    void Sync();
    // Flushes and releases the handle, so that others can read the file at Path().
    void Close();
    void Keep() { keep_ = true; }

    // Syncs the file to the disk (unless Sync did since its last write) and gives it the name path, an entry
    // `as`, which it gets only if nothing has it (Occupied else); once named it is the caller's and stays when
    // the object goes. The folder is synced for the name, unless the file had none and the name is Passing: a
    // file named whose folder could not be synced is Failed and named (see TouchOutcome), the caller's all the
    // same, standing whole at its name (told in NotSyncedWords). The handle stays open.
    TouchOutcome Name(OwnFile as, const QString& path, NameLasting lasting = NameLasting::Synced);
    // The same under the first free name in folder made of prefix (its first three characters), eight random
    // hexadecimal digits and ".tmp".
    TouchOutcome NameFresh(OwnFile as, const QString& folder, const QString& prefix,
                           NameLasting lasting = NameLasting::Synced);
    // Puts the file, synced, in the place of what is at path in one step, and syncs the folder: what is there
    // is replaced only when it is an entry `as` of the program's (see ReplaceWhole). A file without a name takes
    // a hidden one of its own (an OwnFile::Unfinished) for that step, which a kill there leaves for the next
    // Unnamed in the folder to remove. Once in place the file is the caller's; a file that could not be put
    // there still goes with the object; one put there whose folder could not be synced is Failed and named, as
    // for Name. The handle stays open, and the file held, until the object goes.
    TouchOutcome Replace(OwnFile as, const QString& path);

private:
    TempFile() = default;

    // The file synced, then step gives it the name path; once it bears that name it is the caller's.
    template <typename Step>
    TouchOutcome SyncedThenNamed(const QString& path, Step step);

    QString folder_;
    QString path_;
    int fd_ = -1;
    FileIdentity identity_;
    bool keep_ = false;
    bool synced_ = false;
};

// The learner's words for a file a road named whole, whose folder could not be synced after (Failed and named):
// it stands whole at its name, but a loss of power before the system writes its folder may undo that. file
// names it as the road's message names it ("the note", "the file"); the words begin with "the system".
QString NotSyncedWords(const QString& file);

// Writes bytes whole into a new file beside path and syncs it, then gives it path's name in one step, so that no
// reader ever sees half of it and a failure or a kill leaves no part of it behind. What is at path is replaced only
// when it is an entry `as` of the program's (see OwnFiles): a link, a folder, a pipe or a file of another account's
// stays, and the write fails with EEXIST. Failures throw AppError as the temporary file does. A file put in place
// whose folder could not be synced after stands whole at its name and counts as written: the roads that write
// through here (a recording, the program's copies of its own resources) have no message of their own to add
// that a loss of power might undo it.
void ReplaceWhole(const QString& path, const QByteArray& bytes, OwnFile as);

} // namespace platform
