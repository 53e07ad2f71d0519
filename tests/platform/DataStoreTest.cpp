#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/DataStore.h"
#include "platform/LeafCells.h"
#include "platform/OlderLearnersFiles.h"
#include "support/FixtureDatabase.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedFullDisk.h"
#include "support/ScopedSyncRecorder.h"
#include "support/TestEnvironment.h"

using olderlearners::kClearingRule;
using olderlearners::kLayout1;
using olderlearners::kLayout2;
using olderlearners::kLayout3Rule;
using olderlearners::kLayout4Index;
using olderlearners::WriteLearnersFile;
using platform::AppError;
using platform::CheckContentTables;
using platform::ContentTables;
using platform::Database;
using platform::DataFault;
using platform::LearnersFileMessage;
using platform::OpenDataStore;
using testsupport::ScopedFullDisk;

namespace {

const char* kContentSql = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Caption TEXT);"
                          "INSERT INTO Menu VALUES (1, '0', 'Start');";

struct Store {
    QString content = testsupport::MakeFixtureFile(kContentSql, "content");
    QString learners = testsupport::MakeTempDir("learners") + "/Kelmor/TolvaneDemo/learners.sqlite";
};

// The permission bits of path.
mode_t Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        << qPrintable(path);
}

// A learners' file of a class of learners, as the program wrote it, with one page of its accounts' index
// damaged (the page's header overwritten), and without the reserved account: a start that wrote before it
// checked would add that account to the file.
QByteArray LearnersFileWithADamagedIndexPage() {
    Store s;
    OpenDataStore(s.content, s.learners);
    Database::Open(s.learners, Database::Mode::ReadWrite)
        ->ExecuteScript("DELETE FROM Users;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                        "INSERT INTO Users (Username, Password, FirstName, LastName) "
                        "SELECT printf('learner%04d', i), 'none', 'Learner', printf('Number %d', i) FROM n;");
    // The last page of the index: the reserved account's name sorts into its first page.
    if (!testsupport::DamageLastPageOf(s.learners, "sqlite_autoindex_Users_1")) return {};
    return Bytes(s.learners);
}

// Calls step(0), step(1), ... in a child process and kills it (SIGKILL) while it goes on stepping, once
// step(readyAfter) has returned.
void KillWhileStepping(int readyAfter, const std::function<void(int)>& step) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            for (int i = 0;; ++i) {
                step(i);
                if (i == readyAfter) {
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
}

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

// The learners' file a first start builds holds its accounts on the disk before it bears its name, and its
// name after that, each once: a start killed part way leaves the whole file under its name, or nothing.
TEST(DataStore, AFirstStartSyncsTheLearnersFileBeforeItIsNamedAndItsNameAfterEachOnce) {
    Store s;
    const testsupport::ScopedSyncRecorder syncs;
    platform::PrepareLearnersFile(s.content, s.learners);
    EXPECT_TRUE(syncs.SyncedBeforeNamed(s.learners));
    EXPECT_EQ(syncs.CountOf(s.learners, platform::Synced::FileData), 1);
    EXPECT_EQ(syncs.CountOf(QFileInfo(s.learners).absolutePath(), platform::Synced::FolderNames), 1);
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

// A learners' file of an older version keeps its results under full names only. Opening it keeps every
// row and gives each result to the one account of its full name; a name that several accounts share, or
// that no account has, gives the row no owner. Names match in any ASCII letter case, as the column
// compares, so two accounts whose names differ only so share their name. A later start changes nothing.
TEST(DataStore, ResultsOfAnOlderFileGoToTheOneAccountOfTheirFullName) {
    Store s;
    testsupport::MakeOlderLearnersFile(s.learners, R"sql(
INSERT INTO Users (Username, Password, FirstName, LastName) VALUES
  ('DefaultUser', 'none', NULL, NULL), ('carl', 'none', ' Carl ', 'Moe'), ('anna', 'none', 'Anna', 'Berg'),
  ('ann2', 'none', 'Anna', 'Berg'), ('mono', 'none', 'Prince', NULL), ('eva', 'none', 'Eva', 'Holm'),
  ('eva2', 'none', 'EVA', 'holm'), ('asa', 'none', 'Åsa', ' Öberg  '), ('asa2', 'none', 'åsa', 'öberg');
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result) VALUES
  (1, 'Carl Moe', 1, 11), (2, 'CARL MOE', 2, 12), (3, 'Anna Berg', 1, 13), (4, 'Prince', 1, 14),
  (5, '', 1, 15), (6, 'No username found', 1, 16), (7, 'Ola Lund', 1, 17), (8, NULL, 1, 18),
  (9, 'eva holm', 1, 19), (10, 'Åsa Öberg', 1, 20), (11, 'åsa öberg', 1, 21), (12, 'ÅSA ÖBERG', 1, 22),
  (13, 'Carl  Moe', 1, 23), (14, ' Carl Moe', 1, 24);
)sql");
    const QStringList expected{"1|carl|11",  "2|carl|12", "3||13",  "4|mono|14", "5|DefaultUser|15",
                               "6||16",      "7||17",     "8||18",  "9||19",     "10|asa|20",
                               "11|asa2|21", "12|asa|22", "13||23", "14||24"};
    for (int start = 1; start <= 2; ++start) {
        auto db = OpenDataStore(s.content, s.learners);
        QStringList rows;
        for (auto rs = db->OpenRecordset("SELECT * FROM ExamResults ORDER BY ID"); !rs.IsEOF(); rs.MoveNext()) {
            rows << QStringList{rs.Fields("ID").ToString(), rs.Fields("Account").ToString(),
                                rs.Fields("Paper1Result").ToString()}
                        .join("|");
        }
        EXPECT_EQ(rows, expected) << "start " << start;
        // Nor does a name that has become unique since.
        db->Execute("DELETE FROM Users WHERE Username = 'ann2'");
    }
}

// An earlier version cleared the results of a name when a new account took it. A file written then loses
// that rule when opened: results kept under a name (from before accounts were stored, or restored) stay
// when an account of that name is made.
TEST(DataStore, AFileOfAnEarlierVersionNoLongerClearsTheResultsOfANewAccount) {
    Store s;
    OpenDataStore(s.content, s.learners);
    {
        // That version did not number its layout, nor keep a paper's answers.
        auto old = Database::Open(s.learners, Database::Mode::ReadWrite);
        old->ExecuteScript(R"sql(
PRAGMA user_version = 0;
ALTER TABLE ExamResults DROP COLUMN Paper1Answers;
ALTER TABLE ExamResults DROP COLUMN Paper3Answers;
ALTER TABLE ExamResults DROP COLUMN Paper4Answers;
CREATE TRIGGER NewAccountsStartWithoutResults AFTER INSERT ON Users
BEGIN
  DELETE FROM ExamResults WHERE Account = new.Username;
END;
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result, Account) VALUES (1, 'Eve Lind', 1, 12, 'eve');
)sql");
    }
    {
        auto db = OpenDataStore(s.content, s.learners);
        db->Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"eve", "none"});
        EXPECT_EQ(db->OpenRecordset("SELECT * FROM ExamResults WHERE Account = 'eve'").RecordCount(), 1);
    }
    auto file = Database::Open(s.learners, Database::Mode::ReadOnly);
    EXPECT_EQ(file->OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name = ?",
                                  {"NewAccountsStartWithoutResults"})
                  .RecordCount(),
              0);
}

