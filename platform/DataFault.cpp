#include "platform/DataFault.h"

#include <cerrno>
#include <sqlite3.h>

#include "platform/ErrorNumbers.h"

namespace platform {

DataFault FaultOfEngine(int engineCode, long systemError) {
    // The system error is the more precise where the engine met one: a write that failed for want of room
    // comes back from the engine as a general I/O error.
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return DataFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return DataFault::NotWritable;
    default:
        break;
    }
    switch (engineCode & 0xff) {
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
        return DataFault::Other;
    }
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
    default:
        return DataFault::Other;
    }
}

QString LearnersFileMessage(DataFault fault, const QString& path) {
    const QString file = "The learner data file '" + path + "'";
    switch (fault) {
    case DataFault::InUse:
        return file + " is in use by another program. Close that program, then try again.";
    case DataFault::DiskFull:
        return "The disk that holds the learner data file '" + path +
               "' is full. Make room on it (delete files you no longer need), then try again.";
    case DataFault::NotWritable:
        return file + " cannot be written: your account may not change it or its folder. Give your account the "
                      "right to write there, then try again.";
    case DataFault::Damaged:
        return file + " is damaged or is not a Tolvane learner data file. Tolvane leaves it untouched. Move it to "
                      "another folder (Tolvane then starts a "
                      "new, empty one), or put back a copy you kept.";
    case DataFault::Other:
        break;
    }
    return file + " could not be used.";
}

} // namespace platform
