/*
 * Tests the grammar item rules, both those that need no database and those that read rows from a
 * fixture. The pure rules are the draw decision and the final-mark rule taken from the exercise
 * name, the presentation taken from the layout, the page arithmetic, the joining of solution
 * pieces, and the random draw. The database tests then read an exercise's rows into items. Random
 * numbers are supplied through ScopedRandomSource, so every draw in these tests can be repeated.
 */
#include "exercises/GrammarItems.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include "platform/AppError.h"
#include "platform/Random.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace {

using namespace GrammarItems;
using platform::FieldValue;

// Row 13 has a null Quest and a null Solution. Unit 2 spreads its rows over exercises 1, 12 and
// 13, while unit 3 uses exercises 1 and 7.
QString GrammarItemsContentSql() {
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES
  ('Grammar', 1, 'Tenses'), ('Grammar', 2, ' Prepositions '), ('Grammar', 3, 'Mixed');
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4) VALUES
  (11, 1, 1, 2, ' second ', 'b', NULL, NULL, NULL),
  (12, 1, 1, 1, 'first', 'a', 'aa;', NULL, 'aaa'),
  (13, 1, 1, 3, NULL, NULL, 'c', NULL, NULL),
  (14, 1, 2, 1, 'other exercise', 'x', NULL, NULL, NULL),
  (21, 2, 1, 1, 'in', 'in', NULL, NULL, NULL),
  (22, 2, 12, 1, 'on', 'on', NULL, NULL, NULL),
  (23, 2, 13, 1, 'at', 'at', NULL, NULL, NULL),
  (31, 3, 1, 1, 'one', '1', NULL, NULL, NULL),
  (32, 3, 7, 1, 'seven', '7', NULL, NULL, NULL);
)sql");
    // Exercise 1.9: 25 rows, for the limits and the draw.
    for (int key = 1; key <= 25; ++key) {
        // Builds IDs 901 to 925 with keys 1 to 25.
        sql += QStringLiteral("INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES (%1, 1, 9, "
                              "%2, 'q%2', 's%2');\n")
                   .arg(900 + key)
                   .arg(key);
    }
    return sql;
}

