#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/Database.h"
#include "platform/ErrorNumbers.h"
#include "support/FixtureDatabase.h"
#include "support/HeldFile.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedRefusedWrites.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;
using platform::DataFault;

namespace {

TEST(DataFault, EachEngineFailureIsToldByWhatTheLearnerCanDo) {
    const struct {
        int engineCode;
        long systemError;
        DataFault expected;
    } cases[] = {
        {SQLITE_BUSY, 0, DataFault::InUse},
        {SQLITE_BUSY_SNAPSHOT, 0, DataFault::InUse},
        {SQLITE_LOCKED, 0, DataFault::InUse},
        {SQLITE_FULL, 0, DataFault::DiskFull},
        // A write refused for want of room comes back as a general I/O error: the system error tells.
        {SQLITE_IOERR_WRITE, ENOSPC, DataFault::DiskFull},
        {SQLITE_IOERR_FSYNC, EDQUOT, DataFault::DiskFull},
        // A file-size limit is no full disk, whether the write was refused or cut short.
        {SQLITE_IOERR_WRITE, EFBIG, DataFault::SizeLimit},
        {SQLITE_FULL, EFBIG, DataFault::SizeLimit},
        {SQLITE_IOERR_TRUNCATE, EFBIG, DataFault::SizeLimit},
        {SQLITE_CANTOPEN, EISDIR, DataFault::Folder},
        {SQLITE_IOERR_WRITE, EROFS, DataFault::NotWritable},
        {SQLITE_READONLY, 0, DataFault::NotWritable},
        {SQLITE_READONLY_DBMOVED, 0, DataFault::NotWritable},
        {SQLITE_CANTOPEN, EACCES, DataFault::NotWritable},
        {SQLITE_CORRUPT, 0, DataFault::Damaged},
        {SQLITE_CORRUPT_INDEX, 0, DataFault::Damaged},
        {SQLITE_NOTADB, 0, DataFault::Damaged},
        // A rule of the file's own raised: the program's own rules never do.
        {SQLITE_CONSTRAINT_TRIGGER, 0, DataFault::Damaged},
        {SQLITE_CONSTRAINT_UNIQUE, 0, DataFault::Other},
        // The connection keeps the last system error it met: a later failure of another kind is not told by it.
        {SQLITE_BUSY, ENOSPC, DataFault::InUse},
        {SQLITE_CORRUPT, EACCES, DataFault::Damaged},
        {SQLITE_READONLY, ENOSPC, DataFault::NotWritable},
        {SQLITE_ERROR, 0, DataFault::Other},
        {SQLITE_IOERR_READ, EIO, DataFault::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FaultOfEngine(c.engineCode, c.systemError), c.expected)
            << "code " << c.engineCode << ", errno " << c.systemError;
    }
}

TEST(DataFault, OnlyFailuresOfDataFilesHaveAKind) {
    EXPECT_EQ(platform::FaultOf(AppError(platform::Err::DatabaseEngine, "Database", "x", 0, SQLITE_FULL)),
              DataFault::DiskFull);
    EXPECT_EQ(platform::FaultOf(AppError(platform::Err::PathFileAccess, "DataStore", "x")), DataFault::NotWritable);
    EXPECT_EQ(platform::FaultOf(AppError(platform::Err::ObjectError, "x", "x", 0, SQLITE_FULL)), DataFault::Other);
}

// A file or folder that could not be made tells a full disk from a refusal by the system error under it; a
// file that is not one of ours is told as damaged.
TEST(DataFault, FilesThatCannotBeMadeOrAreNotOursHaveTheirKind) {
    const struct {
        long number;
        long systemError;
        DataFault expected;
    } cases[] = {
        {platform::Err::PathFileAccess, ENOSPC, DataFault::DiskFull},
        {platform::Err::PathFileAccess, EDQUOT, DataFault::DiskFull},
        {platform::Err::PathFileAccess, EFBIG, DataFault::SizeLimit},
        {platform::Err::PathFileAccess, EISDIR, DataFault::Folder},
        {platform::Err::LearnersFileNotAFile, 0, DataFault::NotAFile},
        {platform::Err::LearnersFileOfAnotherAccount, 0, DataFault::OthersFile},
        {platform::Err::PathFileAccess, EACCES, DataFault::NotWritable},
        {platform::Err::PathFileAccess, 0, DataFault::NotWritable},
        {platform::Err::NotRecognisedDatabase, 0, DataFault::Damaged},
        {platform::Err::NewerLearnersFile, 0, DataFault::Newer},
        {platform::Err::EngineFileInTheWay, 0, DataFault::InTheWay},
        {platform::Err::LearnersFileInWriteAheadMode, 0, DataFault::WriteAhead},
        {platform::Err::LearnersFileOfALaterEngine, 0, DataFault::LaterEngine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FaultOf(AppError(c.number, "DataStore", "x", c.systemError)), c.expected)
            << "error " << c.number << ", errno " << c.systemError;
    }
}

// A write of a file of the program's that the system refuses is told by the cause its error reports: a size
// limit as the limit and a read-only disk as such, never as a full disk; a cause the learner cannot act on by the
// system's own text.
TEST(DataFault, AFailedWriteIsToldByItsCause) {
    const QString file = "the file '/home/learner/Documents/List.pdf'";
    const struct {
        long error;
        DataFault fault;
        QString says;
    } cases[] = {
        {ENOSPC, DataFault::DiskFull, " could not be written: " + platform::DiskFullWords()},
        {EDQUOT, DataFault::DiskFull, " could not be written: " + platform::DiskFullWords()},
        {EFBIG, DataFault::SizeLimit, " could not be written whole: " + platform::SizeLimitWords()},
        {EROFS, DataFault::NotWritable, " cannot be written: " + platform::NotWritableWords()},
        {EACCES, DataFault::NotWritable, " cannot be written: " + platform::NotWritableWords()},
        {EPERM, DataFault::NotWritable, " cannot be written: " + platform::NotWritableWords()},
        {EIO, DataFault::Other, " could not be written (" + qt_error_string(EIO) + ")."},
        {0, DataFault::Other, " could not be written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::FaultOfSystemError(c.error), c.fault);
        const QString told = platform::WriteFailedWords(file, "/home/learner/Documents/List.pdf", c.error);
        EXPECT_EQ(told, file + c.says);
        EXPECT_EQ(told.contains("full"), c.fault == DataFault::DiskFull) << told.toStdString();
    }
}

// Every kind of the program's list has words of its own.
TEST(DataFault, TheLearnersWordsNameTheFileAndWhatToDoAndNeverTheEngine) {
    const QString path = "/home/learner/.local/share/Kelmor/TolvaneDemo/learners.sqlite";
    const struct {
        DataFault fault;
        QString says;
    } cases[] = {
        {DataFault::InUse, "in use by another program"},
        {DataFault::DiskFull, "is full"},
        {DataFault::SizeLimit, "a limit on the size of the files Tolvane may write is set (ulimit -f)"},
        {DataFault::NotWritable, "cannot be written"},
        {DataFault::Damaged, "is damaged"},
        {DataFault::Newer, "newer version of Tolvane"},
        {DataFault::Other, "could not be used"},
        {DataFault::InTheWay, "beside it lies '" + path + "-wal', which Tolvane did not write"},
        {DataFault::WriteAhead, "sqlite3 '" + path + "' 'PRAGMA journal_mode=DELETE'"},
        {DataFault::LaterEngine, "Start a newer version of Tolvane, or put back a copy of the file you kept."},
        {DataFault::Folder, "stands a folder"},
        {DataFault::NotAFile, "stands something that is not a file"},
        {DataFault::OthersFile, "'" + path + "-wal', a file of another account's, which Tolvane does not write"},
    };
    QStringList told;
    for (const DataFault kind : platform::DataFaults()) {
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [kind](const auto& c) { return c.fault == kind; }))
            << "no words for the kind " << int(kind);
    }
    for (const auto& c : cases) {
        const QString message = platform::LearnersFileMessage(c.fault, path, path + "-wal");
        EXPECT_TRUE(message.contains(path)) << qPrintable(message);
        EXPECT_TRUE(message.contains(c.says)) << qPrintable(message);
        EXPECT_EQ(message.contains("move the file to another folder"), c.fault == DataFault::Damaged)
            << qPrintable(message);
        EXPECT_FALSE(message.contains("SELECT") || message.contains("INSERT") || message.contains("SQL") ||
                     message.contains("new, empty one") != (c.fault == DataFault::Damaged))
            << qPrintable(message);
        EXPECT_FALSE(told.contains(message)) << "told as another kind: " << qPrintable(message);
        told << message;
    }
}

