/*
 * Tests the model of a scrolling list of text lines. It takes its lines as one QVariant, shows a
 * page of rows from a top line, and can number the rows, colour the hovered and locked rows, and
 * map pixel heights to rows. The helpers build a list, then read back which line each 1-based row
 * shows and which rows are orange. They also turn a thrown AppError into its number. Setters may
 * be called in any order, and the rows are read after the last change.
 */
#include "controls/models/LineListModel.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QStringList Numbered(int count) {
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        lines << QStringLiteral("line %1").arg(k);
    }
    return lines;
}

// The row count and top line are set before the lines, so the row contents must be worked out
// again when the lines change.
LineListModel List(const QVariant& lines, short rows = 10, short top = 1) {
    LineListModel model(QStringLiteral("tvObjDemo.UcMultiLineSmall"));
    model.setNoLines(rows);
    model.setCurrentTopLine(top);
    model.setLines(lines);
    return model;
}

// The lines the rows show, one entry a row: the line's number, 0 for a row that shows none.
std::vector<int> ShownLines(const LineListModel& model) {
    std::vector<int> shown;
    for (int row = 1; row <= model.RowCount(); ++row) {
        const LineListModel::Row r = model.RowAt(row);
        shown.push_back(r.shown ? r.line : 0);
    }
    return shown;
}

// Appends `hidden` zeros for rows with no line. For example, Range(1, 5, 5) gives 1 to 5 and then
// five zeros, and Range(1, 0, 10) gives ten zeros.
std::vector<int> Range(int first, int last, int hidden = 0) {
    std::vector<int> lines;
    for (int k = first; k <= last; ++k) {
        lines.push_back(k);
    }
    lines.insert(lines.end(), hidden, 0);
    return lines;
}

std::vector<int> OrangeRows(const LineListModel& model) {
    std::vector<int> rows;
    for (int row = 1; row <= model.RowCount(); ++row) {
        if (model.RowAt(row).orange) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Returns 0 when the call throws nothing. Exceptions other than AppError are not caught.
long ErrorNumber(auto&& call) {
    try {
        call();
    } catch (const platform::AppError& error) {
        return error.Number();
    }
    return 0;
}

} // namespace

TEST(LineListModel, ANewListReadsItsDefaults) {
    const LineListModel model(QStringLiteral("tvObjDemo.UcMultiLine"));
    EXPECT_EQ(model.NoLines(), 10);
    EXPECT_EQ(model.CurrentTopLine(), 1);
    EXPECT_EQ(model.TotalLines(), 0);
    EXPECT_EQ(model.LockedLine(), 0);
    EXPECT_EQ(model.HoverRow(), 1);
    EXPECT_FALSE(model.ShowNumbers());
    EXPECT_FALSE(model.EnableLockedLine());
    // A list is 8 pixels plus 22 per row: 8 + 22 × 10 = 228.
    EXPECT_EQ(LineListModel::ListHeight(model.RowCount()), 228);
    EXPECT_EQ(ShownLines(model), Range(1, 0, 10));
}

TEST(LineListModel, TheRowsShowTheTopLineOrTheLastFullPage) {
    const struct {
        int total;
        short rows;
        short top;
        int first; // the first line shown; the top line still reads as written
    } cases[] = {
        {30, 10, 25, 21}, {30, 10, 22, 21}, {30, 10, 21, 21}, {30, 10, 20, 20},       {30, 10, 19, 19}, {30, 10, 1, 1},
        {12, 10, 3, 3},   {12, 10, 4, 3},   {12, 10, 2, 2},   {3, 10, 1, 1},          {3, 10, 7, 1},    {10, 10, 1, 1},
        {11, 10, 2, 2},   {11, 10, 5, 2},   {30, 4, 28, 27},  {5000, 10, 4995, 4991},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const LineListModel model = List(Numbered(c.total), c.rows, c.top);
        // The last line shown is cut at the total, so a short list leaves rows empty. With 3 lines
        // and 10 rows, seven rows stay empty.
        const int last = std::min(c.total, c.first + c.rows - 1);
        EXPECT_EQ(ShownLines(model), Range(c.first, last, c.rows - (last - c.first + 1)))
            << c.total << " lines, " << c.rows << " rows, top " << c.top;
        EXPECT_EQ(model.CurrentTopLine(), c.top);
        EXPECT_EQ(model.FirstLineShown(), c.first);
    }
}

// A top line below 1 is stored as 1. A row count of 0 is stored as 10, while a negative count is
// kept as written but gives 0 rows.
TEST(LineListModel, TopLinesBelowOneAreTakenAsOneAndNoLinesZeroAsTen) {
    LineListModel model = List(Numbered(30));
    for (const short top : {short(-5), short(0), short(-32768)}) {
        model.setCurrentTopLine(top);
        EXPECT_EQ(model.CurrentTopLine(), 1) << top;
        EXPECT_EQ(ShownLines(model), Range(1, 10)) << top;
    }
    model.setNoLines(4);
    EXPECT_EQ(model.RowCount(), 4);
    model.setNoLines(0);
    EXPECT_EQ(model.NoLines(), 10);
    EXPECT_EQ(model.RowCount(), 10);
    model.setNoLines(-3);
    EXPECT_EQ(model.NoLines(), -3);
    EXPECT_EQ(model.RowCount(), 0) << "no rows, never a negative height";
    // With no rows, only the fixed 8 pixels remain.
    EXPECT_EQ(LineListModel::ListHeight(model.RowCount()), 8);
}

// A single string is one line unless it is empty. Each element of a list is a line, whatever its
// type: a null element shows as empty text, and 42 shows as "42".
TEST(LineListModel, TextsAndTheirLines) {
    QVariantList mixed{QStringLiteral("first"), QVariant(), 42};
    const struct {
        const char* name;
        QVariant lines;
        int total;
        std::vector<int> shown; // first three rows
    } cases[] = {
        {"unset", QVariant(), 0, {0, 0, 0}},
        {"empty text", QString(), 0, {0, 0, 0}},
        {"one text", QStringLiteral("only"), 1, {1, 0, 0}},
        {"empty list", QStringList(), 0, {0, 0, 0}},
        {"list of texts", Numbered(3), 3, {1, 2, 3}},
        {"list of values", mixed, 3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        const LineListModel model = List(c.lines);
        EXPECT_EQ(model.TotalLines(), c.total) << c.name;
        EXPECT_EQ(model.Lines(), c.lines) << c.name << ": read back as written";
        const std::vector<int> shown = ShownLines(model);
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), c.shown) << c.name;
    }
    const LineListModel list = List(mixed);
    EXPECT_EQ(list.RowAt(2).text, QString());
    EXPECT_EQ(list.RowAt(3).text, QStringLiteral("42"));
}