int Layout(Database& db) { return db.OpenRecordset("PRAGMA user_version").Fields(0).ToInt(); }

// The names of the file's schema objects of one type ('trigger', 'index').
QStringList Named(Database& db, const QString& type) {
    QStringList names;
    for (auto rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = ? ORDER BY name", {type}); !rs.IsEOF();
         rs.MoveNext()) {
        names << rs.Fields(0).ToString();
    }
    return names;
}

// The columns of the file's table, in order.
QStringList Columns(Database& db, const QString& table) {
    QStringList names;
    for (auto rs = db.OpenRecordset("SELECT name FROM pragma_table_info(?)", {table}); !rs.IsEOF(); rs.MoveNext())
        names << rs.Fields(0).ToString();
    return names;
}

// A file of each layout an earlier version wrote is brought up to today's layout step by step, whether its
// layout is numbered or told by its tables, and keeps its rows; a later start changes nothing. Its results
// keep their points without answers, and the answers of a paper sat from then on are kept beside its points.
TEST(DataStore, EachOlderLayoutIsBroughtUpToTodaysStepByStep) {
    const struct {
        const char* name;
        QString sql;
        int numbered; // 0: written before layouts were numbered
    } cases[] = {
        {"layout 1, unnumbered", kLayout1, 0},
        {"layout 1, numbered", kLayout1, 1},
        {"layout 2, unnumbered", kLayout2, 0},
        {"layout 2 with the rule that cleared new accounts' results", QString(kLayout2) + kLayout3Rule + kClearingRule,
         0},
        {"layout 2, numbered", kLayout2, 2},
        {"layout 3, numbered", QString(kLayout2) + kLayout3Rule, 3},
        {"layout 4, numbered", QString(kLayout2) + kLayout3Rule + kLayout4Index, 4},
    };
    Store fresh;
    OpenDataStore(fresh.content, fresh.learners);
    auto today = Database::Open(fresh.learners, Database::Mode::ReadOnly);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        WriteLearnersFile(s.learners, c.sql, c.numbered);
        for (int start = 1; start <= 2; ++start) {
            auto db = OpenDataStore(s.content, s.learners);
            EXPECT_EQ(db->OpenRecordset("SELECT Account || '|' || Paper1Result FROM ExamResults").Fields(0).ToString(),
                      "eve|12");
        }
        auto file = Database::Open(s.learners, Database::Mode::ReadWrite);
        EXPECT_EQ(Layout(*file), Layout(*today));
        EXPECT_EQ(Named(*file, "trigger"), Named(*today, "trigger"));
        EXPECT_EQ(Named(*file, "index"), Named(*today, "index"));
        EXPECT_EQ(Columns(*file, "ExamResults"), Columns(*today, "ExamResults"));
        EXPECT_EQ(file->OpenRecordset("SELECT coalesce(Paper1Answers, Paper3Answers, Paper4Answers) FROM ExamResults")
                      .Fields(0)
                      .IsNull(),
                  true);
        EXPECT_EQ(
            file->Execute("UPDATE ExamResults SET Paper3Result = 2, Paper3Answers = ? WHERE Account = 'eve'", {"[]"}),
            1);
        // The account's results go with it.
        file->Execute("DELETE FROM Users WHERE Username = 'eve'");
        EXPECT_EQ(file->OpenRecordset("SELECT * FROM ExamResults").RecordCount(), 0);
    }
}

// The learners' folder holds the learners' file alone: no journal or other file left beside it.
QStringList FilesBeside(const Store& s) {
    return QDir(QFileInfo(s.learners).absolutePath()).entryList(QDir::Files | QDir::Hidden);
}

// Every file in the learners' folder, by name, with its bytes.
QMap<QString, QByteArray> FolderBytes(const Store& s) {
    QMap<QString, QByteArray> files;
    for (const QString& name : FilesBeside(s))
        files.insert(name, Bytes(QFileInfo(s.learners).absolutePath() + "/" + name));
    return files;
}

