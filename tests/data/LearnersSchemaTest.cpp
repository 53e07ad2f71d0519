// Checks the learners' file script: it runs at every start on a new or an existing file, so it must keep
// what is there, and its tables must not be shadowed by tables of the content file.
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;

namespace {

// Reads the script from the source tree again on each call, and EXPECT_TRUE marks a failed open
// without stopping the test.
QString LearnersScript() {
    QFile file(testsupport::SourceDir() + "/data/db/learners.sql");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

class LearnersSchema : public ::testing::Test {
protected:
    // Each test gets its own file in a new temp dir, created through ReadWriteCreate and set up by
    // one run of the script, so any test that runs the script again exercises the run on an
    // existing file.
    void SetUp() override {
        path_ = testsupport::MakeTempDir("learners") + "/learners.sqlite";
        db_ = Database::Open(path_, Database::Mode::ReadWriteCreate);
        db_->ExecuteScript(LearnersScript());
    }

    QString path_;
    std::unique_ptr<Database> db_;
};

// The second run must not add another default row: the count stays at 1, the password stays "none"
// and DicoPref stays null.
TEST_F(LearnersSchema, RunningTheScriptTwiceLeavesOneDefaultUserWithoutPassword) {
    db_->ExecuteScript(LearnersScript());
    auto users = db_->OpenRecordset("SELECT * FROM Users");
    ASSERT_EQ(users.RecordCount(), 1);
    EXPECT_EQ(users.Fields("Username").ToString(), "DefaultUser");
    EXPECT_EQ(users.Fields("Password").ToString(), "none");
    EXPECT_TRUE(users.Fields("DicoPref").IsNull());
}

TEST_F(LearnersSchema, RunningTheScriptAgainKeepsAccountsAndResults) {
    // The default user's Password and DicoPref, a second user and one result row are all changed
    // before the rerun, so a script that drops and recreates tables or resets the default user
    // would fail the checks below.
    db_->Execute("UPDATE Users SET Password = ?, DicoPref = ? WHERE Username = 'DefaultUser'", {"-26824", "FRENCH"});
    db_->Execute("INSERT INTO Users (Username, Password, FirstName, LastName) VALUES (?, ?, ?, ?)",
                 {"anna", "none", "Anna", "Berg"});
    db_->Execute("INSERT INTO ExamResults (Username, ExamNr, Paper1Result) VALUES (?, ?, ?)", {"Anna Berg", 1, 17});

    db_->ExecuteScript(LearnersScript());

    auto defaultUser = db_->OpenRecordset("SELECT * FROM Users WHERE Username = 'DefaultUser'");
    EXPECT_EQ(defaultUser.Fields("Password").ToString(), "-26824");
    EXPECT_EQ(defaultUser.Fields("DicoPref").ToString(), "FRENCH");
    EXPECT_EQ(db_->OpenRecordset("SELECT * FROM Users").RecordCount(), 2);
    EXPECT_EQ(db_->OpenRecordset("SELECT * FROM ExamResults WHERE Paper1Result = 17").RecordCount(), 1);
}

// The insert of "defaultuser" must fail against the stored "DefaultUser" and the upper-case lookup
// must find it, so Username compares without case; the lower-cased copy of the mixed-case password
// finds no row, so Password compares by exact case.
TEST_F(LearnersSchema, UserNamesMatchInAnyCaseAndPasswordsOnlyExactly) {
    EXPECT_THROW(db_->Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"defaultuser", "none"}),
                 AppError);
    EXPECT_EQ(db_->OpenRecordset("SELECT * FROM Users WHERE Username = ?", {"DEFAULTUSER"}).RecordCount(), 1);

    const QString stored = "$argon2id$v=19$m=65536,t=2,p=1$AbCdEf$GhIjKl";
    db_->Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"ben", stored});
    EXPECT_EQ(db_->OpenRecordset("SELECT * FROM Users WHERE Password = ?", {stored}).RecordCount(), 1);
    EXPECT_EQ(db_->OpenRecordset("SELECT * FROM Users WHERE Password = ?", {stored.toLower()}).RecordCount(), 0);
}

TEST_F(LearnersSchema, ANewExamResultGetsANumberAboveZeroAndUnsetFlags) {
    // The result model keeps ID 0 for "no row yet", so a stored row never has it.
    db_->Execute("INSERT INTO ExamResults (Username, ExamNr) VALUES (?, ?)", {"No username found", 2});
    auto row = db_->OpenRecordset("SELECT * FROM ExamResults");
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_GT(row.Fields("ID").ToLongLong(), 0);
    // The two Done flags must come back as 0 on insert, while the paper result and the exam date
    // stay null until set.
    EXPECT_EQ(row.Fields("IsPaper2Done").ToInt(), 0);
    EXPECT_EQ(row.Fields("IsPaper5Done").ToInt(), 0);
    EXPECT_TRUE(row.Fields("Paper1Result").IsNull());
    EXPECT_TRUE(row.Fields("ExamDate").IsNull());
}

TEST_F(LearnersSchema, NoLearnersTableIsShadowedByTheContentFile) {
    // The learners' file is attached to the content connection; a content table of the same name would
    // hide it from every unqualified statement.
    auto content = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    auto tables = db_->OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'table'");
    // Without this guard an empty table list would let the loop pass without checking anything.
    ASSERT_GT(tables.RecordCount(), 0);
    for (; !tables.IsEOF(); tables.MoveNext()) {
        const QString name = tables.Fields("name").ToString();
        // NOCASE is used because SQLite matches table names without regard to case, so a content
        // table whose name differs only in case would still shadow one here.
        EXPECT_EQ(
            content->OpenRecordset("SELECT * FROM sqlite_master WHERE name = ? COLLATE NOCASE", {name}).RecordCount(),
            0)
            << name.toStdString();
    }
}

} // namespace