TEST(DataFault, TheDataLayerKeepsTheEnginesCodeOfAFailure) {
    const QString folder = testsupport::MakeTempDir("data-fault");
    const QString path = folder + "/readonly.sqlite";
    Database::Open(path, Database::Mode::ReadWriteCreate)->Execute("CREATE TABLE T (A INTEGER)");
    auto readOnly = Database::Open(path, Database::Mode::ReadOnly);
    try {
        readOnly->Execute("INSERT INTO T VALUES (1)");
        FAIL() << "a write through a read-only connection went through";
    } catch (const AppError& e) {
        EXPECT_EQ(platform::FaultOf(e), DataFault::NotWritable) << qPrintable(e.Description());
    }

    QFile damaged(folder + "/damaged.sqlite");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    try {
        Database::Open(damaged.fileName(), Database::Mode::ReadWrite);
        FAIL() << "a file of no database opened";
    } catch (const AppError& e) {
        EXPECT_EQ(platform::FaultOf(e), DataFault::Damaged) << qPrintable(e.Description());
    }
}

// A failure of a statement is told of the data file that failed, whichever file the connection opened first:
// the program's content file, which it only reads, is to be installed again; the learner data file attached
// beside it keeps its own words. Each file is damaged on disk after it was opened, as a failing disk may,
// held by another program, or its writes refused by the system (a file locked against changes, a disk that
// may only be read, a file the account may not write), which the engine meets only as the transaction
// commits. A failure of no file's (an unknown table) has no words of its own.
TEST(DataFault, AFailureIsToldByTheFileThatFailed) {
    const int usualWait = Database::SetBusyWaitMs(0);
    const auto restore = qScopeGuard([usualWait] { Database::SetBusyWaitMs(usualWait); });
    enum class Hurt { ContentPage, LearnersPage, LearnersHeld, LearnersRefused, Nothing };
    const struct {
        const char* name;
        Hurt hurt;
        const char* sql;
        bool write;
        DataFault fault;
        bool content;
        int refusal = 0; // the system error a refused write meets
    } cases[] = {
        {"a damaged page of the content file read", Hurt::ContentPage, "SELECT * FROM Words", false, DataFault::Damaged,
         true},
        {"a damaged page of the learners' file read", Hurt::LearnersPage, "SELECT * FROM Notes", false,
         DataFault::Damaged, false},
        {"the learners' file written while another program holds it", Hurt::LearnersHeld,
         "INSERT INTO Notes (Text) VALUES ('new')", true, DataFault::InUse, false},
        {"the learners' file locked against changes", Hurt::LearnersRefused, "INSERT INTO Notes (Text) VALUES ('new')",
         true, DataFault::NotWritable, false, EPERM},
        {"the learners' file on a disk that may only be read", Hurt::LearnersRefused, "DELETE FROM Notes WHERE ID = 1",
         true, DataFault::NotWritable, false, EROFS},
        {"the learners' file that the account may not write", Hurt::LearnersRefused,
         "UPDATE Notes SET Text = 'new' WHERE ID = 2", true, DataFault::NotWritable, false, EACCES},
        {"a table no file has", Hurt::Nothing, "SELECT * FROM Missing", false, DataFault::Other, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::DataFiles files = testsupport::OpenDataFiles();
        const QString& content = files.content;
        const QString& learners = files.learners;
        Database* db = files.db.get();
        std::unique_ptr<testsupport::HeldFile> held;
        if (c.hurt == Hurt::ContentPage) {
            ASSERT_TRUE(testsupport::DamageLastPageOf(content, "Words"));
        }
        if (c.hurt == Hurt::LearnersPage) {
            ASSERT_TRUE(testsupport::DamageLastPageOf(learners, "Notes"));
        }
        if (c.hurt == Hurt::LearnersHeld) held = std::make_unique<testsupport::HeldFile>(learners);
        std::optional<testsupport::ScopedRefusedWrites> refused;
        if (c.hurt == Hurt::LearnersRefused) refused.emplace(learners, c.refusal);
        try {
            if (c.write) {
                db->Execute(c.sql);
            } else {
                db->OpenRecordset(c.sql);
            }
            ADD_FAILURE() << "the statement must fail";
        } catch (const AppError& e) {
            EXPECT_EQ(platform::FaultOf(e), c.fault);
            const QString file = c.content ? content : learners;
            const QString told = c.fault == DataFault::Other ? QString()
                                 : c.content                 ? platform::ContentFileMessage(c.fault, file)
                                                             : platform::LearnersFileMessage(c.fault, file);
            EXPECT_EQ(platform::DataFileMessage(e), told);
            // The program names its learner data file by the path it keeps; the content file keeps its own.
            const QString kept = "/home/learner/.local/share/Kelmor/TolvaneDemo/learners.sqlite";
            EXPECT_EQ(platform::DataFileMessage(e, kept), c.fault == DataFault::Other ? QString()
                                                          : c.content                 ? told
                                                                      : platform::LearnersFileMessage(c.fault, kept));
            EXPECT_FALSE(told.contains("SELECT") || told.contains("INSERT") || told.contains("malformed"));
        }
    }
}

// A file-size limit (`ulimit -f`) that a write crosses, whether the limit leaves the file a little room or
// none, is told as the limit it is, never as a full disk.
TEST(DataFault, AWriteCutShortByAFileSizeLimitIsToldAsTheLimit) {
    const QString folder = testsupport::MakeTempDir("size-limit");
    const QString path = folder + "/limited.sqlite";
    Database::Open(path, Database::Mode::ReadWriteCreate)->Execute("CREATE TABLE T (A BLOB)");
    const rlim_t size = rlim_t(QFileInfo(path).size());
    const struct {
        const char* name;
        rlim_t limit;
        int bytes;
    } cases[] = {
        {"the file grows past the limit, its journal fits", size + 100, 64 * 1024},
        {"no file may grow at all", 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = Database::Open(path, Database::Mode::ReadWrite);
        const testsupport::ScopedFileSizeLimit limit(c.limit);
        try {
            db->Execute("INSERT INTO T (A) VALUES (zeroblob(?))", {c.bytes});
            ADD_FAILURE() << "a write past the limit went through";
        } catch (const AppError& e) {
            EXPECT_EQ(platform::FaultOf(e), DataFault::SizeLimit) << qPrintable(e.Description());
        }
    }
}

// The content file's words follow the cause: only a damaged file is to be installed again; a full disk (the
// engine's temporary work for a large read) wants room, a file held by another program wants that program closed.
TEST(DataFault, TheContentFilesWordsFollowTheCause) {
    const QString file = "/opt/tolvane/db/tvdb.sqlite";
    const struct {
        DataFault fault;
        const char* said;
        bool installAgain;
    } cases[] = {
        {DataFault::Damaged, "is damaged", true},
        {DataFault::InUse, "in use by another program", false},
        {DataFault::DiskFull, "the disk is full", false},
        {DataFault::SizeLimit, "ulimit -f", false},
    };
    for (const auto& c : cases) {
        const QString told = platform::ContentFileMessage(c.fault, file);
        SCOPED_TRACE(told.toStdString());
        EXPECT_TRUE(told.contains(file));
        EXPECT_TRUE(told.contains(c.said));
        EXPECT_EQ(told.contains("Installing Tolvane again"), c.installAgain);
    }
}

} // namespace