// Opening the data with the learners' file of s is refused, told as the fault `told` (damaged unless said), and
// the file and whatever lies beside it are left byte for byte as they were: nothing is made, changed or removed there,
// no journal left.
void ExpectRefusedAsItWas(const Store& s, DataFault told = DataFault::Damaged) {
    const QMap<QString, QByteArray> before = FolderBytes(s);
    try {
        OpenDataStore(s.content, s.learners);
        ADD_FAILURE() << "the learners' file must be refused";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Description(), LearnersFileMessage(told, s.learners));
    }
    EXPECT_EQ(FolderBytes(s), before);
}

// Makes the index `index` of the file at path lack the entries of the rows `where` picks from its table, as
// damage may leave it: the table keeps the rows and the file's pages are sound (quick_check finds nothing),
// but a search through the index misses them. An index of the same definition is built over a copy of the
// table without those rows, the two indexes trade their pages, and the copy goes.
void LoseIndexEntries(const QString& path, const QString& index, const QString& where) {
    {
        auto db = Database::Open(path, Database::Mode::ReadWrite);
        auto named = db->OpenRecordset("SELECT tbl_name, sql FROM sqlite_master WHERE name = ?", {index});
        const QString table = named.Fields(0).ToString();
        const QString indexSql = named.Fields(1).ToString(); // "" for the index of a table's key
        const QString tableSql = db->OpenRecordset("SELECT sql FROM sqlite_master WHERE name = ?", {table})
                                     .Fields(0)
                                     .ToString()
                                     .replace("CREATE TABLE " + table, "CREATE TABLE Copy");
        const QString columns = db->OpenRecordset("SELECT group_concat(name, ', ') FROM pragma_table_info(?)", {table})
                                    .Fields(0)
                                    .ToString();
        const QString copyIndex = indexSql.isEmpty() ? "sqlite_autoindex_Copy_1" : index + "Copy";
        db->ExecuteScript(tableSql + ";" +
                          QString(indexSql).replace(index, copyIndex).replace(" ON " + table, " ON Copy") +
                          ";INSERT INTO Copy (rowid, " + columns + ") SELECT rowid, " + columns + " FROM " + table +
                          " WHERE NOT (" + where + ");");
        const int root =
            db->OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = ?", {index}).Fields(0).ToInt();
        const int copyRoot =
            db->OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = ?", {copyIndex}).Fields(0).ToInt();
        db->ExecuteScript("PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_master SET rootpage = CASE name WHEN '" +
                          index + "' THEN " + QString::number(copyRoot) + " ELSE " + QString::number(root) +
                          " END WHERE name IN ('" + index + "', '" + copyIndex + "');");
    }
    // A connection of its own reads the traded pages.
    Database::Open(path, Database::Mode::ReadWrite)->Execute("DROP TABLE Copy");
    auto db = Database::Open(path, Database::Mode::ReadOnly);
    ASSERT_EQ(db->OpenRecordset("PRAGMA quick_check").Fields(0).ToString(), "ok");
    ASSERT_NE(db->OpenRecordset("PRAGMA integrity_check").Fields(0).ToString(), "ok");
}

// A learners' file of today's layout with accounts and results: DefaultUser, ann, bob and eve; two results of
// ann's, one of bob's.
const char* const kAccountsAndResults = R"sql(
INSERT INTO Users (Username, Password, FirstName) VALUES ('ann', 'none', 'Ann'), ('bob', 'none', 'Bob'),
  ('eve', 'none', 'Eve');
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result, Account) VALUES (1, 'Ann', 1, 11, 'ann'),
  (2, 'Bob', 1, 12, 'bob'), (3, 'Ann', 2, 13, 'ann');
)sql";

// A file the program cannot bring up to today's layout is refused as a whole, byte for byte as it was, and
// nothing is left beside it: no step of the way is kept, whichever step the file refuses (the first, a later
// one, today's schema, or the reading of today's columns).
TEST(DataStore, AFileThatRefusesAnyStepIsRefusedAsItWas) {
    const char* const kFailingRule = R"sql(
CREATE TRIGGER Kept BEFORE %1 BEGIN SELECT RAISE(ABORT, 'not changed here'); END;
)sql";
    const struct {
        const char* name;
        QString sql;
        int numbered;
        const char* loseFromIndex = nullptr; // the index of the key of Users loses the accounts this picks
    } cases[] = {
        {"accounts and results with only some of their columns, made by hand",
         "CREATE TABLE Users (Username, FirstName, LastName); CREATE TABLE ExamResults (ID, Username);"
         "INSERT INTO Users VALUES ('ann', 'Ann', 'Lind'); INSERT INTO ExamResults VALUES (1, 'Ann Lind');",
         0},
        {"accounts without passwords, layout 2",
         "CREATE TABLE Users (Username TEXT PRIMARY KEY COLLATE NOCASE, FirstName TEXT, LastName TEXT, DicoPref TEXT);"
         "CREATE TABLE ExamResults (ID INTEGER PRIMARY KEY, Username TEXT, ExamNr INTEGER, ExamDate TEXT,"
         " Paper1Result INTEGER, IsPaper2Done INTEGER, Paper3Result INTEGER, Paper4Result INTEGER,"
         " IsPaper5Done INTEGER, Account TEXT);",
         2},
        {"results without their dates, layout 3", QString(kLayout2).replace("ExamDate TEXT,", "") + kLayout3Rule, 3},
        {"results without their accounts, numbered layout 2", kLayout1, 2},
        {"accounts that are a view of another program's", R"sql(
CREATE TABLE People (Username TEXT, Password TEXT, FirstName TEXT, LastName TEXT, DicoPref TEXT);
CREATE VIEW Users AS SELECT * FROM People;
CREATE TABLE ExamResults (ID INTEGER PRIMARY KEY, Username TEXT COLLATE NOCASE, ExamNr INTEGER, ExamDate TEXT,
                          Paper1Result INTEGER, IsPaper2Done INTEGER NOT NULL DEFAULT 0, Paper3Result INTEGER,
                          Paper4Result INTEGER, IsPaper5Done INTEGER NOT NULL DEFAULT 0);
)sql",
         0},
        {"tables of another program alone", "CREATE TABLE Items (Nr INTEGER); INSERT INTO Items VALUES (7);", 0},
        {"a rule that refuses the first step's change to results, layout 1",
         kLayout1 + QString(kFailingRule).arg("UPDATE ON ExamResults"), 1},
        {"a rule that refuses the reserved account, layout 2",
         kLayout2 + QString(kFailingRule).arg("INSERT ON Users") + "DELETE FROM Users WHERE Username = 'DefaultUser';",
         2},
        {"a rule that refuses the reserved account, layout 4",
         kLayout2 + QString(kLayout3Rule) + kLayout4Index + QString(kFailingRule).arg("INSERT ON Users") +
             "DELETE FROM Users WHERE Username = 'DefaultUser';",
         4},
        {"an index that lacks an account, and results without their dates",
         QString(kLayout2).replace("ExamDate TEXT,", "") + kLayout3Rule, 3, "Username = 'eve'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        WriteLearnersFile(s.learners, c.sql, c.numbered);
        if (c.loseFromIndex) LoseIndexEntries(s.learners, "sqlite_autoindex_Users_1", c.loseFromIndex);
        ExpectRefusedAsItWas(s);
    }
}