// Line counts from 1. A line past the end gives the missing-line text, and a line below 1 throws
// SubscriptOutOfRange even when the list is empty. A single text is returned for any line number,
// zero and negatives included. An unset list gives empty text.
TEST(LineListModel, LineGivesTheTextTheMissingLineTextOrFailsBelowOne) {
    const LineListModel three = List(Numbered(3));
    EXPECT_EQ(three.Line(1), QStringLiteral("line 1"));
    EXPECT_EQ(three.Line(3), QStringLiteral("line 3"));
    EXPECT_EQ(three.Line(4), QStringLiteral("Error cannot find the requested line"));
    EXPECT_EQ(three.Line(32767), LineListModel::MissingLine);
    for (const short below : {short(0), short(-1), short(-32768)}) {
        EXPECT_EQ(ErrorNumber([&] { three.Line(below); }), platform::Err::SubscriptOutOfRange) << below;
    }
    EXPECT_EQ(ErrorNumber([&] { List(QStringList()).Line(0); }), platform::Err::SubscriptOutOfRange);
    EXPECT_EQ(List(QStringList()).Line(1), LineListModel::MissingLine);

    const LineListModel single = List(QStringLiteral("only"));
    for (const short any : {short(7), short(1), short(0), short(-4)}) {
        EXPECT_EQ(single.Line(any), QStringLiteral("only")) << any;
    }
    EXPECT_EQ(List(QVariant()).Line(1), QString());
}

// With 40000 lines, TotalLines throws Overflow because the count does not fit 16 bits. Top 32767
// is still shown as written, since 40000 − 10 + 1 is larger.
TEST(LineListModel, ACountBeyondSixteenBitsOverflowsButTheRowsStillShow) {
    const LineListModel model = List(Numbered(40000), 10, 32767);
    EXPECT_EQ(ErrorNumber([&] { model.TotalLines(); }), platform::Err::Overflow);
    EXPECT_EQ(ShownLines(model), Range(32767, 32776));
    EXPECT_EQ(model.Line(32767), QStringLiteral("line 32767"));
}

TEST(LineListModel, ANewListRefillsEveryRow) {
    LineListModel model = List(Numbered(5));
    EXPECT_EQ(ShownLines(model), Range(1, 5, 5));
    model.setLines(Numbered(12));
    EXPECT_EQ(ShownLines(model), Range(1, 10));
    model.setLines(QStringLiteral("one text"));
    EXPECT_EQ(ShownLines(model), Range(1, 1, 9));
    EXPECT_EQ(model.RowAt(1).text, QStringLiteral("one text"));
}

