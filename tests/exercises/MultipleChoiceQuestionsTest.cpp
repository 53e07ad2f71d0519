/*
 * Tests how multiple-choice questions are built from content rows. It covers the theme's row
 * layout, five-per-page paging, the text, options, solution and reference of four-row and one-row
 * questions, Null texts, and refusals raised as AppError. Generators supply the regular exercises
 * and hand-written rows cover each edge case. Read fetches unit-1 rows through
 * ExerciseCatalogue::ContentRows and passes them to mcq::Read with the theme's layout.
 */
#include "exercises/MultipleChoiceQuestions.h"

#include <gtest/gtest.h>

#include "exercises/ExerciseCatalogue.h"
#include "platform/AppError.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace {

namespace mcq = MultipleChoiceQuestions;
using mcq::RowLayout;

// Four-row questions of Vocabulary 1/N: question i (from 1) asks "q<i>", its options are "o<i>.<k>" and
// Ok marks option right(i); the IDs are 1000 * N + 10 * i + k.
QString FourRowExercise(int exercise, int questions, int (*right)(int)) {
    // Key 4 * (i - 1) + k + 1 numbers the rows in question order, and only row k = 0 carries text.
    // In exercise 2, question 10 has right(10) = 3 - 9 % 4 = 2, so row 2102 has Ok 1.
    QString sql;
    for (int i = 1; i <= questions; ++i) {
        for (int k = 0; k < 4; ++k) {
            sql += QStringLiteral("INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Question, Solution, Ok) "
                                  "VALUES (%1, 1, %2, %3, %4, 'o%5.%6', %7);\n")
                       .arg(1000 * exercise + 10 * i + k)
                       .arg(exercise)
                       .arg(4 * (i - 1) + k + 1)
                       .arg(k == 0 ? QStringLiteral("'q%1'").arg(i) : QStringLiteral("NULL"))
                       .arg(i)
                       .arg(k)
                       .arg(k == right(i) ? 1 : 0);
        }
    }
    return sql;
}

// Grammar 1/N with Count one-row questions, each right at option 2 (Solution 3).
QString OneRowExercise(const char* table, int exercise, int count) {
    QString sql;
    for (int i = 1; i <= count; ++i) {
        // Solution '3' counts the options SOL2, Sol3, SOL4, Desc from 1, so it names SOL4, which
        // is index 2.
        sql += QStringLiteral("INSERT INTO %1 (UnitID, ExerciseID, Key, Quest, Question, Solution, SOL2, Sol3, SOL4, "
                              "\"Desc\") VALUES (1, %2, %3, 'quest %3', 'question %3', '3', 'a', 'b', 'c', 'd');\n")
                   .arg(QLatin1String(table))
                   .arg(exercise)
                   .arg(i);
    }
    return sql;
}

QString MultipleChoiceQuestionsContentSql() {
    // A total of 21 questions exceeds the screen's 20 and is refused. Vocabulary 1/4 to 1/6 and
    // Grammar 1/3 to 1/9 hold the edge cases.
    return testsupport::ContentSchema() +
           // 1: five questions; 2: ten questions; 3: twenty-one questions.
           FourRowExercise(1, 5, [](int i) { return (i - 1) % 4; }) +
           FourRowExercise(2, 10, [](int i) { return 3 - (i - 1) % 4; }) +
           FourRowExercise(3, 21, [](int) { return 0; }) + OneRowExercise("Grammar", 20, 20) +
           OneRowExercise("Grammar", 21, 21) + OneRowExercise("writing", 20, 20) + QStringLiteral(R"sql(
-- What marks a right row: the Ok of the four rows of each question of Vocabulary 1/4.
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Question, Solution, Ok) VALUES
  (41, 1, 4, 1, 'minus one', 'a', NULL), (42, 1, 4, 2, NULL, 'b', -1), (43, 1, 4, 3, NULL, 'c', 0), (44, 1, 4, 4, NULL, 'd', 2),
  (45, 1, 4, 5, 'as text', 'a', '1'), (46, 1, 4, 6, NULL, 'b', 'yes'), (47, 1, 4, 7, NULL, 'c', ' -1 '), (48, 1, 4, 8, NULL, 'd', NULL),
  (49, 1, 4, 9, 'none', 'a', 0), (50, 1, 4, 10, NULL, 'b', NULL), (51, 1, 4, 11, NULL, 'c', 0), (52, 1, 4, 12, NULL, 'd', 3),
  (53, 1, 4, 13, 'two', 'a', 1), (54, 1, 4, 14, NULL, 'b', 0), (55, 1, 4, 15, NULL, 'c', -1), (56, 1, 4, 16, NULL, 'd', 0);
-- Null texts and an empty one.
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Question, Solution, Ok) VALUES
  (61, 1, 5, 1, NULL, 'a', 1), (62, 1, 5, 2, NULL, NULL, 0), (63, 1, 5, 3, NULL, '', 0), (64, 1, 5, 4, NULL, 'd', 0);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Question, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (71, 1, 1, 1, 'She ___ tennis on Sundays.', 'not read', '3', 'play', 'is playing', 'plays', 'played'),
  (72, 1, 1, 2, NULL, 'not read', '1', 'w', 'x', 'y', 'z'),
  (73, 1, 1, 3, 'Last one', NULL, ' 4 ', 'w', 'x', 'y', 'z');