// The offset in the file at path of the first leaf page of the tree (a table or an index) named tree.
qint64 LeafPageAt(const QString& path, const QString& tree) {
    auto db = Database::Open(path, Database::Mode::ReadOnly);
    const int page =
        db->OpenRecordset("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path LIMIT 1",
                          {tree})
            .Fields(0)
            .ToInt();
    return qint64(page - 1) * db->OpenRecordset("PRAGMA page_size").Fields(0).ToInt();
}

// Writes byte at offset into the file at path.
void SetByte(const QString& path, qint64 offset, char byte) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(&byte, 1) == 1) << offset;
}

// The key of bob in the index of account names changed by one bit, as a bad disk block may leave it: the
// index's pages are sound and hold as many entries as the table rows (quick_check finds nothing), but bob is
// no longer found by his name.
void FlipBobsKeyInTheIndex(const QString& path) {
    const qint64 page = LeafPageAt(path, "sqlite_autoindex_Users_1");
    const qint64 key = Bytes(path).indexOf("bob", page);
    ASSERT_GT(key, page);
    SetByte(path, key + 1, 'o' ^ 1);
    ASSERT_EQ(Database::Open(path, Database::Mode::ReadOnly)->OpenRecordset("PRAGMA quick_check").Fields(0).ToString(),
              "ok");
}

// The first entry of the index of results' accounts made unreadable (the length of its record's header
// changed): the pages are sound, but every read through that entry fails as malformed.
void MalformFirstResultInTheIndex(const QString& path) {
    const qint64 page = LeafPageAt(path, "ExamResultsByAccount");
    const QByteArray bytes = Bytes(path);
    const qint64 cell = page + (quint8(bytes.at(page + 8)) << 8 | quint8(bytes.at(page + 9)));
    SetByte(path, cell + 1, '\x7f');
    ASSERT_EQ(Database::Open(path, Database::Mode::ReadOnly)->OpenRecordset("PRAGMA quick_check").Fields(0).ToString(),
              "ok");
}

// The record of bob's row in the accounts' table says its header is 0 bytes long instead of 6, as one bad byte
// may leave it: the row reads as holding nothing, and the engine's full check finds only that the index of
// names holds a row the table no longer names. The index is then the one place that still holds bob's name.
void ClearBobsRecordHeaderLength(const QString& path) {
    const long long bob = Database::Open(path, Database::Mode::ReadOnly)
                              ->OpenRecordset("SELECT rowid FROM Users WHERE Username = 'bob'")
                              .Fields(0)
                              .ToLongLong();
    for (const leafcells::Cell& cell : leafcells::TableCells(path, "Users")) {
        if (cell.rowid != bob) continue;
        ASSERT_EQ(Bytes(path).at(cell.recordHeader), 6);
        SetByte(path, cell.recordHeader, 0);
        return;
    }
    ADD_FAILURE() << "bob's row was not found";
}

