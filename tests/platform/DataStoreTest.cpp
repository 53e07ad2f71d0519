#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AppError.h"
#include "platform/DataStore.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;
using platform::OpenDataStore;

namespace {

const char* kContentSql = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Caption TEXT);"
                          "INSERT INTO Menu VALUES (1, '0', 'Start');";

struct Store {
    QString content = testsupport::MakeFixtureFile(kContentSql, "content");
    QString learners = testsupport::MakeTempDir("learners") + "/Kelmor/TolvaneDemo/learners.sqlite";
};

TEST(DataStore, FirstOpenCreatesTheLearnersFileWithTheDefaultUser) {
    Store s;
    auto db = OpenDataStore(s.content, s.learners);
    EXPECT_TRUE(QFileInfo::exists(s.learners));
    auto users = db->OpenRecordset("SELECT * FROM Users");
    ASSERT_EQ(users.RecordCount(), 1);
    EXPECT_EQ(users.Fields("Username").ToString(), "DefaultUser");
    EXPECT_EQ(users.Fields("Password").ToString(), "none");
    // Content and learner tables answer on the same connection by their plain names.
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Menu").RecordCount(), 1);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM ExamResults").RecordCount(), 0);
}

TEST(DataStore, LearnerRowsSurviveARestartAndContentStaysReadOnly) {
    Store s;
    {
        auto db = OpenDataStore(s.content, s.learners);
        EXPECT_EQ(db->Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"Zoë O'Neil; x", "none"}), 1);
        EXPECT_THROW(db->Execute("DELETE FROM Menu"), AppError);
    }
    auto db = OpenDataStore(s.content, s.learners);
    auto rs = db->OpenRecordset("SELECT * FROM Users WHERE Username = ?", {"ZOë o'neil; X"});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Users WHERE Username = 'DefaultUser'").RecordCount(), 1);
}

TEST(DataStore, MissingContentFileIsAnErrorAndNothingIsCreated) {
    Store s;
    const QString missing = testsupport::MakeTempDir("nocontent") + "/db/tvdb.sqlite";
    EXPECT_THROW(OpenDataStore(missing, s.learners), AppError);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DataStore, LearnersFolderThatCannotBeMadeIsAClearError) {
    Store s;
    // A plain file where the folder should be: no one, root included, can create the folder.
    const QString blocker = testsupport::MakeTempDir("blocked") + "/Kelmor";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        OpenDataStore(s.content, blocker + "/TolvaneDemo/learners.sqlite");
        FAIL() << "a folder that cannot be made must be reported";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.Description().contains(blocker)) << e.Description().toStdString();
    }
}

TEST(DataStore, UnwritableLearnersFolderIsAClearError) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write into any folder, so the refusal cannot be provoked";
    Store s;
    const QString locked = testsupport::MakeTempDir("locked");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    try {
        OpenDataStore(s.content, locked + "/learners.sqlite");
        FAIL() << "an unwritable folder must be reported";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.Description().contains("learners.sqlite")) << e.Description().toStdString();
    }
}

TEST(DataStore, LearnersPathThatIsAFolderIsAClearError) {
    Store s;
    const QString folder = testsupport::MakeTempDir("isfolder");
    EXPECT_THROW(OpenDataStore(s.content, folder), AppError);
}

// A writer killed between two commits must leave a file that opens, passes the integrity check and
// holds every committed row.
TEST(DataStore, AProcessKilledWhileWritingLeavesTheFileConsistent) {
    Store s;
    OpenDataStore(s.content, s.learners);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            auto db = OpenDataStore(s.content, s.learners);
            for (int i = 0;; ++i) {
                db->Execute("INSERT INTO ExamResults (Username, ExamNr) VALUES (?, ?)", {"writer", i});
                if (i == 20) {
                    const char go = 1;
                    if (write(ready[1], &go, 1) != 1) _exit(3);
                }
            }
        } catch (...) {
            _exit(2);
        }
    }
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto db = OpenDataStore(s.content, s.learners);
    EXPECT_EQ(db->OpenRecordset("PRAGMA learners.integrity_check").Fields(0).ToString(), "ok");
    auto rs = db->OpenRecordset("SELECT count(*) AS n, max(ExamNr) AS top FROM ExamResults");
    EXPECT_GE(rs.Fields("n").ToInt(), 21);
    EXPECT_EQ(rs.Fields("n").ToInt(), rs.Fields("top").ToInt() + 1);
    // And it takes new writes.
    EXPECT_EQ(db->Execute("INSERT INTO ExamResults (Username) VALUES (?)", {"after"}), 1);
}

} // namespace
