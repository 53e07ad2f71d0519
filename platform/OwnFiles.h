#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// Every file and folder the program makes, reads, renames or removes beside the learners' file and the
// settings, in the documents folder and in the temporary folder: the one list of them. Whatever else lies
// in those folders is the learner's, or another program's, and the program never removes, renames or
// writes through it. Every removal and rename the program does goes through RemoveOwn and RenameOwn below,
// which touch only an entry of this list that they can tell is the program's own: by its name, its kind
// (a file or a folder, never a link, a pipe or a device), its owner (this account) and what it holds (or,
// for a file this process has open, by being that very file), looked at through its folder opened without
// following a link, and the entry itself never followed.
//
// The folders on the way to those (the learner's data, config, documents and temporary folders, and the folder
// a linked learners' file lies in) are the learner's layout: a link there is followed, as every desktop program
// follows it, and the program works beside the real file. What is never followed is a link standing at a name
// of the program's own: an entry's last name, or the name of a folder of the program's an entry lies in.
enum class OwnFile {
    LearnersFile,    // "learners.sqlite", or the file of any name a link there leads to: the learners' accounts and
                     // results (the database engine's file); the names below follow the real file's name
    LearnersJournal, // "learners.sqlite-journal": the engine's rollback journal, made and removed by the engine
    LearnersWal,     // "learners.sqlite-wal": a write-ahead log another program may leave; the engine's
    LearnersShm,     // "learners.sqlite-shm": the write-ahead log's index; the engine's
    LearnersBuild,   // "learners.sqlite.new-XXXXXX": where a first start of an earlier version built the file
    LearnersLock,    // "learners.sqlite.lock": the single-copy lock, holding its holder's process number
    NotesFolder,     // "results not stored": a private folder beside the learners' file, or the settings file
    Note,            // "resXXXXXXXX.tmp" in the notes folder: one result that could not be stored
    SettingsFile,    // "Kelmor.ini", or the file of any name a link there leads to: the settings
    SavingFolder,    // ".Kelmor.ini.saving": where an earlier version's save wrote the new settings file; a save
                     // removes it
    SavingFile,      // "Kelmor.ini" in the saving folder: the new settings file of an earlier version's save killed
    SetAside,        // "Kelmor.ini.unreadable", "Kelmor.ini.unreadable.N" (after the real file's name): an
                     // unreadable settings file kept
    PrintedPdf,      // "<document> <date and time>[ (N)].pdf" in the documents folder: a printout
    TemporaryFile,   // a file being written (TempFile, "<up to 3 characters>XXXXXXXX.tmp"), in any folder above
    HelpDocument,    // "tvhXXXXXXXX.tmp" in the temporary folder: a help page the help window shows
    SavedFile,       // a file saved whole at a name its caller gives: a help document's copy, a resource, a recording
    Unfinished,      // ".tvXXXXXXXX.tmp": a file being written whole before it is named, where the file system
                     // cannot keep a file without a name; one that no process holds is a killed writer's
    UnfinishedNote,  // ".tvXXXXXXXX.tmp" in the notes folder holding a whole note: a note its writer, killed before
                     // it named it, had written whole; a result, never taken for a leftover
};

enum class OwnKind { File, Folder };

// How the program tells that what it finds at an entry's name is its own.
enum class Proof {
    Content,  // a regular file of this account's whose first bytes are the program's (see Holds)
    AnyFile,  // a regular file of this account's, whatever it holds (a save's leftovers, an unreadable file)
    Folder,   // a folder of this account's
    Identity, // the very file this process made and still knows (FileIdentity)
    Unheld,   // a regular file of this account's that no process holds locked: its writer holds it while it
              // writes (TempFile), so one left unheld was left by a writer that was killed; where the entry
              // names what it holds (holds), holding that
    Never,    // the database engine's, or kept: the program never removes or renames it itself
};