// An index whose entries differ from its table's rows (entries lacking, a key changed, an entry that cannot
// be read, a row whose header was damaged so that the index alone still names it) refuses the file as
// damaged, byte for byte as it was with whatever lies beside it: such a difference is as often the mark of a
// damaged row as of a damaged index, and an index built again from the table would lose the names the index
// alone still holds. So does a file whose table holds what its index no longer lets be (an account made
// twice while the index lacked the first).
TEST(DataStore, AFileWhoseIndexDiffersFromItsTableIsRefusedAsItWas) {
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
        const char* afterwards; // written through the damaged index before the file is opened again
    } cases[] = {
        {"an account lacking from the index of names",
         [](const QString& path) { LoseIndexEntries(path, "sqlite_autoindex_Users_1", "Username = 'bob'"); }, ""},
        {"the reserved account lacking from the index of names",
         [](const QString& path) { LoseIndexEntries(path, "sqlite_autoindex_Users_1", "Username = 'DefaultUser'"); },
         ""},
        {"results lacking from the index of accounts",
         [](const QString& path) { LoseIndexEntries(path, "ExamResultsByAccount", "Account = 'ann'"); }, ""},
        {"an account's key changed in the index of names", FlipBobsKeyInTheIndex, ""},
        {"an entry of the index of results' accounts that cannot be read", MalformFirstResultInTheIndex, ""},
        {"an account's row whose record header says it is empty", ClearBobsRecordHeaderLength, ""},
        {"an account made twice while the index lacked it",
         [](const QString& path) { LoseIndexEntries(path, "sqlite_autoindex_Users_1", "Username = 'bob'"); },
         "INSERT INTO Users (Username, Password) VALUES ('BOB', 'none')"},
        {"an account made twice while its key was changed in the index", FlipBobsKeyInTheIndex,
         "INSERT INTO Users (Username, Password) VALUES ('BOB', 'none')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        OpenDataStore(s.content, s.learners)->ExecuteScript(kAccountsAndResults);
        c.damage(s.learners);
        if (*c.afterwards) Database::Open(s.learners, Database::Mode::ReadWrite)->Execute(c.afterwards);
        ExpectRefusedAsItWas(s);
    }
}

