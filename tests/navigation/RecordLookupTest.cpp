/*
 * Checks mdlMenu::GetField and mdlMenu::OpenCountedRecordset against a small Units table that the
 * fixture loads for each test. GetField reads one named column from the rows a query returns. One
 * row gives that value in its own type. Several rows give a string list, unless the single flag
 * asks for the first value. Every failure gives an empty text. OpenCountedRecordset hands back a
 * Recordset that stands on its first row and knows its count, and it raises AppError where
 * GetField would give an empty text. Both bind positional parameters to ? placeholders.
 */
#include <gtest/gtest.h>

#include "app/mdlCommon.h"

#include <QStringList>
#include <QVariant>

#include "app/mdlGlobalConst.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "support/ProgramFixture.h"

namespace {

// The rows are chosen for the cases below: Grammar has three units with one null description, Help
// has two units whose descriptions are all null, and one description holds an apostrophe, doubled
// as '' inside the SQL literal.
const char* kRecordLookupContent = R"(
CREATE TABLE Units (ID INTEGER PRIMARY KEY, Theme TEXT, UnitID INTEGER, Description_1 TEXT);
INSERT INTO Units VALUES
  (1, 'Grammar', 3, 'Tenses'), (2, 'Grammar', 4, NULL), (3, 'Grammar', 5, 'Passive'),
  (4, 'Help', 7, NULL), (5, 'Help', 8, NULL),
  (6, 'Vocabulary', 9, 'Nature''s Wonders');
)";

class RecordLookup : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each test loads this content again.
    testsupport::ProgramFixture fx{kRecordLookupContent};
};

TEST_F(RecordLookup, SingleValuesKeepTheirTypeAndColumnsMatchInAnyCase) {
    const QVariant unit = mdlMenu::GetField("SELECT * FROM Units WHERE ID = 1", "unitid", false);
    // The driver may hand integers back as either 64-bit or 32-bit, so either type is accepted as
    // long as it is not converted to text.
    EXPECT_TRUE(unit.typeId() == QMetaType::LongLong || unit.typeId() == QMetaType::Int) << unit.typeName();
    EXPECT_EQ(unit.toInt(), 3);
    // The column names "unitid" and "DESCRIPTION_1" differ in case from the schema and still
    // match.
    EXPECT_EQ(mdlMenu::GetField("SELECT * FROM Units WHERE ID = 1", "DESCRIPTION_1", false), QVariant("Tenses"));
}

TEST_F(RecordLookup, SeveralRowsGiveTextsUnlessOneValueIsForced) {
    const QString sql = "SELECT * FROM Units WHERE Theme = ? ORDER BY ID";
    // Three Grammar rows with single false give one text per row, in ORDER BY order: "3", "4",
    // "5".
    const QVariant all = mdlMenu::GetField(sql, "UnitID", false, {"Grammar"});
    ASSERT_EQ(all.typeId(), QMetaType::QStringList);
    EXPECT_EQ(all.toStringList(), QStringList({"3", "4", "5"}));
    // With single true, only the first row counts, which is unit 3.
    EXPECT_EQ(mdlMenu::GetField(sql, "UnitID", true, {"Grammar"}).toInt(), 3);
    // Null reads as "" in the list and as a single value.
    EXPECT_EQ(mdlMenu::GetField(sql, "Description_1", false, {"Grammar"}).toStringList(),
              QStringList({"Tenses", "", "Passive"}));
    // Both Help rows are null, so the list holds two empty texts rather than being empty.
    EXPECT_EQ(mdlMenu::GetField(sql, "Description_1", false, {"Help"}).toStringList(), QStringList({"", ""}));
    EXPECT_EQ(mdlMenu::GetField("SELECT * FROM Units WHERE ID = 2", "Description_1", false), QVariant(QString()));
}

TEST_F(RecordLookup, EveryFailureGivesAnEmptyText) {
    const struct {
        const char* why;
        QString sql;
        QString field;
        QVariantList params;
    } cases[] = {
        {"no row", "SELECT * FROM Units WHERE ID = 99", "UnitID", {}},
        {"unknown column", "SELECT * FROM Units", "Nope", {}},
        {"syntax error", "SELEKT * FROM Units", "UnitID", {}},
        {"missing table", "SELECT * FROM Nowhere", "UnitID", {}},
    };
    for (const auto& c : cases) {
        for (const bool single : {false, true}) {
            // Each failure is tried with both values of single, and every pair must give an empty
            // text, never an exception.
            EXPECT_EQ(mdlMenu::GetField(c.sql, c.field, single, c.params), QVariant(QString())) << c.why;
        }
    }
    // Even with the database closed, GetField gives an empty text and does not raise.
    mdlGlobalConst::CloseDB();
    EXPECT_EQ(mdlMenu::GetField("SELECT * FROM Units", "UnitID", true), QVariant(QString()));
}

TEST_F(RecordLookup, ValuesWithApostrophesAreBoundOrEscaped) {
    EXPECT_EQ(
        mdlMenu::GetField("SELECT * FROM Units WHERE Description_1 = ?", "UnitID", true, {"Nature's Wonders"}).toInt(),
        9);
    // The same lookup as a literal: EscapeApostrophes makes the embedded quote safe inside the
    // '...' literal, and unit 9 is found either way.
    EXPECT_EQ(mdlMenu::GetField("SELECT * FROM Units WHERE Description_1 = '" +
                                    mdlCommon::EscapeApostrophes("Nature's Wonders") + "'",
                                "UnitID", true)
                  .toInt(),
              9);
}

TEST_F(RecordLookup, CountedRecordsetStartsOnItsFirstRowAndRaisesFailures) {
    platform::Recordset rs =
        mdlMenu::OpenCountedRecordset("SELECT * FROM Units WHERE Theme = ? ORDER BY ID", {"Grammar"});
    // The three Grammar rows are counted before reading, and the recordset already stands on the
    // row with ID 1.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.Fields("ID").ToInt(), 1);
    EXPECT_TRUE(mdlMenu::OpenCountedRecordset("SELECT * FROM Units WHERE ID = 99").IsEOF());
    // Unlike GetField, a missing table or a closed database raises AppError.
    EXPECT_THROW(mdlMenu::OpenCountedRecordset("SELECT * FROM Nowhere"), platform::AppError);
    mdlGlobalConst::CloseDB();
    EXPECT_THROW(mdlMenu::OpenCountedRecordset("SELECT * FROM Units"), platform::AppError);
}

} // namespace