// A repeatable stream of numbers in [0, 1) of its own.
platform::RandomSource Seeded(unsigned seed) {
    // The engine is held by a shared_ptr, so every copy of the returned function draws from one
    // stream that outlives Seeded. Two calls with the same seed give the same numbers.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

class GrammarItemsTest : public ::testing::Test {
protected:
    // Item references, in list order.
    QStringList References(const QList<Item>& items) {
        QStringList references;
        for (const Item& item : items) references << item.Reference;
        return references;
    }

    std::unique_ptr<platform::Database> db = testsupport::OpenFixture(GrammarItemsContentSql());
};

TEST(GrammarItemRules, NamesAndLayoutsChooseTheDrawThePresentationAndTheFinalMark) {
    const struct {
        const char* name;
        bool atRandom;
        bool dropsMark;
    } names[] = {
        {"Tenses Random", true, false},    {"Tenses Random 2", true, false},     {"tenses random", false, false},
        {"Random Selection", true, false}, {"Random Selection 2", false, false}, {"Tenses", false, false},
        {"Question Tags", false, true},    {"question tags 2", false, true},     {"QUESTION TAGS - past", false, true},
        {"Question Tag", false, false},    {"Tags and Questions", false, false}, {"", false, false},
    };
    // "Random" selects a draw in "Tenses Random" and "Tenses Random 2", but not in lower case.
    // "Random Selection" draws, but "Random Selection 2" does not. A leading "Question Tags" in
    // any case drops the mark, while "Question Tag" does not.
    for (const auto& n : names) {
        EXPECT_EQ(DrawsAtRandom(n.name), n.atRandom) << n.name;
        EXPECT_EQ(DropsFinalMark(n.name), n.dropsMark) << n.name;
    }
    // Only the exact layout "words" gives Words. Capitalised, empty and unknown layouts all fall
    // back to Sentences.
    EXPECT_EQ(PresentationOf("words"), Presentation::Words);
    for (const char* layout : {"sentences", "Words", "", "word"}) {
        EXPECT_EQ(PresentationOf(layout), Presentation::Sentences) << layout;
    }
}

TEST(GrammarItemRules, SentencesFillSevenToAPageOnUpToThreePages) {
    const struct {
        int items;
        short pages;
    } counts[] = {{1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {20, 3}};
    // At seven items to a page, 8 items need 2 pages and 15 need 3. Index 7 is the first item of
    // page 2.
    for (const auto& c : counts) EXPECT_EQ(PageCount(c.items), c.pages) << c.items;
    const struct {
        int index;
        short page;
    } places[] = {{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}, {19, 3}};
    for (const auto& p : places) EXPECT_EQ(PageOf(p.index), p.page) << p.index;
}

// Sentences are joined with ";" and words with ",". Blanks around each piece are trimmed, and
// empty or null pieces are skipped. For example, "went ; " with " ;has gone" gives "went;has
// gone". The other presentation's separator is kept as text, and a lone "went;" keeps its trailing
// separator.
TEST(GrammarItemRules, SolutionPiecesAreJoinedWithOneSeparatorBetweenThem) {
    const FieldValue null;
    const auto text = [](const char* value) { return FieldValue(QString(value)); };
    const struct {
        const char* solution;
        QList<FieldValue> more;
        Presentation kind;
        const char* joined;
    } cases[] = {
        {"went", {null, null, null}, Presentation::Sentences, "went"},
        {"went", {text("has gone"), null, null}, Presentation::Sentences, "went;has gone"},
        // A piece that ends with the separator is not run into the alternative before it.
        {"went", {text("has gone;"), null, null}, Presentation::Sentences, "went;has gone"},
        {"went;", {text("has gone")}, Presentation::Sentences, "went;has gone"},
        {"went ; ", {text(" ;has gone")}, Presentation::Sentences, "went;has gone"},
        {"went",
         {text("had gone;"), text("gone"), text("has gone")},
         Presentation::Sentences,
         "went;had gone;gone;has gone"},
        {"went", {null, text("gone"), null}, Presentation::Sentences, "went;gone"},
        {"went", {text(";"), text("  "), text("")}, Presentation::Sentences, "went"},
        {"had,0", {text("0")}, Presentation::Sentences, "had,0;0"},
        {"", {text("went")}, Presentation::Sentences, "went"},
        {"went;", {null}, Presentation::Sentences, "went;"},
        {"went", {text("gone")}, Presentation::Words, "went,gone"},
        {"went", {text("gone,"), text("been")}, Presentation::Words, "went,gone,been"},
        {"went", {text("gone;")}, Presentation::Words, "went,gone;"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinSolution(c.solution, c.more, c.kind), c.joined) << c.solution;
}

TEST(GrammarItemRules, TheDrawTakesDistinctRowsAndEndsWhateverTheNumbersAre) {
    const struct {
        const char* source;
        platform::RandomSource numbers;
    } sources[] = {
        {"always 0", [] { return 0.0; }},
        {"always almost 1", [] { return 0.999999; }},
        {"always the middle", [] { return 0.5; }},
    };
    // Whatever constant the source returns, the draw must end, taking min(rows, MaxItems) distinct
    // rows, each in [0, rows).
    for (const auto& s : sources) {
        const platform::ScopedRandomSource fixed(s.numbers);
        for (const long rows : {0L, 1L, 5L, 19L, 20L, 25L, 200L}) {
            const std::vector<long> drawn = Draw(rows, MaxItems);
            EXPECT_EQ(long(drawn.size()), std::min<long>(rows, MaxItems)) << s.source << ", " << rows << " rows";
            EXPECT_EQ(std::set<long>(drawn.begin(), drawn.end()).size(), drawn.size()) << s.source << ", " << rows;
            EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [&](long r) { return r >= 0 && r < rows; }))
                << s.source << ", " << rows;
        }
    }
    // The same seed twice must give the same draw, and that draw must not be in ascending order.
    std::vector<long> first;
    {
        const platform::ScopedRandomSource seeded(Seeded(7));
        first = Draw(25, MaxItems);
    }
    const platform::ScopedRandomSource seeded(Seeded(7));
    EXPECT_EQ(Draw(25, MaxItems), first) << "the same numbers draw the same rows";
    std::vector<long> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(first, sorted) << "drawn, not taken in order";
}

TEST_F(GrammarItemsTest, AnExerciseReadsItsOwnRowsInKeyOrder) {
    // The lower-case theme still reads the Grammar table, and the name plays no part for this
    // exercise. Keys 1, 2 and 3 give IDs 12, 11 and 13.
    platform::Recordset rows = Rows(*db, "grammar", 1, 1, "Anything");
    const QList<Item> items = ReadItems(rows, Presentation::Sentences, false);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(References(items), (QStringList{"12", "11", "13"}));
    EXPECT_EQ(items[0].Text, "first");
    // Row 12 joins "a", "aa;", null and "aaa". The separator at the end of "aa;" is not doubled.
    EXPECT_EQ(items[0].Solution, "a;aa;aaa");
    EXPECT_EQ(items[1].Text, "second") << "trimmed";
    // Null columns show where the row is faulty instead of failing the exercise.
    EXPECT_EQ(items[2].Text, "ErrorID: 13");
    EXPECT_EQ(items[2].Solution, "Error ID: 13;c");
}

TEST_F(GrammarItemsTest, RandomSelectionDrawsOnItsUnitAndInPrepositionsOnExercisesOneToTwelve) {
    const auto referencesOf = [&](short unit, short exercise, const QString& name) {
        platform::Recordset rows = Rows(*db, "Grammar", unit, exercise, name);
        QStringList references;
        for (; !rows.IsEOF(); rows.MoveNext()) references << rows.Fields("ID").ToString();
        references.sort();
        return references;
    };
    // Unit 2 draws from exercises 1 and 12 but not 13. Unit 3 takes all its rows even though
    // exercise 5 itself has none, and a differently cased name reads only exercise 1. The Menu
    // theme is refused.
    EXPECT_EQ(referencesOf(2, 5, "Random Selection"), (QStringList{"21", "22"}));
    EXPECT_EQ(referencesOf(3, 5, "Random Selection"), (QStringList{"31", "32"}));
    EXPECT_EQ(referencesOf(3, 1, "Random selection"), QStringList{"31"}) << "the name is matched exactly";
    EXPECT_EQ(referencesOf(2, 12, "Tenses Random"), QStringList{"22"});
    EXPECT_THROW(Rows(*db, "Menu", 1, 1, "Random Selection"), platform::AppError);
    EXPECT_THROW(Rows(*db, "Menu", 1, 1, "Present Tenses"), platform::AppError);
}

TEST_F(GrammarItemsTest, AtMostTwentyItemsInOrderOrTwentyDistinctOnesDrawn) {
    platform::Recordset rows = Rows(*db, "Grammar", 1, 9, "Twenty-five");
    ASSERT_EQ(rows.RecordCount(), 25);
    QStringList first20;
    for (int key = 1; key <= MaxItems; ++key) first20 << QString::number(900 + key);
    // Without a draw, items are the first MaxItems rows in key order.
    EXPECT_EQ(References(ReadItems(rows, Presentation::Sentences, false)), first20);

    const platform::ScopedRandomSource seeded(Seeded(11));
    // The seeded draw gives MaxItems distinct rows that differ from the first MaxItems in key
    // order.
    const QStringList drawn = References(ReadItems(rows, Presentation::Sentences, true));
    EXPECT_EQ(drawn.size(), MaxItems);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), MaxItems);
    EXPECT_NE(drawn, first20);

    // With fewer rows than MaxItems, the draw returns each of the three rows exactly once.
    platform::Recordset few = Rows(*db, "Grammar", 1, 1, "Tenses Random");
    const QStringList fewDrawn = References(ReadItems(few, Presentation::Sentences, true));
    EXPECT_EQ(QSet<QString>(fewDrawn.begin(), fewDrawn.end()), (QSet<QString>{"11", "12", "13"}));
    EXPECT_EQ(fewDrawn.size(), 3);
}

} // namespace