// A learners' file as another program may keep it, which the program cannot hold or which opening alone
// would change: it is refused before anything is written to it, byte for byte as it was with whatever lies
// beside it. A file whose text is stored in UTF-16 cannot be attached beside the content file's UTF-8; a
// file in write-ahead mode, or with a write-ahead log beside it, would have its log copied in by the
// engine's first read.
TEST(DataStore, AFileTheProgramCannotHoldIsRefusedBeforeAnythingIsWritten) {
    // The file at path, made through the engine's own calls with the statements of setup, and with what a
    // program left beside it when it was killed while it held the file in write-ahead mode.
    const auto made = [](const QString& path, const char* setup, bool killedInWriteAheadMode) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString madeAt = killedInWriteAheadMode ? testsupport::MakeTempDir("wal") + "/other.sqlite" : path;
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(madeAt).constData(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, setup, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        if (killedInWriteAheadMode) {
            // Copied while the other program holds it: its last commits are in the log alone.
            ASSERT_TRUE(QFile::copy(madeAt, path));
            ASSERT_TRUE(QFile::copy(madeAt + "-wal", path + "-wal"));
        }
        sqlite3_close(other);
    };
    const QByteArray layout2 = QByteArray(kLayout2) + "PRAGMA user_version = 2;";
    const struct {
        const char* name;
        QByteArray setup;
        bool killedInWriteAheadMode;
        DataFault told;
    } cases[] = {
        {"a learners' file of layout 2 in UTF-16le", "PRAGMA encoding = 'UTF-16le';" + layout2, false,
         DataFault::Damaged},
        {"a learners' file of layout 2 in UTF-16be", "PRAGMA encoding = 'UTF-16be';" + layout2, false,
         DataFault::Damaged},
        {"another program's file with commits in its write-ahead log",
         "PRAGMA journal_mode = WAL; CREATE TABLE Items (Nr INTEGER); INSERT INTO Items VALUES (7);", true,
         DataFault::WriteAhead},
        {"a learners' file of layout 2 with commits in its write-ahead log",
         "PRAGMA journal_mode = WAL;" + layout2 + "INSERT INTO Users (Username) VALUES ('ann');", true,
         DataFault::WriteAhead},
        {"a learners' file of layout 2 in write-ahead mode", "PRAGMA journal_mode = WAL;" + layout2, false,
         DataFault::WriteAhead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        made(s.learners, c.setup.constData(), c.killedInWriteAheadMode);
        ExpectRefusedAsItWas(s, c.told);
        EXPECT_EQ(FilesBeside(s).size(), c.killedInWriteAheadMode ? 2 : 1) << FilesBeside(s).join(' ').toStdString();
    }
}

// The write-ahead log, and its index, of another program's file, copied while that program holds it.
QMap<QString, QByteArray> AnotherFilesWriteAheadLog() {
    const QString other = testsupport::MakeTempDir("other-wal") + "/other.sqlite";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE Items (Nr INTEGER); INSERT INTO Items VALUES (7);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QMap<QString, QByteArray> log{{"-wal", Bytes(other + "-wal")}, {"-shm", Bytes(other + "-shm")}};
    sqlite3_close(db);
    return log;
}

// Something the program did not write beside an intact learners' file, at a name the engine reads as part
// of it (a write-ahead log another program left, with or without its index, a folder there, a journal that
// is not the engine's): the learner is told which one lies there and to move it, never that the learners'
// file is damaged and is to be replaced, and everything is left as it was. Once it is moved, the file opens
// with its accounts.
TEST(DataStore, AStrangerBesideAnIntactFileIsNamedAndLeftAsItWas) {
    const QMap<QString, QByteArray> log = AnotherFilesWriteAheadLog();
    const struct {
        const char* name;
        const char* stranger;
        std::function<void(const QString& learners)> put;
    } cases[] = {
        {"another file's write-ahead log", "-wal",
         [&log](const QString& learners) { WriteWhole(learners + "-wal", log["-wal"]); }},
        {"another file's write-ahead log and its index", "-wal",
         [&log](const QString& learners) {
             WriteWhole(learners + "-wal", log["-wal"]);
             WriteWhole(learners + "-shm", log["-shm"]);
         }},
        {"an empty write-ahead log", "-wal", [](const QString& learners) { WriteWhole(learners + "-wal", {}); }},
        {"a folder at the write-ahead log's name", "-wal",
         [](const QString& learners) { ASSERT_TRUE(QDir().mkdir(learners + "-wal")); }},
        {"a file at the journal's name that is not a journal", "-journal",
         [](const QString& learners) { WriteWhole(learners + "-journal", "notes of another program"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        OpenDataStore(s.content, s.learners)->ExecuteScript(kAccountsAndResults);
        c.put(s.learners);
        const QString stranger = s.learners + c.stranger;
        const QMap<QString, QByteArray> before = FolderBytes(s);
        try {
            OpenDataStore(s.content, s.learners);
            ADD_FAILURE() << "the learners' file must not be opened with a stranger beside it";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Description(), LearnersFileMessage(DataFault::InTheWay, s.learners, stranger));
            EXPECT_TRUE(e.Description().contains("'" + stranger + "'")) << e.Description().toStdString();
        }
        EXPECT_EQ(FolderBytes(s), before);
        // The learner moves it away.
        ASSERT_TRUE(QFileInfo(stranger).isDir() ? QDir().rmdir(stranger) : QFile::remove(stranger));
        EXPECT_EQ(OpenDataStore(s.content, s.learners)
                      ->OpenRecordset("SELECT count(*) FROM Users WHERE Username IN ('ann', 'bob', 'eve')")
                      .Fields(0)
                      .ToInt(),
                  3);
    }
}

// A write-ahead log's index without its log is read by no one while the file is kept in rollback mode: the
// file opens, and the index is left as it was.
TEST(DataStore, AWriteAheadLogsIndexWithoutItsLogIsLeftAndTheFileOpens) {
    Store s;
    OpenDataStore(s.content, s.learners)->ExecuteScript(kAccountsAndResults);
    WriteWhole(s.learners + "-shm", AnotherFilesWriteAheadLog()["-shm"]);
    const QByteArray index = Bytes(s.learners + "-shm");
    EXPECT_EQ(OpenDataStore(s.content, s.learners)->OpenRecordset("SELECT count(*) FROM Users").Fields(0).ToInt(), 4);
    EXPECT_EQ(Bytes(s.learners + "-shm"), index);
}

// A header whose format versions for writing or reading (bytes 18 and 19) are beyond what the engine knows
// (1 and 2): made by a later engine. The engine would only read such a file and refuse every write as if the
// file were not the account's to change; it is told as a file of a later engine (a newer Tolvane or a copy kept
// before opens it), never as damaged to be replaced by a new one, and left as it was.
TEST(DataStore, AFileThatAsksForALaterEngineIsToldSoAndLeftAsItWas) {
    const struct {
        qint64 at;
        char version;
    } cases[] = {{18, 3}, {18, '\x7f'}, {18, '\xff'}, {19, 3}, {19, '\xff'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.at << " = " << int(quint8(c.version)));
        Store s;
        OpenDataStore(s.content, s.learners)->ExecuteScript(kAccountsAndResults);
        SetByte(s.learners, c.at, c.version);
        ExpectRefusedAsItWas(s, DataFault::LaterEngine);
    }
}

// A whole learners' file that a database tool put in write-ahead mode (its header's format versions 2, as
// "PRAGMA journal_mode=WAL" leaves them): told as such, with the way back, never as damaged to be replaced by a
// new, empty one. The way told brings it back whole.
TEST(DataStore, AWholeFileInWriteAheadModeIsToldHowToTurnItBackAndThatWorks) {
    Store s;
    OpenDataStore(s.content, s.learners)->ExecuteScript(kAccountsAndResults);
    const auto tool = [&s](const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(s.learners).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    tool("PRAGMA journal_mode=WAL");
    ASSERT_EQ(Bytes(s.learners).mid(18, 2), QByteArray("\x02\x02", 2));
    ExpectRefusedAsItWas(s, DataFault::WriteAhead);
    const QString told = LearnersFileMessage(DataFault::WriteAhead, s.learners);
    EXPECT_TRUE(told.contains("write-ahead mode")) << told.toStdString();
    EXPECT_FALSE(told.contains("new, empty one")) << told.toStdString();
    ASSERT_TRUE(told.contains("sqlite3 '" + s.learners + "' 'PRAGMA journal_mode=DELETE'")) << told.toStdString();

    tool("PRAGMA journal_mode=DELETE");
    EXPECT_EQ(OpenDataStore(s.content, s.learners)->OpenRecordset("SELECT count(*) FROM Users").Fields(0).ToInt(), 4);
}

// A file of a later version may hold what this version would not keep: it is refused, named, and left as
// it was.
TEST(DataStore, AFileOfANewerVersionIsRefusedAndLeftAsItWas) {
    Store s;
    OpenDataStore(s.content, s.learners);
    int today = 0;
    {
        auto db = Database::Open(s.learners, Database::Mode::ReadWrite);
        today = Layout(*db);
        db->ExecuteScript("PRAGMA user_version = " + QString::number(today + 1) + ";");
    }
    const QByteArray before = Bytes(s.learners);
    try {
        OpenDataStore(s.content, s.learners);
        ADD_FAILURE() << "a newer file must be refused";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), platform::Err::NewerLearnersFile);
        EXPECT_EQ(e.Description(), LearnersFileMessage(DataFault::Newer, s.learners));
    }
    EXPECT_EQ(Bytes(s.learners), before);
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
    Store s;
    // A folder that exists and that the system lets no one write into, root included: permission bits
    // would not stop root.
    const QString locked = QStringLiteral("/proc/self");
    ASSERT_TRUE(QFileInfo(locked).isDir());
    try {
        OpenDataStore(s.content, locked + "/learners.sqlite");
        FAIL() << "an unwritable folder must be reported";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Description(), LearnersFileMessage(DataFault::NotWritable, "/proc/self/learners.sqlite"));
    }
}

TEST(DataStore, LearnersPathThatIsAFolderIsAClearError) {
    Store s;
    const QString folder = testsupport::MakeTempDir("isfolder");
    EXPECT_THROW(OpenDataStore(s.content, folder), AppError);
}

TEST(DataStore, TheLearnersFileAndTheFoldersMadeForItAreOpenToTheOwnerOnly) {
    Store s;
    OpenDataStore(s.content, s.learners);
    const QString data = QFileInfo(QFileInfo(s.learners).absolutePath()).absolutePath();
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(data + "/TolvaneDemo"), 0700u);
    EXPECT_EQ(Mode(s.learners), 0600u);

    // A file from before loses its wider permissions when it is next opened.
    ASSERT_EQ(::chmod(QFile::encodeName(s.learners).constData(), 0644), 0);
    auto db = OpenDataStore(s.content, s.learners);
    EXPECT_EQ(Mode(s.learners), 0600u);
    EXPECT_EQ(db->Execute("INSERT INTO Users (Username) VALUES (?)", {"Ann"}), 1);
    EXPECT_EQ(Mode(s.learners), 0600u);
}