INSERT INTO writing (ID, UnitID, ExerciseID, Key, Quest, Question, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (81, 1, 1, 1, 'not read', 'Yours ___,', '2', 'sincerely', 'faithfully', 'truly', 'lovingly'),
  (82, 1, 1, 2, 'not read', NULL, '4', 'w', 'x', 'y', 'z');
-- One-row questions the screen cannot show: Grammar 1/3.. by what is wrong with their second row.
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (101, 1, 3, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (102, 1, 3, 2, 'no solution', NULL, 'a', 'b', 'c', 'd'),
  (103, 1, 4, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (104, 1, 4, 2, 'zero', '0', 'a', 'b', 'c', 'd'),
  (105, 1, 5, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (106, 1, 5, 2, 'five', '5', 'a', 'b', 'c', 'd'),
  (107, 1, 6, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (108, 1, 6, 2, 'word', 'two', 'a', 'b', 'c', 'd'),
  (109, 1, 7, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (110, 1, 7, 2, 'fraction', '2.5', 'a', 'b', 'c', 'd'),
  (111, 1, 8, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (112, 1, 8, 2, 'no Desc', '1', 'a', 'b', 'c', NULL),
  (113, 1, 9, 1, 'fine', '1', 'a', 'b', 'c', 'd'), (114, 1, 9, 2, 'no SOL2', '1', NULL, 'b', 'c', 'd');
-- Vocabulary 1/6: six rows, a question and a half.
INSERT INTO Vocabulary (UnitID, ExerciseID, Key, Question, Solution, Ok) VALUES
  (1, 6, 1, 'q', 'a', 1), (1, 6, 2, NULL, 'b', 0), (1, 6, 3, NULL, 'c', 0), (1, 6, 4, NULL, 'd', 0),
  (1, 6, 5, 'r', 'a', 1), (1, 6, 6, NULL, 'b', 0);
)sql");
}

class MultipleChoiceQuestionsTest : public ::testing::Test {
protected:
    std::vector<mcq::Question> Read(const char* theme, int exercise) {
        platform::Recordset rows = ExerciseCatalogue::ContentRows(*db, theme, 1, short(exercise));
        return mcq::Read(rows, mcq::LayoutOf(theme));
    }
    // The description of the failure reading the exercise raises; "" when it reads.
    QString Failure(const char* theme, int exercise) {
        // Only platform::AppError is caught; anything else fails the test. Every caught error must
        // come from FillInDetails.
        try {
            Read(theme, exercise);
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.Source(), "FillInDetails");
            return e.Description();
        }
        return {};
    }

    std::unique_ptr<platform::Database> db = testsupport::OpenFixture(MultipleChoiceQuestionsContentSql());
};

TEST(MultipleChoiceLayout, GrammarAndWritingHaveOneRowAQuestionEveryOtherThemeFour) {
    const std::pair<const char*, RowLayout> cases[] = {
        {"Grammar", RowLayout::Grammar},         {"GRAMMAR", RowLayout::Grammar},
        {"writing", RowLayout::Writing},         {"Writing", RowLayout::Writing},
        {"Use of English", RowLayout::FourRows}, {"Vocabulary", RowLayout::FourRows},
        {"Composition", RowLayout::FourRows},    {"Speaking", RowLayout::FourRows},
        {"grammar ", RowLayout::FourRows},       {"", RowLayout::FourRows},
    };
    // Case is ignored but spaces are not, so "grammar " and "" fall to FourRows.
    for (const auto& [theme, layout] : cases) EXPECT_EQ(mcq::LayoutOf(theme), layout) << '"' << theme << '"';
}

TEST(MultipleChoicePages, FiveQuestionsToAPage) {
    // Paging rounds up and never drops below one page. Question n is on page (n - 1) / 5 + 1 at
    // position (n - 1) % 5 + 1, so question 7 is on page 2 at position 2.
    const std::pair<int, short> counts[] = {{0, 1},  {1, 1},  {5, 1},  {6, 2}, {10, 2},
                                            {11, 3}, {15, 3}, {16, 4}, {20, 4}};
    for (const auto& [count, pages] : counts) EXPECT_EQ(mcq::PageCount(count), pages) << count << " questions";

    const struct {
        int number;
        short page;
        int position;
    } places[] = {{1, 1, 1}, {5, 1, 5}, {6, 2, 1}, {7, 2, 2}, {10, 2, 5}, {11, 3, 1}, {16, 4, 1}, {20, 4, 5}};
    for (const auto& p : places) {
        const mcq::Place place = mcq::PlaceOf(p.number);
        EXPECT_EQ(place.Page, p.page) << "question " << p.number;
        EXPECT_EQ(place.Position, p.position) << "question " << p.number;
    }
    for (const auto& [page, first] : {std::pair<short, int>{1, 1}, {2, 6}, {3, 11}, {4, 16}}) {
        EXPECT_EQ(mcq::FirstOnPage(page), first) << "page " << page;
    }
}

TEST_F(MultipleChoiceQuestionsTest, FourRowsMakeAQuestionWithTheRightRowsPlaceAndID) {
    const std::vector<mcq::Question> five = Read("Vocabulary", 1);
    ASSERT_EQ(five.size(), 5u) << "twenty rows";
    for (int i = 1; i <= 5; ++i) {
        const mcq::Question& q = five[std::size_t(i - 1)];
        // Solution is the right row's index within its question, and Reference is that row's ID:
        // question 3 gives "2" and 1032.
        const int right = (i - 1) % 4;
        EXPECT_EQ(q.Text, QStringLiteral("q%1").arg(i));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(q.Options[std::size_t(k)], QStringLiteral("o%1.%2").arg(i).arg(k));
        EXPECT_EQ(q.Solution, QString::number(right)) << "question " << i;
        EXPECT_EQ(q.Reference, QString::number(1000 + 10 * i + right)) << "question " << i;
    }

    // Lower-case "vocabulary" reads the same table.
    const std::vector<mcq::Question> ten = Read("vocabulary", 2);
    ASSERT_EQ(ten.size(), 10u) << "forty rows";
    EXPECT_EQ(ten[9].Text, "q10");
    EXPECT_EQ(ten[9].Solution, "2");
    EXPECT_EQ(ten[9].Reference, "2102");
}

TEST_F(MultipleChoiceQuestionsTest, ARowIsRightWhenItsOkIsOneOrMinusOneAndTheLaterOfTwoWins) {
    const std::vector<mcq::Question> questions = Read("Vocabulary", 4);
    ASSERT_EQ(questions.size(), 4u);
    // An Ok of 1 or -1 marks a row right, as a number or as text, and ' -1 ' counts too. 0, 2, 3,
    // 'yes' and Null do not. Of two right rows the later wins: rows 45 and 47 give option 2, ID
    // 47. With no right row both fields are "".
    const struct {
        const char* text;
        const char* solution;
        const char* reference;
    } expected[] = {
        {"minus one", "1", "42"},
        {"as text", "2", "47"}, // '1' as text is right too, and so is ' -1 '
        {"none", "", ""},       // 0, 3 and Null mark nothing
        {"two", "2", "55"},
    };
    for (std::size_t i = 0; i < questions.size(); ++i) {
        EXPECT_EQ(questions[i].Text, expected[i].text);
        EXPECT_EQ(questions[i].Solution, expected[i].solution) << expected[i].text;
        EXPECT_EQ(questions[i].Reference, expected[i].reference) << expected[i].text;
    }
}

TEST_F(MultipleChoiceQuestionsTest, NullTextsShowWhereTheyComeFrom) {
    // A Null question text becomes an error marker with the row's ID, prefixed "gr." for one-row
    // themes. A Null four-row option becomes "Error ID uoem." plus its ID, and an empty one stays
    // empty.
    const std::vector<mcq::Question> four = Read("Vocabulary", 5);
    ASSERT_EQ(four.size(), 1u);
    EXPECT_EQ(four[0].Text, "Error ID: 61");
    EXPECT_EQ(four[0].Options, (std::array<QString, 4>{"a", "Error ID uoem.62", "", "d"}));

    const std::vector<mcq::Question> grammar = Read("Grammar", 1);
    ASSERT_EQ(grammar.size(), 3u);
    EXPECT_EQ(grammar[1].Text, "Error ID: gr.72");
    const std::vector<mcq::Question> writing = Read("Writing", 1);
    ASSERT_EQ(writing.size(), 2u);
    EXPECT_EQ(writing[1].Text, "Error ID: gr.82");
}

TEST_F(MultipleChoiceQuestionsTest, OneRowQuestionsTakeTheirOptionsAndTheNumberOfTheRightOne) {
    const std::vector<mcq::Question> grammar = Read("Grammar", 1);
    // Solution counts from 1 in the row and from 0 in the result, and surrounding spaces are
    // allowed: ' 4 ' gives "3". Grammar asks in Quest, writing in Question, and neither sets
    // Reference.
    ASSERT_EQ(grammar.size(), 3u);
    EXPECT_EQ(grammar[0].Text, "She ___ tennis on Sundays.");
    EXPECT_EQ(grammar[0].Options, (std::array<QString, 4>{"play", "is playing", "plays", "played"}));
    EXPECT_EQ(grammar[0].Solution, "2") << "Solution 3 names SOL4";
    EXPECT_EQ(grammar[1].Solution, "0");
    EXPECT_EQ(grammar[2].Solution, "3");
    for (const mcq::Question& q : grammar) EXPECT_EQ(q.Reference, "") << "one-row questions have no reference";

    const std::vector<mcq::Question> writing = Read("writing", 1);
    ASSERT_EQ(writing.size(), 2u);
    EXPECT_EQ(writing[0].Text, "Yours ___,") << "writing asks in Question";
    EXPECT_EQ(writing[0].Options, (std::array<QString, 4>{"sincerely", "faithfully", "truly", "lovingly"}));
    EXPECT_EQ(writing[0].Solution, "1");

    EXPECT_EQ(Read("Grammar", 20).size(), 20u);
    EXPECT_EQ(Read("Writing", 20).size(), 20u);
}

TEST_F(MultipleChoiceQuestionsTest, ContentTheScreenCannotShowIsRefusedWithWhatIsWrong) {
    // A Solution that is Null, 0, 5, a word or a fraction is refused, and so is a Null SOL2 or
    // Desc. Each refusal names the question's number and row ID. More than 20 questions is refused
    // in both layouts, as is a four-row exercise whose row count is not a multiple of four.
    const struct {
        const char* theme;
        int exercise;
        const char* description;
    } cases[] = {
        {"Grammar", 3, "Question 2 (ID 102) names no option from 1 to 4 as its solution."},
        {"Grammar", 4, "Question 2 (ID 104) names no option from 1 to 4 as its solution."},
        {"Grammar", 5, "Question 2 (ID 106) names no option from 1 to 4 as its solution."},
        {"Grammar", 6, "Question 2 (ID 108) names no option from 1 to 4 as its solution."},
        {"Grammar", 7, "Question 2 (ID 110) names no option from 1 to 4 as its solution."},
        {"Grammar", 8, "Question 2 (ID 112) has no option 4 (Desc)."},
        {"Grammar", 9, "Question 2 (ID 114) has no option 1 (SOL2)."},
        {"Grammar", 21, "The exercise has 21 questions; the screen shows at most 20."},
        {"Vocabulary", 3, "The exercise has 21 questions; the screen shows at most 20."},
        {"Vocabulary", 6, "The exercise has 6 rows, which do not make questions of four rows each."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Failure(c.theme, c.exercise), c.description) << c.theme << " 1/" << c.exercise;
    }
}

} // namespace
