/*
 * Tests the catalogue lookups against a small fixture database. The lookups are finding an
 * exercise row by theme and name, reading a unit's title, and fetching an exercise's content rows
 * from the table its theme names. Each test gets a fresh database from the class member, so the
 * rows inserted below are all the data there is. The cases check matching that ignores case, text
 * returned exactly as stored, null catalogue columns read as empty strings, ordering by Key, and
 * refusal of any theme that names no content table.
 */
#include "exercises/ExerciseCatalogue.h"

#include <gtest/gtest.h>

#include "platform/AppError.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace {

using ExerciseCatalogue::ContentRows;
using ExerciseCatalogue::FindExercise;
using ExerciseCatalogue::UnitTitle;

// Exercise 3.2 has three content rows stored out of key order: IDs 11, 12 and 13 carry keys 3, 1
// and 2. Rows 14 and 15 share two of its three identifiers, so a filter that drops a condition
// would show up. Exercise 3.4 has no content rows and nulls in Description_2 and Layout.
QString ExerciseCatalogueContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Grammar', 3, '  Verb Patterns '), ('Use of English', 7, 'Gaps');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout) VALUES
  ('Grammar', 3, 2, 'Don''t stop', 'Put the verbs into the right form.', 'sentences'),
  ('Grammar', 3, 4, 'Bare row', NULL, NULL),
  ('Use of English', 7, 1, 'Gap practice', 'Fill the gaps.', 'multiCloze');
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  (11, 3, 2, 3, 'third', 'c'), (12, 3, 2, 1, 'first', 'a'), (13, 3, 2, 2, NULL, 'b'),
  (14, 3, 1, 1, 'other exercise', 'x'), (15, 4, 2, 1, 'other unit', 'y');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question) VALUES (50, 7, 1, 1, 'gap');
)sql");
}

class ExerciseCatalogueTest : public ::testing::Test {
protected:
    // Built anew for every test, so no test sees rows or state left by another.
    std::unique_ptr<platform::Database> db = testsupport::OpenFixture(ExerciseCatalogueContentSql());
};

TEST_F(ExerciseCatalogueTest, FindsTheCatalogueRowByThemeAndNameIgnoringCase) {
    // An empty unit means no row may be found; otherwise the found row must carry that unit.
    const struct {
        const char* theme;
        const char* name;
        std::optional<short> unit;
    } cases[] = {
        {"Grammar", "Don't stop", 3},
        {"GRAMMAR", "don't STOP", 3},
        {"Use of English", "Gap practice", 7},
        {"Vocabulary", "Don't stop", std::nullopt},
        {"Grammar", "Don''t stop", std::nullopt},
        {"Grammar", "Missing", std::nullopt},
        {"Grammar' OR '1'='1", "x' OR '1'='1", std::nullopt},
    };
    // The doubled-apostrophe name and the two OR '1'='1 strings must all miss, so the name and
    // theme are matched as the values given rather than as SQL text.
    for (const auto& c : cases) {
        const auto found = FindExercise(*db, c.theme, c.name);
        // Presence is compared before the unit is read, and the message names the case that
        // failed.
        EXPECT_EQ(found.has_value(), c.unit.has_value()) << c.theme << " / " << c.name;
        if (found && c.unit) {
            EXPECT_EQ(found->UnitID, *c.unit) << c.name;
        }
    }
}

TEST_F(ExerciseCatalogueTest, TheRowGivesKeysTaskAndLayoutWithNullTextsEmpty) {
    const auto exercise = FindExercise(*db, "Grammar", "Don't stop");
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->UnitID, 3);
    EXPECT_EQ(exercise->ExerciseID, 2);
    EXPECT_EQ(exercise->Description2, "Put the verbs into the right form.");
    EXPECT_EQ(exercise->Layout, "sentences");

    // Description_2 and Layout are NULL for this row and must come back as empty strings.
    const auto bare = FindExercise(*db, "Grammar", "Bare row");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ExerciseID, 4);
    EXPECT_EQ(bare->Description2, "");
    EXPECT_EQ(bare->Layout, "");
}

TEST_F(ExerciseCatalogueTest, TheUnitTitleIsReadAsStoredOrEmpty) {
    // The stored blanks around the title are kept; the theme ignores case, while an unknown unit
    // or theme gives an empty title.
    EXPECT_EQ(UnitTitle(*db, "Grammar", 3), "  Verb Patterns ");
    EXPECT_EQ(UnitTitle(*db, "grammar", 3), "  Verb Patterns ");
    EXPECT_EQ(UnitTitle(*db, "Grammar", 4), "");
    EXPECT_EQ(UnitTitle(*db, "Vocabulary", 3), "");
}

TEST_F(ExerciseCatalogueTest, ContentRowsAreTheExercisesOwnInKeyOrderWithNullKept) {
    // The theme in lower case still reaches the Grammar table. Keys 1, 2 and 3 belong to IDs 12,
    // 13 and 11, which gives the expected order.
    platform::Recordset rows = ContentRows(*db, "grammar", 3, 2);
    ASSERT_EQ(rows.RecordCount(), 3);
    EXPECT_FALSE(rows.IsBOF());
    QStringList ids;
    for (; !rows.IsEOF(); rows.MoveNext()) ids << rows.Fields("ID").ToString();
    EXPECT_EQ(ids, (QStringList{"12", "13", "11"}));
    // MoveFirst and then one MoveNext land on ID 13, whose Quest must stay null rather than become
    // empty.
    rows.MoveFirst();
    rows.MoveNext();
    EXPECT_TRUE(rows.Fields("Quest").IsNull());

    EXPECT_EQ(ContentRows(*db, "use of english", 7, 1).RecordCount(), 1) << "a table name with blanks";
    EXPECT_EQ(ContentRows(*db, "Grammar", 3, 4).RecordCount(), 0) << "an exercise without rows";
}

TEST_F(ExerciseCatalogueTest, AThemeThatNamesNoContentTableIsRefused) {
    // The list holds the empty theme, schema tables that hold no exercise content, an unknown
    // table, two SQL-shaped strings and Grammar with a trailing blank. Every one must raise
    // AppError from InitializeRS that names the theme.
    for (const QString theme : {"", "Units", "DemoExercises", "Users", "Grammar WHERE 1 = 1; --",
                                "\"Grammar\" UNION SELECT * FROM Users --", "Grammar "}) {
        try {
            ContentRows(*db, theme, 3, 2);
            // ADD_FAILURE records the miss without leaving the loop, so every theme is tried.
            ADD_FAILURE() << "no refusal for '" << theme.toStdString() << "'";
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.Source(), "InitializeRS");
            EXPECT_EQ(e.Description(), "No content table for the theme : " + theme);
        }
    }
}

} // namespace
