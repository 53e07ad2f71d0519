/*
 * Checks the plain helpers behind the reading screen on hand-built rows, with no screen shown.
 * ReadingAnswers::Read splits content rows into text lines, an optional header and answer lines.
 * PageCount and PlaceOf lay the answer lines out in pages of five. PassageScroll works out which
 * line stands at the top of the text view and which arrows stay active. Each call takes plain
 * values and returns a value struct, so the cases can be traced by hand.
 */
#include "exercises/ReadingAnswers.h"
#include "exercises/PassageScroll.h"

#include <gtest/gtest.h>

#include "platform/Database.h"

namespace {

// Rows as the content table gives them: Question, Solution, Desc, ID.
platform::Recordset Rows(const std::vector<std::vector<QVariant>>& rows) {
    return platform::Recordset({"Question", "Solution", "Desc", "ID"}, rows);
}

TEST(ReadingAnswers, EveryRowIsALineOfTextAndItsSolutionSaysWhatElseItGives) {
    // A default QVariant is the Null a database field gives; rows 2, 4 and 5 use it for Question,
    // Solution and Desc.
    const QVariant null;
    platform::Recordset rows = Rows({
        {"Line one", "0", "The header", 11},
        {null, "B", "First prompt", 12},
        {"Line three", "", "not an answer", 13},
        {"Line four", null, "not an answer", 14},
        {"Line five", "A;C", null, 15},
    });
    // Row 1's solution "0" turns its Desc into the header. Rows 3 and 4 have an empty or Null
    // solution, so they only add their text line. That leaves two answer lines: row 2's,
    // referenced by its ID 12, and row 5's.
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(rows);
    // A Null question still takes its place in the text as a single space, so the text keeps one
    // entry per row.
    EXPECT_EQ(reading.Text, (QStringList{"Line one", " ", "Line three", "Line four", "Line five"}));
    EXPECT_EQ(reading.Header, "The header");
    ASSERT_EQ(reading.Answers.size(), 2u);
    EXPECT_EQ(reading.Answers[0].Prompt, "First prompt");
    EXPECT_EQ(reading.Answers[0].Solution, "B");
    EXPECT_EQ(reading.Answers[0].Reference, "12");
    EXPECT_EQ(reading.Answers[1].Prompt, "") << "a Null prompt is never handed on";
    EXPECT_EQ(reading.Answers[1].Solution, "A;C");
}

TEST(ReadingAnswers, AnswerRowsPastTheFifteenthOnlyAddTheirLine) {
    std::vector<std::vector<QVariant>> table;
    for (int i = 0; i < 18; ++i) table.push_back({QString("Line %1").arg(i), "A", QString("Prompt %1").arg(i), i});
    platform::Recordset rows = Rows(table);
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(rows);
    EXPECT_EQ(reading.Text.size(), 18);
    EXPECT_EQ(reading.Answers.size(), 15u);
    // The answers kept are those of the first fifteen rows, 0 to 14; rows 15 to 17 reach only the
    // text.
    EXPECT_EQ(reading.Answers.back().Prompt, "Prompt 14");
}

TEST(ReadingAnswers, FiveLinesMakeAPageAndThePagesAfterTheFirstStandWider) {
    // PageCount is lines divided by five, rounded up, but never below one: 0 lines still make 1
    // page, 6 make 2 and 11 make 3.
    const std::pair<int, short> pages[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}};
    for (const auto& [lines, count] : pages) EXPECT_EQ(ReadingAnswers::PageCount(lines), count) << lines << " lines";

    const struct {
        int index;
        short page;
        int top;
    } places[] = {{0, 1, 0}, {1, 1, 28}, {4, 1, 112}, {5, 2, 0}, {6, 2, 29}, {9, 2, 116}, {14, 3, 116}};
    for (const auto& c : places) {
        const ReadingAnswers::Place place = ReadingAnswers::PlaceOf(c.index, 24);
        EXPECT_EQ(place.Page, c.page) << "line " << c.index;
        EXPECT_EQ(place.Top, c.top) << "line " << c.index;
    }
}

TEST(ReadingAnswers, TheTextMovesThreeLinesAClickAndStopsWithItsLastLineAtTheBottom) {
    // Thirty lines in twelve rows: 1, 4, ..., 16, then 19 where line 30 is the bottom row.
    short top = 1;
    QList<short> tops{top};
    PassageScroll::View view = PassageScroll::Opening(12, 30);
    // Each click starts from the previous result's TopLine, and the loop stops once DownActive
    // turns false.
    while (view.DownActive) {
        view = PassageScroll::ReadingClick(top, false, 12, 30);
        top = view.TopLine;
        tops << top;
    }
    EXPECT_EQ(tops, (QList<short>{1, 4, 7, 10, 13, 16, 19}));
    EXPECT_TRUE(view.UpActive);

    const struct {
        short top;
        bool up;
        short total;
        PassageScroll::View after;
    } cases[] = {
        {17, false, 30, {19, true, false}}, // never past the last full view
        {19, true, 30, {16, true, true}},   {2, true, 30, {1, false, true}},
        {1, false, 12, {1, false, false}}, // a text that fits stays put
        {1, false, 14, {3, true, false}},
    };
    // A click moves three lines but is held within 1 to total - 12 + 1. So 17 down would be 20 and
    // stops at 19, 2 up stops at 1, and with 14 lines the limit is 3. Up stays active while the
    // top is above 1, and down while it is below that limit.
    for (const auto& c : cases) {
        const PassageScroll::View after = PassageScroll::ReadingClick(c.top, c.up, 12, c.total);
        EXPECT_EQ(after.TopLine, c.after.TopLine) << c.top << (c.up ? " up " : " down ") << c.total;
        EXPECT_EQ(after.UpActive, c.after.UpActive) << c.top << (c.up ? " up " : " down ") << c.total;
        EXPECT_EQ(after.DownActive, c.after.DownActive) << c.top << (c.up ? " up " : " down ") << c.total;
    }
}

} // namespace