TEST(DataStore, ADamagedLearnersFileIsNamedWithoutSqlAndLeftUntouched) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a database", QByteArray(4096, 'x')},
        {"damaged database", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')},
        {"another program's database", Bytes(testsupport::MakeFixtureFile("CREATE TABLE Users (Name TEXT);"))},
        {"a learners' file with a damaged index page", LearnersFileWithADamagedIndexPage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        QDir().mkpath(QFileInfo(s.learners).absolutePath());
        QFile file(s.learners);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(s.learners).constData(), 0644), 0);
        try {
            OpenDataStore(s.content, s.learners);
            ADD_FAILURE() << "a damaged learners' file must be reported";
        } catch (const AppError& e) {
            const QString text = e.Description();
            EXPECT_EQ(text, LearnersFileMessage(DataFault::Damaged, s.learners));
            EXPECT_TRUE(text.contains("'" + s.learners + "'")) << text.toStdString();
            EXPECT_TRUE(text.contains("move the file to another folder")) << text.toStdString();
            for (const char* sql : {"SELECT", "sqlite_master", "PRAGMA", " in: "}) {
                EXPECT_FALSE(text.contains(sql, Qt::CaseInsensitive)) << text.toStdString();
            }
        }
        EXPECT_EQ(Bytes(s.learners), c.bytes);
        EXPECT_EQ(Mode(s.learners), 0644u);
        EXPECT_EQ(QDir(QFileInfo(s.learners).absolutePath()).entryList(QDir::Files), QStringList{"learners.sqlite"});
    }
}

// The learners' file a store holds is one the program opens: every table there, the default user in it, no
// damage, and only its owner may read it.
void ExpectUsableLearnersFile(const Store& s) {
    auto db = OpenDataStore(s.content, s.learners);
    EXPECT_EQ(db->OpenRecordset("PRAGMA learners.integrity_check").Fields(0).ToString(), "ok");
    EXPECT_EQ(db->OpenRecordset("SELECT Password FROM Users WHERE Username = 'DefaultUser'").Fields(0).ToString(),
              "none");
    EXPECT_EQ(db->OpenRecordset("SELECT count(*) FROM ExamResults").Fields(0).ToInt(), 0);
    EXPECT_EQ(Mode(s.learners), 0600u);
}

// Another program holding the learners' file, to read and write it or to write it: the file is healthy, so
// the learner is told that it is in use, never that it is damaged and is to be moved; it is left as it was.
TEST(DataStore, ALearnersFileHeldByAnotherProgramIsNamedAsInUseAndLeftAsItWas) {
    const int usualWait = Database::SetBusyWaitMs(0);
    const auto restore = qScopeGuard([usualWait] { Database::SetBusyWaitMs(usualWait); });
    for (const char* hold : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(hold);
        Store s;
        OpenDataStore(s.content, s.learners)->Execute("INSERT INTO Users (Username) VALUES (?)", {"Ann"});
        const QByteArray before = Bytes(s.learners);
        auto other = Database::Open(s.learners, Database::Mode::ReadWrite);
        other->OpenRecordset(hold);
        try {
            OpenDataStore(s.content, s.learners);
            ADD_FAILURE() << "a learners' file held by another program must be reported";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Description(), LearnersFileMessage(DataFault::InUse, s.learners));
        }
        other.reset();
        EXPECT_EQ(Bytes(s.learners), before);
        EXPECT_EQ(OpenDataStore(s.content, s.learners)->OpenRecordset("SELECT * FROM Users").RecordCount(), 2);
    }
}

// A disk without room: the learner is told that the disk is full. A first start leaves nothing behind, so
// that the start after room was made builds the learners' file whole; a file being brought up to date is
// left as it was.
TEST(DataStore, ADiskWithoutRoomIsNamedAsFullAndLeavesNothingHalfMade) {
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "an older learners' file");
        Store s;
        const QString folder = QFileInfo(s.learners).absolutePath();
        if (!firstStart) testsupport::MakeOlderLearnersFile(s.learners, "INSERT INTO Users (Username) VALUES ('Ann');");
        const QByteArray before = Bytes(s.learners);
        {
            // The engine's writes, and a first start's file, which is written whole before the engine opens it
            // and meets a file-size limit in the disk's stead: that is told as the limit it is.
            const ScopedFullDisk full;
            const testsupport::ScopedFileSizeLimit noRoom(0);
            try {
                OpenDataStore(s.content, s.learners);
                ADD_FAILURE() << "a disk without room must be reported";
            } catch (const AppError& e) {
                EXPECT_EQ(e.Description(),
                          LearnersFileMessage(firstStart ? DataFault::SizeLimit : DataFault::DiskFull, s.learners));
            }
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  firstStart ? QStringList() : QStringList{"learners.sqlite"});
        EXPECT_EQ(Bytes(s.learners), before);
        ExpectUsableLearnersFile(s);
    }
}

