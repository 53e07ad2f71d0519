#pragma once

#include <QString>

#include <span>

#include "platform/AppError.h"
#include "platform/ChangeRights.h"

namespace platform {

// What went wrong with a data file, in the terms a learner can act on. Each kind has its own words and its
// own remedy: a file in use waits for the other program, a full disk wants room, a limit on the size of the
// files the program may write wants lifting, a file that may not be written wants its rights, only a damaged
// file is to be moved aside, a file of a later version of the program wants that version, one another program
// put in write-ahead mode wants that mode turned back, one that asks for a later database engine wants a newer
// program or a copy kept before; a folder, or a pipe or a device, standing at the file's name is to be moved
// aside, and a file of another account's (a link at the name may point at one) is left to that account.
enum class DataFault {
    Other,
    InUse,
    DiskFull,
    SizeLimit,
    NotWritable,
    Damaged,
    Newer,
    InTheWay,
    WriteAhead,
    LaterEngine,
    Folder,
    NotAFile,
    OthersFile,
    Count, // no kind: the number of kinds above, which DataFaults() gives, so that none is left out of it
};

// Every kind, in the order above.
std::span<const DataFault> DataFaults();

// The kind of failure an SQLite result code (primary or extended) and the system error under it report; a
// rule (trigger) of the file's own that raised tells a file the program did not make, as damaged.
DataFault FaultOfEngine(int engineCode, long systemError);
// The kind of failure the system error of a file's write, sync or making reports: a full disk (or quota), the
// process's file-size limit, a refusal (the account's rights, a file locked against changes, a disk that may
// only be read), a folder at the file's name; Other for any other error, and for none.
DataFault FaultOfSystemError(long error);

// The kind of failure an AppError reports: an engine failure by its codes, a file or folder that could not
// be made by its system error, a file that is not a database of ours as damaged, a file of a later version
// as newer, a file in write-ahead mode, of a later engine, of another account's or no file at all as such;
// Other for anything that is not a failure of a data file.
DataFault FaultOf(const AppError& e);

// The learner's words for a failure of the learner data file at path: what failed, with the file's path,
// and what to do about it. Never a statement or an engine message: those go into the error report alone.
// A file in the way (DataFault::InTheWay) is named: inTheWay is what lies beside the learners' file; so is
// another account's file (DataFault::OthersFile) that a link at path points at: inTheWay is that file.
QString LearnersFileMessage(DataFault fault, const QString& path, const QString& inTheWay = {});

// Why a file of the program's cannot be written, and what to do, as every road that writes one tells it where the
// learner cannot mend it alone: the system refuses for more causes than an account's rights (a file or folder of
// another account's, a file locked against changes, a read-only disk).
QString NotWritableWords();
// The words for a refused change of a file or folder, made from its cause: what the learner does to mend it alone
// (MendWords), then that the learner tries again, where the learner can, else NotWritableWords().
QString NotWritableWords(const ChangeCause& cause);
// The same for the file or folder at path, by what refuses its change now (MayChange).
QString NotWritableWords(const QString& path);
// Why a file of the program's could not be written where the disk that holds it has no room left, and what to
// do, as every road that writes one tells it.
QString DiskFullWords();
// Why a file of the program's cannot be written in full where the process may write files of a limited size
// only (`ulimit -f`), and how to lift the limit, as every road that writes one tells it.
QString SizeLimitWords();
// Why a file of the program's (except the learners' file, which LearnersFileMessage tells) could not be written, in
// the words of the cause the system error reports and with what to do about it: a full disk, a size limit and a
// refusal each in the words above, any other cause by the system's text for it (none for 0). file names the
// file as the road's message names it ("the settings file '<path>'"), and the words begin with it; path is the
// file, or the folder, the road wrote in, whose rights a refusal is told by (NotWritableWords(path)).
QString WriteFailedWords(const QString& file, const QString& path, long error);
// The same, a refusal told by refused, what refused the change (MayChange) when the write was tried.
QString WriteFailedWords(const QString& file, const ChangeCause& refused, long error);
// The learner's words for e, a failure of the learner data file at path, told by its kind; what is in the
// way is the file e names.
QString LearnersFileMessage(const AppError& e, const QString& path);

// The learner's words for a failure of the program's content file at path: it is the program's own, which
// the program only reads, so the learner mends it by installing the program again, or, when another
// program holds it, by closing that program, or, when the disk is full or a limit on the size of files is
// set (the engine's temporary work for a large read), by making room or lifting the limit.
QString ContentFileMessage(DataFault fault, const QString& path);

// The learner's words for e when it is a failure of a data file, told by the file that failed: the content
// file's words for a file the connection only reads, the learner data file's for one it writes, named
// learnersPath when given; "" for a failure of no kind (DataFault::Other), and for one that names no file
// when no learnersPath is given. The statement and the engine's message stay in e alone.
QString DataFileMessage(const AppError& e, const QString& learnersPath = {});

} // namespace platform
