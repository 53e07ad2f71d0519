/*
 * Checks the Database wrapper and its recordsets against a fixture built from kMenuSql, or against
 * files the tests write themselves. Each test opens its own connection, so no state passes from
 * one test to the next. The tests cover a row count that is known as soon as a recordset opens,
 * BOF/EOF navigation, NULL against empty text, and field lookup by name or index. They also cover
 * value conversions, NOCASE matching and sorting, bound parameters, the engine's messages,
 * read-only and transactional writes, missing or corrupt files, and paths with URI characters.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "support/FixtureDatabase.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

using platform::AppError;
using platform::Database;
using testsupport::OpenFixture;

namespace {

// Under MenuID '0' the Keys are 2, 1, 3, 4, so ORDER BY Key puts 'Alpha' (ID 2) first and the
// empty caption (ID 5) last. ID 3 holds NULL and ID 5 holds empty text. Three Exercises rows share
// a theme and have descriptions in mixed case, and every text column is COLLATE NOCASE.
const char* kMenuSql = R"(
CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT COLLATE NOCASE, Key INTEGER,
                   Caption TEXT COLLATE NOCASE, Submenu INTEGER);
INSERT INTO Menu VALUES (1, '0', 2, 'beta', 0), (2, '0', 1, 'Alpha', 1), (3, '0', 3, NULL, 0),
                        (4, '1', 1, 'other', 0), (5, '0', 4, '', 0);
CREATE TABLE Exercises (ID INTEGER PRIMARY KEY, Theme TEXT COLLATE NOCASE, Description_1 TEXT COLLATE NOCASE);
INSERT INTO Exercises VALUES (1, 'Use of English', 'zebra'), (2, 'Grammar', 'Apple'), (3, 'Use of English', 'banana'),
                             (4, 'Use of English', 'Cherry');
)";

// RecordCount must already be 4 here, before any MoveLast, and the recordset starts on its first
// row.
TEST(Recordset, CountIsExactBeforeAnyMoveAndNavigationFollowsTheSnapshot) {
    auto db = OpenFixture(kMenuSql);
    auto rs = db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ? ORDER BY Key", {"0"});
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.Fields("caption").ToString(), "Alpha");

    // MoveLast lands on Key 4. One more MoveNext steps past the end into EOF, where reading a
    // field throws and moving on throws too.
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("Key").ToInt(), 4);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.Fields("Caption"), AppError);
    EXPECT_THROW(rs.MoveNext(), AppError);

    // From the first row, MovePrevious steps into BOF and a second one throws. MoveNext from BOF
    // returns to the first row, and the lookup still ignores the case of "CAPTION".
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.MovePrevious(), AppError);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("CAPTION").ToString(), "Alpha");
}

TEST(Recordset, NullIsDistinctFromEmptyText) {
    auto db = OpenFixture(kMenuSql);
    // The IDs are bound as integers. Row 3 has a NULL caption and row 5 has empty text.
    auto rs = db->OpenRecordset("SELECT Caption FROM Menu WHERE ID IN (?, ?) ORDER BY ID", {3, 5});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.Fields("Caption").IsNull());
    // ToString gives "" for NULL as well, so only IsNull tells the two rows apart.
    EXPECT_EQ(rs.Fields(0).ToString(), "");
    rs.MoveNext();
    EXPECT_FALSE(rs.Fields("Caption").IsNull());
    EXPECT_EQ(rs.Fields("Caption").ToString(), "");
}

TEST(Recordset, FieldsByIndexAndUnknownNames) {
    auto db = OpenFixture(kMenuSql);
    auto rs = db->OpenRecordset("SELECT ID, Caption FROM Menu WHERE ID = 2");
    EXPECT_EQ(rs.FieldCount(), 2);
    // FieldName keeps the column's own case, even though HasField accepts the name in lower case.
    EXPECT_EQ(rs.FieldName(1), "Caption");
    EXPECT_EQ(rs.Fields(0).ToInt(), 2);
    EXPECT_TRUE(rs.HasField("caption"));
    try {
        rs.Fields("Captions");
        FAIL() << "an unknown field must raise";
    } catch (const AppError& e) {
        // An unknown name raises AppError, and the test expects the number 3265.
        EXPECT_EQ(e.Number(), 3265);
    }
    // Index 2 is one past the last of the two selected columns.
    EXPECT_THROW(rs.Fields(2), AppError);
}

// With no rows the recordset is at BOF and EOF at once, and MoveFirst and MoveLast throw instead
// of doing nothing.
TEST(Recordset, EmptyResultIsBothBofAndEofAndCannotMove) {
    auto db = OpenFixture(kMenuSql);
    auto rs = db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ?", {"none"});
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.MoveLast(), AppError);
    EXPECT_THROW(rs.MoveFirst(), AppError);
}

// Each case gives the text, whole number and flag for one value. " 7 " keeps its spaces but gives
// 7. "2.5" gives 2, yet its flag is true. "True" gives 0 with a true flag. "abc", "0" and NULL all
// give a false flag.
TEST(FieldValue, ConvertsAsTheOldEngineDid) {
    struct Case {
        QVariant value;
        QString text;
        long long whole;
        bool flag;
    };
    const Case cases[] = {
        {QVariant(), "", 0, false},
        {QVariant(QString("12")), "12", 12, true},
        {QVariant(QString(" 7 ")), " 7 ", 7, true},
        {QVariant(QString("2.5")), "2.5", 2, true},
        {QVariant(QString("abc")), "abc", 0, false},
        {QVariant(qlonglong(-1)), "-1", -1, true},
        {QVariant(QString("True")), "True", 0, true},
        {QVariant(QString("0")), "0", 0, false},
    };
    for (const auto& c : cases) {
        // RowName labels the failing case in the trace.
        SCOPED_TRACE(testsupport::RowName(cases, c));
        platform::FieldValue v(c.value);
        EXPECT_EQ(v.ToString(), c.text);
        EXPECT_EQ(v.ToLongLong(), c.whole) << c.text.toStdString();
        EXPECT_EQ(v.ToBool(), c.flag) << c.text.toStdString();
    }
}

// The lower-case parameter matches 'Use of English' through NOCASE. A byte-wise sort would put
// "Cherry" first, because 'C' is 0x43 and 'b' is 0x62, so banana, Cherry, zebra is only possible
// if case is ignored.
TEST(Database, TextComparisonAndSortingIgnoreCase) {
    auto db = OpenFixture(kMenuSql);
    auto rs = db->OpenRecordset("SELECT * FROM Exercises WHERE Theme = ? ORDER BY Description_1", {"use of english"});
    ASSERT_EQ(rs.RecordCount(), 3);
    QStringList order;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) order << rs.Fields("Description_1").ToString();
    EXPECT_EQ(order, (QStringList{"banana", "Cherry", "zebra"}));
}

TEST(Database, ParametersCannotChangeTheStatement) {
    auto db = OpenFixture(kMenuSql);
    // Each text is bound as one value and compared whole with MenuID, so none matches '0' or '1'.
    for (const QString& hostile : {QString("0' OR '1'='1"), QString("0; DROP TABLE Menu; --"), QString("O'Brien")}) {
        SCOPED_TRACE(hostile.toStdString());
        EXPECT_EQ(db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ?", {hostile}).RecordCount(), 0);
    }
    // All five rows are still there, so the text containing DROP was never run as a statement.
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Menu").RecordCount(), 5);
    // The number of values must equal the number of placeholders: none and two both throw for one
    // '?'.
    EXPECT_THROW(db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ?", {}), AppError);
    EXPECT_THROW(db->OpenRecordset("SELECT * FROM Menu WHERE MenuID = ?", {"0", "1"}), AppError);
}

TEST(Database, FailuresCarryTheEngineMessage) {
    auto db = OpenFixture(kMenuSql);
    try {
        db->OpenRecordset("SELECT * FROM NoSuchTable");
        FAIL() << "a bad statement must raise";
    } catch (const AppError& e) {
        // The Description carries the engine's own text for the failure.
        EXPECT_TRUE(e.Description().contains("no such table: NoSuchTable")) << e.Description().toStdString();
    }
}

// OpenFixture's connection refuses the DELETE, and the count of 5 shows that nothing was removed.
TEST(Database, ReadOnlyConnectionRefusesWrites) {
    auto db = OpenFixture(kMenuSql);
    EXPECT_THROW(db->Execute("DELETE FROM Menu"), AppError);
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM Menu").RecordCount(), 5);
}

TEST(Database, ExecuteCommitsOrRollsBackAsOneTransaction) {
    const QString path = testsupport::MakeFixtureFile("CREATE TABLE T (K TEXT PRIMARY KEY, V TEXT);");
    auto db = Database::Open(path, Database::Mode::ReadWrite);
    // Execute returns the number of rows changed, here 1. The QVariant() value is stored as NULL.
    EXPECT_EQ(db->Execute("INSERT INTO T VALUES (?, ?)", {"a", QVariant()}), 1);
    // A second row with key "a" breaks the primary key and throws.
    EXPECT_THROW(db->Execute("INSERT INTO T VALUES (?, ?)", {"a", "dup"}), AppError);
    // The script's first insert ('b') succeeds and its second breaks the key. The count of 1 below
    // shows that the 'b' row was rolled back with it.
    EXPECT_THROW(db->ExecuteScript("INSERT INTO T VALUES ('b', 'x'); INSERT INTO T VALUES ('a', 'y');"), AppError);
    auto rs = db->OpenRecordset("SELECT * FROM T");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.Fields("V").IsNull());
    // The connection is usable again after a failed write.
    EXPECT_EQ(db->Execute("UPDATE T SET V = ? WHERE K = ?", {"it's", "a"}), 1);
    // The apostrophe is stored unchanged because it is bound and never spliced into the statement.
    EXPECT_EQ(db->OpenRecordset("SELECT V FROM T").Fields(0).ToString(), "it's");
}

// The "db" folder does not exist. Both modes must throw number 3024 with the path in the message,
// and neither may create the file.
TEST(Database, MissingFileIsAClearErrorAndIsNotCreated) {
    const QString path = testsupport::MakeTempDir("missing") + "/db/tvdb.sqlite";
    for (auto mode : {Database::Mode::ReadOnly, Database::Mode::ReadWrite}) {
        try {
            Database::Open(path, mode);
            FAIL() << "opening a missing file must raise";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), 3024);
            EXPECT_TRUE(e.Description().contains(path));
        }
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST(Database, CorruptOrForeignFileIsAClearError) {
    const QString dir = testsupport::MakeTempDir("corrupt");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The file starts with the 16 bytes of SQLite's header string, including its terminating zero,
    // followed by 4080 filler bytes: 4096 bytes in all.
    QByteArray damaged = QByteArray("SQLite format 3", 16) + QByteArray(4080, '\xAB');
    const Case cases[] = {
        {"text.sqlite", "this is not a database at all, just some words\n"},
        {"damaged.sqlite", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const QString path = dir + "/" + c.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        try {
            Database::Open(path, Database::Mode::ReadOnly);
            FAIL() << c.name << " must not open";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
        }
    }
    // A folder's path is refused as well.
    EXPECT_THROW(Database::Open(dir, Database::Mode::ReadOnly), AppError);
}

// The folder and file names hold a space, '#', '?' and '%20', all of which mean something in a
// URI.
TEST(Database, PathsWithUriCharactersOpenTheRightFile) {
    const QString dir = testsupport::MakeTempDir("odd name #1 ?x=%20");
    const QString path = dir + "/a b#c?.sqlite";
    {
        // ReadWriteCreate makes the file. The block's end closes the connection before the file is
        // reopened read-only.
        auto db = Database::Open(path, Database::Mode::ReadWriteCreate);
        db->ExecuteScript("CREATE TABLE T (X); INSERT INTO T VALUES (1);");
    }
    // The file exists under the exact name, so the path was not cut short at '#' or '?'.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Database::Open(path, Database::Mode::ReadOnly)->OpenRecordset("SELECT * FROM T").RecordCount(), 1);
}

} // namespace
