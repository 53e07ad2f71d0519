/*
 * Checks how a dictionary entry prints on a recording surface. The title and date come first with
 * a rule under them, then each heading and its text, one 12-point line apart at the left margin.
 * An empty translation drops its block, and only the translation gets the Greek charset. Long
 * blocks wrap inside the right margin, and an overlong entry continues from the top margin of the
 * next page.
 */
#include "dictionary/DictionaryPageLayout.h"

#include <gtest/gtest.h>

#include "support/PrintSurfaceRecorder.h"
#include "support/ScopedDialogSeams.h"

namespace {

using platform::RecordingPrintSurface;
using Text = RecordingPrintSurface::Text;

constexpr double kW = 210;
constexpr double kH = 297;
const mdlPrint::PageMargins kMargins{2, 2, 2, 2};

DictionaryPageLayout::Entry Apple() {
    DictionaryPageLayout::Entry e;
    e.Type = "noun";
    e.Word = "apple";
    e.Definition = "a round fruit";
    e.Example = "She ate an apple.";
    e.Translation = "Apfel";
    e.Heading = "Translation:";
    return e;
}

// Prints with a fixed date so that the date text is known in advance, and returns only the texts
// of the first page.
std::vector<Text> PrintPage(const DictionaryPageLayout::Entry& entry, RecordingPrintSurface& printer,
                            mdlPrint::PageMargins margins = kMargins) {
    DictionaryPageLayout::Print(printer, entry, margins, QDate(2024, 3, 5));
    return printer.Pages().front().texts;
}

// The line height of 12-point Verdana on a fresh surface, which is the step the tests expect
// between printed lines.
double LineHeight12() {
    RecordingPrintSurface measure;
    measure.SetFont({"Verdana", 12, false, 0});
    return measure.TextHeight();
}

QStringList TextsOf(const std::vector<Text>& texts) {
    QStringList out;
    for (const Text& t : texts) out << t.text;
    return out;
}

TEST(DictionaryPageLayout, TitleDateRuleThenEachBlockUnderItsHeading) {
    RecordingPrintSurface printer(kW, kH);
    // Margins of 10, 15, 20 and 25 keep the sides apart, and the texts show that they land as left
    // 10, right 15 and top 20.
    const std::vector<Text> texts = PrintPage(Apple(), printer, {10, 15, 20, 25});
    const double h = LineHeight12();
    // The line after the last block before the definition holds a single space, where every other
    // gap holds empty text.
    EXPECT_EQ(TextsOf(texts), (QStringList{"Dictionary entry : apple (noun)", "5.3.2024", "", "English:", "apple", "",
                                           "Type:", "noun", "", "Translation:", "Apfel", " ",
                                           "Definition:", "a round fruit", "", "Example:", "She ate an apple."}));
    EXPECT_DOUBLE_EQ(texts[0].x, 10);
    EXPECT_DOUBLE_EQ(texts[0].y, 20);
    RecordingPrintSurface measure;
    measure.SetFont(texts[1].font);
    // The date is right-aligned, so its right edge meets the width less the right margin: 210 - 15
    // = 195.
    EXPECT_NEAR(texts[1].x + measure.TextWidth("5.3.2024"), kW - 15, 1e-9);
    EXPECT_DOUBLE_EQ(texts[1].y, 20);
    ASSERT_EQ(printer.Pages().front().lines.size(), 1u);
    const auto& rule = printer.Pages().front().lines.front();
    EXPECT_EQ(rule.pen, (platform::PrintPen{3, platform::PenStyle::Solid}));
    EXPECT_DOUBLE_EQ(rule.x1, 10);
    EXPECT_DOUBLE_EQ(rule.x2, kW - 15);
    // The rule sits one line and one unit below the top margin, at 20 + h + 1.
    EXPECT_NEAR(rule.y1, 20 + h + 1, 1e-9);
    // Line by line below the rule, at the left margin, all in 12 points; the headings bold.
    for (std::size_t i = 2; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        EXPECT_DOUBLE_EQ(texts[i].x, 10);
        // Index 2, the empty line, sits at the rule's height, and each later line is one h lower;
        // "English:" at index 3 lands at 20 + 2h + 1.
        EXPECT_NEAR(texts[i].y, 20 + h + 1 + double(i - 2) * h, 1e-9);
        EXPECT_EQ(texts[i].font.Size, 12);
        EXPECT_EQ(texts[i].font.Bold, texts[i].text.endsWith(':'));
        EXPECT_EQ(texts[i].font.Charset, 0);
    }
}

// Clearing both the translation and its heading drops that block, so the single-space line follows
// the type instead. A Greek translation gets the Greek charset on its own line only, and its
// heading and every other text stay at 0.
TEST(DictionaryPageLayout, EnglishOnlyHasNoTranslationBlockAndGreekIsOnlyTheTranslation) {
    DictionaryPageLayout::Entry english = Apple();
    english.Translation.clear();
    english.Heading.clear();
    RecordingPrintSurface printer(kW, kH);
    EXPECT_EQ(TextsOf(PrintPage(english, printer)),
              (QStringList{"Dictionary entry : apple (noun)", "5.3.2024", "", "English:", "apple", "", "Type:", "noun",
                           " ", "Definition:", "a round fruit", "", "Example:", "She ate an apple."}));

    DictionaryPageLayout::Entry greek = Apple();
    greek.Translation = QString::fromUtf8("μήλο");
    greek.Greek = true;
    RecordingPrintSurface greekPrinter(kW, kH);
    for (const Text& t : PrintPage(greek, greekPrinter))
        EXPECT_EQ(t.font.Charset, t.text == greek.Translation ? platform::kCharsetGreek : 0) << t.text.toStdString();
}

TEST(DictionaryPageLayout, LongBlocksWrapTheDefinitionSkippingEmptyLinesTheExampleNot) {
    DictionaryPageLayout::Entry entry = Apple();
    const QString longWord = QString(70, u'w');
    entry.Word = longWord;
    entry.Definition = longWord + " and then some more words";
    entry.Example = longWord + " in an example";
    RecordingPrintSurface printer(kW, kH);
    const QStringList texts = TextsOf(PrintPage(entry, printer));
    const qsizetype definition = texts.indexOf("Definition:");
    const qsizetype example = texts.indexOf("Example:");
    ASSERT_GT(definition, 0);
    ASSERT_GT(example, definition);
    // Definition: no empty lines among its wrapped ones; then the empty line before the example heading.
    EXPECT_EQ(texts.mid(definition + 1, example - definition - 2),
              (QStringList{longWord, "and  then  some  more  words"}));
    // Example: the empty first line, the lines, the empty last one.
    EXPECT_EQ(texts.mid(example + 1), (QStringList{"", longWord, "in  an  example", ""}));
    for (const Text& t : printer.Pages().front().texts) {
        RecordingPrintSurface measure;
        measure.SetFont(t.font);
        // Every printed text, not only the wrapped ones, must end inside the right margin of 2.
        EXPECT_LE(t.x + measure.TextWidth(t.text), kW - 2 + 1e-9) << t.text.toStdString();
    }
}

TEST(DictionaryPageLayout, AnEntryLongerThanThePageGoesOnOverTheNextAtTheTopMargin) {
    DictionaryPageLayout::Entry entry = Apple();
    QStringList words;
    for (int i = 0; i < 10; ++i) words << QStringLiteral("sentence%1 with several words").arg(i);
    entry.Example = words.join(' ');
    platform::ScopedDialogSeams seams;
    // A page 90 high cannot hold the ten-sentence example, so Print must use more than one page
    // and return the count it recorded.
    RecordingPrintSurface printer(kW, 90);
    const int pages = DictionaryPageLayout::Print(printer, entry, kMargins, QDate(2024, 3, 5));
    ASSERT_GT(pages, 1);
    ASSERT_EQ(int(printer.Pages().size()), pages);
    const double h = LineHeight12();
    for (const auto& page : printer.Pages())
        for (const Text& t : page.texts) EXPECT_LE(t.y + h, 90 - 2 + 1e-9);
    EXPECT_DOUBLE_EQ(printer.Pages()[1].texts.front().y, 2);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

} // namespace