// What a first start killed part way may have left behind: the next start opens the learners' file and
// keeps nothing half-written in its place.
TEST(DataStore, WhatAKilledFirstStartLeftIsOpenedByTheNextStart) {
    const struct {
        const char* name;
        const char* file; // relative to the learners' folder; null: the folder alone
        QByteArray bytes;
    } cases[] = {
        {"the folder alone", nullptr, {}},
        {"an empty learners' file", "learners.sqlite", {}},
        {"a file half built under a temporary name", "learners.sqlite.new-Ab12Cd",
         QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\x01')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        const QString folder = QFileInfo(s.learners).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.file) {
            QFile file(folder + "/" + c.file);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        ExpectUsableLearnersFile(s);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"learners.sqlite"});
    }
}

TEST(DataStore, AFirstStartLeavesTheLearnersFileAndNothingBesideIt) {
    Store s;
    OpenDataStore(s.content, s.learners);
    EXPECT_EQ(QDir(QFileInfo(s.learners).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"learners.sqlite"});
    ExpectUsableLearnersFile(s);
}

// First starts one after another, each in a folder of its own, until the process is killed: wherever the
// kill falls, every folder it reached holds a learners' file the next start opens, or none yet.
TEST(DataStore, AFirstStartKilledAnywhereLeavesWhatTheNextStartOpens) {
    const QString root = testsupport::MakeTempDir("first-starts");
    const QString content = testsupport::MakeFixtureFile(kContentSql, "content");
    const auto learnersIn = [&root](int i) { return root + "/" + QString::number(i) + "/learners.sqlite"; };
    KillWhileStepping(5, [&](int i) { OpenDataStore(content, learnersIn(i)); });

    int reached = 0;
    while (QFileInfo::exists(QFileInfo(learnersIn(reached)).absolutePath())) {
        SCOPED_TRACE(reached);
        Store s;
        s.content = content;
        s.learners = learnersIn(reached++);
        ExpectUsableLearnersFile(s);
    }
    EXPECT_GT(reached, 5);
}

TEST(DataStore, ContentTablesAreTheTablesOfTheContentSchema) {
    auto content = testsupport::OpenFixture(testsupport::ContentSchema());
    EXPECT_NO_THROW(CheckContentTables(*content));
    QSet<QString> schemaTables;
    // The ordinary tables: a full-text index is a virtual table kept in shadow tables of its own.
    auto tables = content->OpenRecordset("SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                                         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    for (; !tables.IsEOF(); tables.MoveNext()) schemaTables.insert(tables.Fields(0).ToString());
    EXPECT_EQ(schemaTables, QSet<QString>(ContentTables().cbegin(), ContentTables().cend()));
}

TEST(DataStore, AContentFileWithoutTheProgramsTablesIsNamedAsNotOurs) {
    const struct {
        const char* name;
        QString sql;
    } cases[] = {
        {"empty database", "PRAGMA user_version = 1;"},
        {"some other program's database", "CREATE TABLE Items (Nr INTEGER);"},
        {"one table missing", testsupport::ContentSchema() + "DROP TABLE Crossword;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = testsupport::MakeFixtureFile(c.sql, "content");
        auto content = Database::Open(path, Database::Mode::ReadOnly);
        try {
            CheckContentTables(*content);
            ADD_FAILURE() << "a content file without the program's tables must be reported";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.Description().contains("'" + path + "'")) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains("not a Tolvane content database")) << e.Description().toStdString();
        }
    }
}

TEST(DataStore, AContentFileThatIsNoDatabaseIsNamedAsNotOursWithoutSql) {
    const QString path = testsupport::MakeTempDir("content") + "/tvdb.sqlite";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    Store store;
    try {
        platform::OpenDataStore(path, store.learners);
        ADD_FAILURE() << "a file that is no database must be refused";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.Description().contains("'" + path + "'")) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains("not a Tolvane content database")) << e.Description().toStdString();
        EXPECT_FALSE(e.Description().contains("SELECT", Qt::CaseInsensitive)) << e.Description().toStdString();
    }
}

// A writer killed between two commits must leave a file that opens, passes the integrity check and
// holds every committed row.
TEST(DataStore, AProcessKilledWhileWritingLeavesTheFileConsistent) {
    Store s;
    OpenDataStore(s.content, s.learners);
    std::unique_ptr<Database> writer;
    KillWhileStepping(20, [&](int i) {
        if (!writer) writer = OpenDataStore(s.content, s.learners);
        writer->Execute("INSERT INTO ExamResults (Username, ExamNr) VALUES (?, ?)", {"writer", i});
    });

    auto db = OpenDataStore(s.content, s.learners);
    EXPECT_EQ(db->OpenRecordset("PRAGMA learners.integrity_check").Fields(0).ToString(), "ok");
    auto rs = db->OpenRecordset("SELECT count(*) AS n, max(ExamNr) AS top FROM ExamResults");
    EXPECT_GE(rs.Fields("n").ToInt(), 21);
    EXPECT_EQ(rs.Fields("n").ToInt(), rs.Fields("top").ToInt() + 1);
    // And it takes new writes.
    EXPECT_EQ(db->Execute("INSERT INTO ExamResults (Username) VALUES (?)", {"after"}), 1);
}

} // namespace
