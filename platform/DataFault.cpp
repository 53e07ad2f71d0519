#include "platform/DataFault.h"

#include <QFile>
#include <QtGlobal>

#include <array>
#include <cerrno>
#include <sqlite3.h>

#include "platform/ErrorNumbers.h"
#include "platform/ShellCommand.h"

namespace platform {

std::span<const DataFault> DataFaults() {
    static constexpr auto kinds = [] {
        std::array<DataFault, size_t(DataFault::Count)> all{};
        for (size_t i = 0; i < all.size(); ++i) all[i] = DataFault(i);
        return all;
    }();
    return kinds;
}

DataFault FaultOfSystemError(long error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return DataFault::DiskFull;
    case EFBIG: // the process's file-size limit, not the disk
        return DataFault::SizeLimit;
    case EISDIR:
        return DataFault::Folder;
    case EACCES:
    case EPERM:
    case EROFS:
        return DataFault::NotWritable;
    default:
        return DataFault::Other;
    }
}

DataFault FaultOfEngine(int engineCode, long systemError) {
    const int primary = engineCode & 0xff;
    // The system error is the more precise where the engine met one: a write that failed for want of room
    // comes back from the engine as a general I/O error. The connection keeps the last system error it
    // met, so it speaks only for failures of the system's file calls.
    const bool metTheSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
    const DataFault bySystem = metTheSystem ? FaultOfSystemError(systemError) : DataFault::Other;
    if (bySystem != DataFault::Other) return bySystem;
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DataFault::InUse;
    case SQLITE_FULL:
        return DataFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return DataFault::NotWritable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DataFault::Damaged;
    default:
        break;
    }
    // A rule of the file's own that raises refuses the program's change: the program's own rules never
    // raise, so the file is not one the program made as it is.
    return engineCode == SQLITE_CONSTRAINT_TRIGGER ? DataFault::Damaged : DataFault::Other;
}

DataFault FaultOf(const AppError& e) {
    switch (e.Number()) {
    case Err::DatabaseEngine:
        return FaultOfEngine(e.EngineCode(), e.LastSystemError());
    case Err::PathFileAccess:
        // A file or folder that could not be made: the system error tells a full disk from a refusal.
        return FaultOfEngine(SQLITE_CANTOPEN, e.LastSystemError());
    case Err::NotRecognisedDatabase:
        return DataFault::Damaged;
    case Err::NewerLearnersFile:
        return DataFault::Newer;
    case Err::EngineFileInTheWay:
        return DataFault::InTheWay;
    case Err::LearnersFileInWriteAheadMode:
        return DataFault::WriteAhead;
    case Err::LearnersFileOfALaterEngine:
        return DataFault::LaterEngine;
    case Err::LearnersFileNotAFile:
        return DataFault::NotAFile;
    case Err::LearnersFileOfAnotherAccount:
        return DataFault::OthersFile;
    default:
        return DataFault::Other;
    }
}

QString NotWritableWords() {
    return QStringLiteral("the system does not let it or its folder be changed (your account may not have the right "
                          "to, the file may be locked against changes, or the disk may be one that can only be "
                          "read). Ask the person who looks after this computer to make it writable for your "
                          "account.");
}

QString NotWritableWords(const ChangeCause& cause) {
    const QString mend = MendWords(cause);
    return mend.isEmpty() ? NotWritableWords() : mend + "\r\n\r\nThen try again.";
}

QString NotWritableWords(const QString& path) { return NotWritableWords(MayChange(path)); }

QString DiskFullWords() {
    return QStringLiteral("the disk that holds it is full. Make room on it (delete files you no longer need).");
}

QString SizeLimitWords() {
    // A limit set in a terminal (the shell's ulimit sets the hard limit too) holds for what starts from there,
    // and an account may not raise it again: a start from elsewhere is what lifts it.
    return QStringLiteral("a limit on the size of the files Tolvane may write is set (ulimit -f), and a file it "
                          "writes would grow past it. Start Tolvane where no such limit is set: from a new terminal, "
                          "or from the menu of your desktop. Should the limit be set for your account everywhere, ask "
                          "the person who looks after this computer to lift it.");
}

namespace {

// What refused the write of the file or folder at path that the system refused. A folder missing on the way is none:
// the roads that tell a refusal make their folders, and one that did not would have been told it was missing.
ChangeCause Refused(const QString& path) {
    const ChangeCause cause = MayChange(path);
    return cause.refusal == Refusal::MissingFolder ? ChangeCause{} : cause;
}

// The words for file, which the system did not let be written for a cause of its own (a full disk, a size limit, a
// refusal, told by what refuses its change); "" for a fault of any other kind.
QString RefusedWriteWords(const QString& file, const ChangeCause& refused, DataFault fault) {
    switch (fault) {
    case DataFault::DiskFull:
        return file + " could not be written: " + DiskFullWords();
    case DataFault::SizeLimit:
        return file + " could not be written whole: " + SizeLimitWords();
    case DataFault::NotWritable:
        return file + ' ' + RefusedWhat(refused) + ": " + NotWritableWords(refused);
    default:
        return {};
    }
}

} // namespace

