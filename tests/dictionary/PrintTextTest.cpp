/*
 * Tests the text helpers in mdlPrint against a recording print surface that measures text with the
 * font currently set and keeps what is drawn on each page. splitText either returns the text
 * unchanged or breaks it into lines greedily by measured width. PrintDate formats a date without
 * leading zeros, and PrintCentredBlock fits a list of lines into a box, centring them and
 * shrinking the font only when needed.
 */
#include "dictionary/PrintText.h"

#include <gtest/gtest.h>

#include "support/PrintSurfaceRecorder.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

namespace {

using mdlPrint::splitText;

// widthOf sets the width, so each case's limit follows the fonts the surface uses and not fixed
// numbers.
struct SplitCase {
    const char* name;
    QString text;
    QString widthOf; // the width is this text's width in bold-less 12 points, plus a hair
    bool wrapped;
    QStringList expected;
};

TEST(PrintText, SplitTextFitsOrWrapsGreedily) {
    // In the wrapped results, words that share a line are joined by two blanks and an empty line
    // comes last. When the first word alone is too wide, an empty line comes first and the
    // too-wide word still gets a line to itself.
    const SplitCase cases[] = {
        {"empty", "", "x", false, {""}},
        {"fitting text untouched", "  two  words ", "  two  words  ", false, {"  two  words "}},
        {"two of three words fit", "alpha beta gammadelta", " alpha beta ", true, {"alpha  beta", "gammadelta", ""}},
        {"first word too wide", "Extraordinarily short", "short", true, {"", "Extraordinarily", "short", ""}},
        {"one word too wide", "Unbreakable", "Unbr", true, {"", "Unbreakable", ""}},
        {"Greek, German and French",
         QString::fromUtf8("λέξη Straße élève"),
         QString::fromUtf8(" λέξη Straße "),
         true,
         {QString::fromUtf8("λέξη  Straße"), QString::fromUtf8("élève"), ""}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingPrintSurface printer;
        printer.SetFont({"Verdana", 12, false, 0});
        // The extra 0.01 lets a text exactly as wide as widthOf still fit.
        const double width = printer.TextWidth(c.widthOf) + 0.01;
        const mdlPrint::WrappedText result = splitText(printer, c.text, width, false, 12);
        EXPECT_EQ(result.Wrapped, c.wrapped);
        if (c.wrapped) {
            EXPECT_EQ(result.Lines, c.expected);
        } else {
            EXPECT_EQ(result.Text, c.expected.front());
        }
    }
}

// After the call the surface keeps the bold flag that was passed in, but its size stays what it
// was before, whatever size argument is given (8 leaves it at 12).
TEST(PrintText, SplitTextMeasuresBoldAndLeavesTheBoldFlagAndTheSize) {
    platform::RecordingPrintSurface printer;
    printer.SetFont({"Verdana", 10, false, 0});
    const QString text = "heavy words";
    const double plainWidth = printer.TextWidth(text);
    // Fits in plain letters, not in bold ones.
    const mdlPrint::WrappedText result = splitText(printer, text, plainWidth + 0.01, true, 10);
    EXPECT_TRUE(result.Wrapped);
    EXPECT_TRUE(printer.Font().Bold);
    EXPECT_EQ(printer.Font().Size, 10);

    printer.SetFontSize(12);
    splitText(printer, "short", 100, false, 8);
    EXPECT_FALSE(printer.Font().Bold);
    EXPECT_EQ(printer.Font().Size, 12);
}

TEST(PrintText, ATextNeedingATwelfthLineIsReportedAndGivesAnEmptyText) {
    platform::ScopedDialogSeams seams;
    platform::RecordingPrintSurface printer;
    printer.SetFont({"Verdana", 12, false, 0});
    QStringList words;
    for (int i = 0; i < 12; ++i) words << QStringLiteral("word%1").arg(i);
    // Each word fits alone but no two do, so n words give n lines plus the trailing empty one:
    // eleven words make 12 lines, and twelve words pass the limit.
    const double width = printer.TextWidth("word10") + 0.5;
    const mdlPrint::WrappedText twelve = splitText(printer, words.join(' '), width, false, 12);
    EXPECT_FALSE(twelve.Wrapped);
    EXPECT_EQ(twelve.Text, "");
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().front().contains("Tolvane.mdlPrint.splitText"));

    words.removeLast();
    const mdlPrint::WrappedText eleven = splitText(printer, words.join(' '), width, false, 12);
    EXPECT_TRUE(eleven.Wrapped);
    EXPECT_EQ(eleven.Lines.size(), 12);
    EXPECT_EQ(seams.ErrorReports().size(), 1);
}

TEST(PrintText, TheDateHasNoLeadingZeros) {
    const std::pair<QDate, QString> cases[] = {
        {QDate(2024, 3, 5), "5.3.2024"}, {QDate(2026, 12, 14), "14.12.2026"}, {QDate(999, 1, 1), "1.1.0999"}};
    for (const auto& [date, text] : cases) EXPECT_EQ(mdlPrint::PrintDate(date), text);
}

TEST(PrintText, ABlockStaysInsideItsBox) {
    struct Case {
        const char* name;
        QStringList lines;
        double width, height;
        bool shrinks;
    };
    const Case cases[] = {
        {"fits", {"one", "two"}, 60, 30, false},
        {"too wide", {"Pneumonoultramicroscopicsilicovolcanoconiosis"}, 60, 30, true},
        {"too tall", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 60, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingPrintSurface printer;
        printer.SetFont({"Verdana", 10, true, 0});
        // The box starts at x 20 and y 40, and the font size must be 10 again after the call.
        mdlPrint::PrintCentredBlock(printer, c.lines, 20, 40, c.width, c.height);
        EXPECT_EQ(printer.Font().Size, 10);
        const auto& texts = printer.Pages().front().texts;
        ASSERT_EQ(int(texts.size()), c.lines.size());
        double top = 1e9, bottom = -1e9;
        for (const auto& t : texts) {
            SCOPED_TRACE(testsupport::RowName(texts, t));
            // A line drawn smaller than 10 points is allowed only in the cases that cannot fit at
            // full size.
            EXPECT_EQ(t.font.Size < 10, c.shrinks);
            platform::RecordingPrintSurface measure;
            measure.SetFont(t.font);
            EXPECT_GE(t.x, 20);
            EXPECT_LE(t.x + measure.TextWidth(t.text), 20 + c.width + 1e-9);
            // Centred across the box.
            EXPECT_NEAR(t.x - 20, 20 + c.width - (t.x + measure.TextWidth(t.text)), 1e-6);
            top = std::min(top, t.y);
            bottom = std::max(bottom, t.y + measure.TextHeight());
        }
        EXPECT_GE(top, 40);
        EXPECT_LE(bottom, 40 + c.height + 1e-9);
        // The same balance holds vertically for the whole block, from its highest top to its
        // lowest bottom.
        EXPECT_NEAR(top - 40, 40 + c.height - bottom, 1e-6);
    }
}

} // namespace