struct OwnFileEntry {
    OwnFile id;
    const char* name; // for messages and test names
    OwnKind kind;
    // The names it goes by, "|" between alternatives: "*" any run of characters (the file it is named
    // after), "#" one hexadecimal digit, "?" one letter or digit, "%" a number.
    const char* pattern;
    // The entry whose folder it lies in, or itself when it lies beside the learners' file, the settings file,
    // in the documents or the temporary folder.
    OwnFile inside;
    Proof proof;
    // For Proof::Content, and Proof::Unheld where given: whether a file of size bytes whose first bytes are
    // head[0..length) is the program's. Called from a signal handler for the lock: it may only look at the bytes.
    bool (*holds)(const char* head, size_t length, off_t size);
};

// The list, in the order of OwnFile.
std::span<const OwnFileEntry> OwnFiles();
const OwnFileEntry& OwnFileOf(OwnFile id);

// The first line of every note of a result not stored: what the file is, and the form of what follows.
inline constexpr char kNoteHeading[] = "Tolvane result not stored, form 1";
// A note is a few lines, one of which names the learners' file by its path, each byte of it written as three ("%xx")
// at most: the longest note holds a path as long as the system takes (PATH_MAX) and its other lines in the room
// beside it. Its writer keeps no note longer, and its reader reads each note up to it; anything longer is no note of
// the program's.
inline constexpr off_t kNoteLinesBesideThePath = 2048;
inline constexpr off_t kLongestNote = 3 * PATH_MAX + kNoteLinesBesideThePath;

// A note's lines (kNoteHeading first, each ended by a line end) sealed with a last line of its own: "sum=" and
// a digest of every byte before it. Only the program writes it, and a note cut short or changed does not bear
// it, so a note is told and removed only when it is whole and the program's.
QByteArray SealedNote(const QByteArray& lines);
// Whether text is a note as SealedNote made it.
bool IsSealedNote(const char* text, size_t length);

// The file a process made, to be told from any other put at its name since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};
// The identity of the file open on fd; {} when it cannot be told.
FileIdentity IdentityOf(int fd);

// Whether the file open on fd is of the kind, owner and content of the entry `what` (its name aside): for a
// file opened to be used, before anything is written to it.
bool IsOwnOpen(OwnFile what, int fd);

// The owner test: whether what st describes is this account's.
bool IsThisAccounts(const struct stat& st);

// How OpenOwn opens an entry.
enum class Opening {
    Existing,      // what is at the name, only when it is of the entry's kind and this account's
    New,           // a new file; whatever is at the name (a link too) is never opened: EEXIST
    NewOrExisting, // a new file where nothing is at the name, else what is there as for Existing
    Unnamed,       // a new file without a name in the folder the path names (see TempFile::Unnamed)
};

// The one open of a file or folder of the program's own, which every open the program's code makes of an entry of the
// list takes (ReadOwn, TempFile and the lock's, notes', settings' and learners' file's roads through it): the entry
// `what` at path, for access (O_RDONLY, O_WRONLY or O_RDWR). Three opens are not the program's code, and differ so: the
// database engine opens the learners' file and its journal, log and index by their paths, the real file's that a link
// of the learner's led to (the learner's layout), once the program has read its header through OpenOwn; Qt's settings
// reader parses the settings file by its path, once the program has found a plain file of this account's at its name
// (FindOwn), or a plain file where a link there leads, and read its text (through ReadOwn where it is this account's);
// and what reads a file saved at a name its caller gives (SavedFile), a sound played or a picture loaded, reads a file
// its caller names, as it reads the content's. A link at the entry's name is never followed, nor one at the name of a
// folder of the program's the entry lies in, which must be that entry and this account's; the folders on the way are
// the learner's layout and are followed. A name the entry does not go by is never opened: EINVAL. A file is made with
// mode 0600. What was already there is opened without waiting (a pipe) or becoming the process's terminal, and kept
// only when it is of the entry's kind and this account's: anything else is EEXIST, as for a new file whose name is
// taken. Returns the handle (closed on exec), or -1 with errno.
int OpenOwn(OwnFile what, const QString& path, int access, Opening opening);
// The same for the entry `what` at name in the folder of the program's own that OpenOwn opened on folder.
int OpenOwnIn(int folder, OwnFile what, const char* name, int access, Opening opening);