QString WriteFailedWords(const QString& file, const ChangeCause& refused, long error) {
    const QString words = RefusedWriteWords(file, refused, FaultOfSystemError(error));
    if (!words.isEmpty()) return words;
    return file + " could not be written" + (error == 0 ? "." : " (" + qt_error_string(int(error)) + ").");
}

QString WriteFailedWords(const QString& file, const QString& path, long error) {
    return WriteFailedWords(file, FaultOfSystemError(error) == DataFault::NotWritable ? Refused(path) : ChangeCause{},
                            error);
}

QString LearnersFileMessage(DataFault fault, const QString& path, const QString& inTheWay) {
    const QString file = "The learner data file '" + path + "'";
    // What stands at the file's name is not the program's to move: the learner moves it, and the next start
    // makes a new file in its place.
    const QString moveItAside = " Tolvane has not changed it. Move it to another folder or give it another name, "
                                "then start Tolvane again: it then makes a new, empty learner data file.";
    switch (fault) {
    case DataFault::InUse:
        return file + " is in use by another program. Close that program first.";
    case DataFault::DiskFull:
    case DataFault::SizeLimit:
    case DataFault::NotWritable:
        return RefusedWriteWords(file, fault == DataFault::NotWritable ? Refused(path) : ChangeCause{}, fault);
    case DataFault::Damaged:
        return file + " is damaged or is not a Tolvane learner data file. Tolvane has not changed it. Close "
                      "Tolvane and move the file to another folder: the next time Tolvane starts, it makes a new, "
                      "empty one (the accounts and results stay in the old file). Or put back a copy you kept.";
    case DataFault::Newer:
        return file + " was written by a newer version of Tolvane, which keeps more in it than this version "
                      "can. Tolvane has not changed it. Start the newer version of Tolvane instead.";
    case DataFault::InTheWay:
        return file + " cannot be opened: beside it lies '" + inTheWay +
               "', which Tolvane did not write and which would be read as part of it (a folder, a link, a pipe, "
               "or a file of the database engine's that does not belong to it). Tolvane has changed neither. "
               "Move that one to another folder, then start Tolvane again.";
    case DataFault::WriteAhead:
        return file +
               " is kept in write-ahead mode, which another program (a database tool) set and which "
               "Tolvane does not use. Tolvane has not changed it. Close Tolvane and turn the file back to its "
               "usual mode with that program; with the sqlite3 tool, run:\r\n\r\n" +
               ShellCommand("sqlite3", {path, "PRAGMA journal_mode=DELETE"}) + "\r\n\r\nThen start Tolvane again.";
    case DataFault::LaterEngine:
        return file + " asks for a later version of the database engine than this version of Tolvane has: a "
                      "newer program wrote it. Tolvane has not changed it. Start a newer version of Tolvane, or put "
                      "back a copy of the file you kept.";
    case DataFault::Folder:
        return "Where Tolvane keeps its learner data file, '" + path + "', stands a folder." + moveItAside;
    case DataFault::NotAFile:
        return "Where Tolvane keeps its learner data file, '" + path +
               "', stands something that is not a file (a pipe or a device)." + moveItAside;
    case DataFault::OthersFile:
        if (inTheWay.isEmpty() || inTheWay == path) {
            return file + " is a file of another account's, which Tolvane does not write." + moveItAside;
        }
        return file + " leads, through a link, to '" + inTheWay +
               "', a file of another account's, which Tolvane does not write. Tolvane has changed neither. Remove "
               "the link, then start Tolvane again: it then makes a new, empty learner data file of yours. To go on "
               "with the learner data in that file, put a copy of it in the link's place before you start Tolvane "
               "again, or ask the one who uses that account for a copy.";
    case DataFault::Other:
    case DataFault::Count:
        break;
    }
    return file + " could not be used.";
}

QString LearnersFileMessage(const AppError& e, const QString& path) {
    return LearnersFileMessage(FaultOf(e), path, e.File().path);
}

QString ContentFileMessage(DataFault fault, const QString& path) {
    if (fault == DataFault::InUse) {
        return "The content database '" + path + "' of Tolvane is in use by another program. Close that program first.";
    }
    // The file is only read: what did not fit is the engine's temporary work for a large read.
    if (fault == DataFault::DiskFull) {
        return "Tolvane could not finish reading its content database '" + path +
               "': the disk is full. Make room on it (delete files you no longer need), then try again.";
    }
    if (fault == DataFault::SizeLimit) {
        return "Tolvane could not finish reading its content database '" + path + "': " + SizeLimitWords();
    }
    return "The content database '" + path +
           "' is damaged or is not a Tolvane content database. Installing Tolvane again restores it.";
}

QString DataFileMessage(const AppError& e, const QString& learnersPath) {
    const DataFault fault = FaultOf(e);
    const DataFile& file = e.File();
    if (fault == DataFault::Other || (file.path.isEmpty() && learnersPath.isEmpty())) return {};
    if (file.readOnly) return ContentFileMessage(fault, file.path);
    return LearnersFileMessage(e, learnersPath.isEmpty() ? file.path : learnersPath);
}

} // namespace platform