TEST(LineListModel, NumbersStandBesideLineOneAndEveryFifthLineShown) {
    const struct {
        QVariant lines;
        short top;
        std::vector<int> numberedRows;
    } cases[] = {
        {Numbered(30), 1, {1, 5, 10}},   {Numbered(30), 3, {3, 8}},
        {Numbered(30), 25, {5, 10}}, // lines 25 and 30 of the last page, 21 to 30
        {Numbered(7), 1, {1, 5}},    // nothing beside the rows without a line
        {QStringLiteral("one"), 4, {1}}, {QString(), 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        LineListModel model = List(c.lines, 10, c.top);
        model.setShowNumbers(true);
        std::vector<int> numbered;
        for (int row = 1; row <= model.RowCount(); ++row) {
            if (model.RowAt(row).numberShown) {
                numbered.push_back(row);
            }
        }
        EXPECT_EQ(numbered, c.numberedRows) << "top " << c.top;
        model.setShowNumbers(false);
        EXPECT_FALSE(model.RowAt(1).numberShown);
    }
}

TEST(LineListModel, HoverLockAndClean) {
    LineListModel model = List(Numbered(30));
    model.setEnableLockedLine(true);
    EXPECT_EQ(model.ClickRow(3), QStringLiteral("line 3"));
    EXPECT_EQ(model.LockedLine(), 3);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({3}));
    model.PointerOnRow(4);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({3, 4}));
    model.PointerOnRow(6);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({3, 6}));
    model.Clean(false);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({3}));
    model.setCurrentTopLine(7);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({3})) << "the lock belongs to the row, not the line";
    EXPECT_EQ(model.RowAt(3).text, QStringLiteral("line 9"));
    model.Clean(true);
    EXPECT_TRUE(OrangeRows(model).empty());
    EXPECT_EQ(model.LockedLine(), 3);

    model.ClickRow(5);
    model.ClickRow(2);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({2})) << "a click takes the lock from the row before";
    model.setLockedLine(8);
    EXPECT_EQ(OrangeRows(model), std::vector<int>({2, 8})) << "writing LockedLine leaves the row before as it was";
    EXPECT_EQ(model.HoverRow(), 8);

    model.SetUp();
    EXPECT_TRUE(OrangeRows(model).empty()) << "laid out afresh, every row is navy";
    EXPECT_EQ(model.LockedLine(), 8);
}

// With locking off, clicks still return text and set LockedLine. No row turns orange, and neither
// the pointer nor setLockedLine moves HoverRow from 1.
TEST(LineListModel, WithoutLockColouringRowsKeepTheirColourButClicksAreStored) {
    LineListModel model = List(Numbered(30));
    model.PointerOnRow(4);
    EXPECT_EQ(model.ClickRow(2), QStringLiteral("line 2"));
    EXPECT_EQ(model.LockedLine(), 2);
    model.setLockedLine(5);
    EXPECT_TRUE(OrangeRows(model).empty());
    EXPECT_EQ(model.HoverRow(), 1);
}

// Locked or hovered rows outside 1 to the row count are never coloured. When rows are cut from 10
// to 4 and then added back, the new rows start navy.
TEST(LineListModel, RowsThatDoNotExistAreNeverColoured) {
    LineListModel model = List(Numbered(30));
    model.setEnableLockedLine(true);
    for (const short row : {short(0), short(11), short(-2), short(32767)}) {
        model.setLockedLine(row);
        model.Clean(false);
        model.Clean(true);
        EXPECT_TRUE(OrangeRows(model).empty()) << row;
    }
    model.PointerOnRow(9);
    model.setNoLines(4);
    model.PointerOnRow(2);
    model.Clean(true);
    EXPECT_TRUE(OrangeRows(model).empty());
    model.setNoLines(10);
    EXPECT_TRUE(OrangeRows(model).empty()) << "rows added later start navy";
}

// Each row is an 18-pixel band starting at 5 + 22 × (row − 1), followed by a 4-pixel gap that maps
// to 0. For example, row 1 covers 5 to 22, pixels 23 to 26 are a gap, and row 2 starts at 27. Any
// y before 5, past row 10 or past the given row count also maps to 0.
TEST(LineListModel, RowBandsInPixels) {
    const struct {
        int y;
        int row;
    } cases[] = {{-3, 0}, {0, 0},  {4, 0},    {5, 1},    {22, 1},  {23, 0},  {26, 0},
                 {27, 2}, {44, 2}, {203, 10}, {220, 10}, {221, 0}, {225, 0}, {229, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineListModel::RowAtY(c.y, 10), c.row) << c.y;
    }
    EXPECT_EQ(LineListModel::RowAtY(27, 1), 0) << "beyond the row count";
    EXPECT_EQ(LineListModel::RowTop(1), 5);
    EXPECT_EQ(LineListModel::RowTop(10), 203);
    EXPECT_EQ(LineListModel::ListHeight(4), 96);
    EXPECT_EQ(LineListModel::ListHeight(14), 316);
}