// All that the entry `what` at path holds, opened through OpenOwn (Opening::Existing); nothing, with errno, when it
// cannot be opened or read, or holds more than longest bytes where that is given (EFBIG): no more is read.
std::optional<QByteArray> ReadOwn(OwnFile what, const QString& path, std::optional<qsizetype> longest = std::nullopt);

enum class Touched {
    Done,     // removed or renamed
    Missing,  // nothing there (or its folder is missing): nothing to do
    NotOurs,  // something the program cannot tell is its own is there (a link, a folder, a pipe, a file of
              // another account's or that it cannot read, other content, another name): left as it is
    Occupied, // a rename's destination is taken by something that is not to be replaced: both left
    Failed,   // the system refused (errno in error): left as it is
};

struct TouchOutcome {
    Touched touched = Touched::Failed;
    int error = 0; // errno for Failed
    // For Failed: the file bears its new name all the same, and only the sync of the folder it went into failed
    // (RenameOwn, NameOwn), so that a crash before the system writes that folder may still undo the name.
    bool named = false;

    bool Done() const { return touched == Touched::Done; }
};

// Removes what is at path when it is an entry `what` and the program's own. A Proof::Identity entry is
// removed only when it is the file `made`. Async-signal-safe with pathBytes (the encoded path), so that a
// signal handler may remove the lock.
TouchOutcome RemoveOwn(OwnFile what, const QString& path, const FileIdentity& made = {});
TouchOutcome RemoveOwn(OwnFile what, const char* pathBytes, const FileIdentity& made = {});

// What RemoveOwn would find at path, touching nothing: Done where an entry `what` of the program's own is there,
// Missing, NotOurs where something else stands at its name, Failed (errno in error) where it cannot be told.
TouchOutcome FindOwn(OwnFile what, const QString& path);

// Why RemoveOwn could not remove the entry `what` at path, as far as the system tells without removing it: 0
// where nothing stands in the way; EACCES where this account may not change the folder it lies in, EPERM where
// it or that folder is marked immutable or append-only, EROFS where its file system may only be read.
int RemovalRefusal(OwnFile what, const QString& path);

// Whether the file or folder at name in the folder open on folder (AT_FDCWD: name is a path; "": that folder
// itself), a link at name not followed, is marked so that nothing may change or remove it or what it holds
// (immutable, append-only): EPERM then, else 0. Told without opening it: the account may not be let to.
int MarkedAgainstChange(int folder, const char* name);

enum class Replacing {
    Nothing, // the destination must be free; never replaced, even for a moment (on a file system that cannot
             // rename so, the file is linked under the new name, which only a free name takes, then unlinked)
    OwnOnly, // a destination that is an entry `as` and the program's own is replaced; anything else stays
};

// Renames the entry `what` at from (the program's own, as for RemoveOwn) to the entry `as` at to, and syncs
// the folder it went into, so that the new name outlasts a crash. A rename whose folder could not be synced is
// Failed (with the error), though the file bears its new name (named): it is not told as done.
TouchOutcome RenameOwn(OwnFile what, const QString& from, OwnFile as, const QString& to, Replacing replacing,
                       const FileIdentity& made = {});

// Whether a name given must outlast a crash, its folder synced once it is there, or is one a file holds only on
// its way to another, which syncs its folder in turn.
enum class NameLasting { Synced, Passing };

// Gives the file open on fd, made without a name (Opening::Unnamed), the name path, an entry `as`, and syncs
// the folder it went into unless the name is Passing. What has that name is never replaced, even for a
// moment: Occupied then. A name given whose folder could not be synced is Failed and named, as for RenameOwn.
TouchOutcome NameOwn(int fd, OwnFile as, const QString& path, NameLasting lasting);

// The paths of the entries `what` in folder that are the program's own, by name. A folder of the program's
// own is opened without following a link at its name, so such a folder that is a link gives none.
QStringList OwnEntriesIn(OwnFile what, const QString& folder);

// The paths in folder that bear a name of the entry `what`, whatever is there and whoever made it, in the
// order of their names: for telling of what the program would have read and cannot tell as its own.
QStringList NamedIn(OwnFile what, const QString& folder);

} // namespace platform
