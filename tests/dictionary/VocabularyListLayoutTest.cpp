/*
 * Checks VocabularyListLayout, which sizes a vocabulary list job with RowsPerPage and PageCount
 * and then prints it. Print draws a heading, a page number, a rule, numbered rows with dotted
 * leaders, translations and a dated footer. It draws onto a RecordingPrintSurface, which keeps
 * each page's texts and lines with their fonts and pens. The tests find texts by their content and
 * compare positions in millimetres against the page size and margins.
 */
#include "dictionary/VocabularyListLayout.h"

#include <gtest/gtest.h>

#include "support/PrintSurfaceRecorder.h"
#include "support/TableRows.h"

namespace {

using platform::RecordingPrintSurface;
using Text = RecordingPrintSurface::Text;

// An A4 page in millimetres with 2 mm on every side; the expected coordinates below are built from
// these values.
constexpr double kVocabularyListLayoutW = 210;
constexpr double kVocabularyListLayoutH = 297;
const mdlPrint::PageMargins kVocabularyListLayoutMargins{2, 2, 2, 2};

// Names the words word1, word2 and so on from 1, all with the same translation, so a word's text
// tells its place in the list.
mdlPrint::PrintWordList Words(int count, const QString& translation = "Wort") {
    mdlPrint::PrintWordList words;
    for (int i = 1; i <= count; ++i) words.push_back({QStringLiteral("word%1").arg(i), translation});
    return words;
}

// Holds the recording surface at page size and the page count that Print returned.
struct Printed {
    RecordingPrintSurface printer{kVocabularyListLayoutW, kVocabularyListLayoutH};
    int pages = 0;
};

// Fixes the user name and the day, so the heading and footer texts are known in advance. The
// document only points at the caller's word list.
void PrintList(Printed& out, const mdlPrint::PrintWordList& words, int maxPages, const QString& language = "GERMAN",
               mdlPrint::PageMargins margins = kVocabularyListLayoutMargins) {
    VocabularyListLayout::Document doc;
    doc.Words = &words;
    doc.MaxPages = maxPages;
    doc.Margins = margins;
    doc.UserFullName = "Ada Quill";
    doc.Language = language;
    doc.Today = QDate(2024, 3, 5);
    out.pages = VocabularyListLayout::Print(out.printer, doc);
}

// Returns the first text on the page equal to the given string, or null when it was not printed.
const Text* VocabularyListLayoutFind(const RecordingPrintSurface::Page& page, const QString& text) {
    for (const Text& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

// Measures with a fresh surface set to the text's own font, so the width depends only on font and
// text.
double VocabularyListLayoutWidth(const Text& t) {
    RecordingPrintSurface measure;
    measure.SetFont(t.font);
    return measure.TextWidth(t.text);
}

// The line height h of 12-point Verdana, the font used for the heading and the rows.
double VocabularyListLayoutLineHeight12() {
    RecordingPrintSurface measure;
    measure.SetFont({"Verdana", 12, false, 0});
    return measure.TextHeight();
}

TEST(VocabularyListLayout, RowsAndPagesFollowTheLineHeight) {
    // One row per line height plus 4 mm, and one more.
    EXPECT_EQ(VocabularyListLayout::RowsPerPage(297, kVocabularyListLayoutMargins, 5), 33);
    EXPECT_EQ(VocabularyListLayout::RowsPerPage(289, kVocabularyListLayoutMargins, 5), 32);
    EXPECT_EQ(VocabularyListLayout::RowsPerPage(292, kVocabularyListLayoutMargins, 5), 33);
    EXPECT_EQ(VocabularyListLayout::RowsPerPage(291.9, kVocabularyListLayoutMargins, 5), 32);
    EXPECT_EQ(VocabularyListLayout::RowsPerPage(297, {20, 20, 20, 20}, 5), 29);
    // PageCount divides the words by rows per page, rounds up and caps at maxPages. For example,
    // 34 words need 2 pages, 67 words at a limit of 2 stay at 2, and 5000 / 33 = 151.5 rounds to
    // 152. No words, or a limit of zero or below, gives 0.
    struct Case {
        long count;
        int rows, maxPages, pages;
    } cases[] = {{1, 33, 5, 1},  {33, 33, 5, 1},  {34, 33, 5, 2}, {66, 33, 5, 2},       {67, 33, 2, 2},
                 {40, 33, 0, 0}, {40, 33, -3, 0}, {0, 33, 5, 0},  {5000, 33, 9999, 152}};
    for (const Case& c : cases)
        EXPECT_EQ(VocabularyListLayout::PageCount(c.count, c.rows, c.maxPages), c.pages) << c.count;
}

TEST(VocabularyListLayout, FortyWordsOnOnePageWithHeadingRuleRowsAndDate) {
    Printed out;
    PrintList(out, Words(40), 1);
    const double h = VocabularyListLayoutLineHeight12();
    const int rows = VocabularyListLayout::RowsPerPage(kVocabularyListLayoutH, kVocabularyListLayoutMargins, h);
    ASSERT_EQ(out.pages, 1);
    ASSERT_EQ(out.printer.Pages().size(), 1u);
    const auto& page = out.printer.Pages()[0];

    // The heading starts at the top-left margin corner in 12-point Verdana.
    const Text* heading = VocabularyListLayoutFind(page, "Vocabulary Learning List for Ada Quill");
    ASSERT_TRUE(heading);
    EXPECT_DOUBLE_EQ(heading->x, 2);
    EXPECT_DOUBLE_EQ(heading->y, 2);
    EXPECT_EQ(heading->font, (platform::PrintFont{"Verdana", 12, false, 0}));
    // The page number shares the heading's line, right-aligned to the right margin.
    const Text* pageNo = VocabularyListLayoutFind(page, "Page 1 of 1");
    ASSERT_TRUE(pageNo);
    EXPECT_DOUBLE_EQ(pageNo->y, 2);
    EXPECT_NEAR(pageNo->x + VocabularyListLayoutWidth(*pageNo), kVocabularyListLayoutW - 2, 1e-9);

    // The footer date is in 10 point, right-aligned and set one line height above the bottom
    // margin.
    const Text* date = VocabularyListLayoutFind(page, "5.3.2024");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->font.Size, 10);
    EXPECT_NEAR(date->x + VocabularyListLayoutWidth(*date), kVocabularyListLayoutW - 2, 1e-9);
    EXPECT_NEAR(date->y, kVocabularyListLayoutH - 2 - h, 1e-9);

    ASSERT_FALSE(page.lines.empty());
    // The first line is the solid rule of width 3 from margin to margin, one millimetre below the
    // heading line. Each later line k is row k's leader.
    const auto& rule = page.lines.front();
    EXPECT_EQ(rule.pen, (platform::PrintPen{3, platform::PenStyle::Solid}));
    EXPECT_DOUBLE_EQ(rule.x1, 2);
    EXPECT_DOUBLE_EQ(rule.x2, kVocabularyListLayoutW - 2);
    EXPECT_NEAR(rule.y1, 2 + h + 1, 1e-9);

    // Rows 1 to R, 8 mm apart below the rule; the rest of the forty is not printed.
    RecordingPrintSurface measure;
    measure.SetFont({"Verdana", 12, false, 0});
    const double w = measure.TextWidth(QString::number(rows));
    // Row k sits 8k below the rule. Its number, written with a leading space, is right-aligned in
    // a column as wide as the largest row number. The word starts 4 past that column. The dotted
    // leader runs from 54 past the column to 54 before the right margin, 6 below the row's y.
    for (int k = 1; k <= rows; ++k) {
        SCOPED_TRACE(k);
        const double y = 2 + h + 1 + 8 * k;
        const Text* number = VocabularyListLayoutFind(page, QStringLiteral(" %1").arg(k));
        ASSERT_TRUE(number);
        EXPECT_NEAR(number->y, y, 1e-9);
        EXPECT_NEAR(number->x, 2 + w - measure.TextWidth(QString::number(k)), 1e-9);
        const Text* word = VocabularyListLayoutFind(page, QStringLiteral("word%1").arg(k));
        ASSERT_TRUE(word);
        EXPECT_NEAR(word->x, 2 + w + 4, 1e-9);
        EXPECT_NEAR(word->y, y, 1e-9);
        const auto& leader = page.lines[std::size_t(k)];
        EXPECT_EQ(leader.pen, (platform::PrintPen{2, platform::PenStyle::Dotted}));
        EXPECT_NEAR(leader.x1, 2 + w + 54, 1e-9);
        EXPECT_NEAR(leader.x2, kVocabularyListLayoutW - 2 - 54, 1e-9);
        EXPECT_NEAR(leader.y1, y + 6, 1e-9);
    }
    // With a one-page limit, words after the last row are not carried anywhere.
    EXPECT_FALSE(VocabularyListLayoutFind(page, QStringLiteral("word%1").arg(rows + 1)));
    for (const Text& t : page.texts) {
        SCOPED_TRACE(testsupport::RowName(page.texts, t));
        // Translations start 50 before the right margin in 12 point.
        if (t.text == "Wort") {
            EXPECT_NEAR(t.x, kVocabularyListLayoutW - 2 - 50, 1e-9);
            EXPECT_EQ(t.font.Size, 12);
        }
    }
}

TEST(VocabularyListLayout, PagesCountUpToTheLimitAndTheNumberColumnFitsRowsTimesPages) {
    const double h = VocabularyListLayoutLineHeight12();
    const int rows = VocabularyListLayout::RowsPerPage(kVocabularyListLayoutH, kVocabularyListLayoutMargins, h);
    struct Case {
        int count, maxPages, pages;
    } cases[] = {{1, 1, 1}, {rows * 2 + 1, 5, 3}, {rows * 2, 5, 2}, {rows * 4, 2, 2}, {40, 0, 0}, {40, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Printed out;
        PrintList(out, Words(c.count), c.maxPages);
        EXPECT_EQ(out.pages, c.pages);
        // With no pages, the surface must not have been printed to at all.
        if (c.pages == 0) {
            EXPECT_FALSE(out.printer.Printed());
            continue;
        }
        ASSERT_EQ(int(out.printer.Pages().size()), c.pages);
        RecordingPrintSurface measure;
        measure.SetFont({"Verdana", 12, false, 0});
        // The number column is as wide as rows × pages, the largest number any printed page could
        // carry, so the word column has the same x on every page.
        const double w = measure.TextWidth(QString::number(rows * c.pages));
        for (int p = 1; p <= c.pages; ++p) {
            const auto& page = out.printer.Pages()[std::size_t(p - 1)];
            EXPECT_TRUE(VocabularyListLayoutFind(page, QStringLiteral("Page %1 of %2").arg(p).arg(c.pages)));
            const int first = (p - 1) * rows + 1;
            const Text* word = VocabularyListLayoutFind(page, QStringLiteral("word%1").arg(first));
            ASSERT_TRUE(word);
            EXPECT_NEAR(word->x, 2 + w + 4, 1e-9);
        }
        // The last word printed is the smaller of the word count and the rows that fit on the
        // printed pages.
        const int last = std::min(c.count, rows * c.pages);
        EXPECT_TRUE(VocabularyListLayoutFind(out.printer.Pages().back(), QStringLiteral("word%1").arg(last)));
    }
}

TEST(VocabularyListLayout, AWideTranslationPrintsItsFirstTwoLinesSmaller) {
    const QString wide = "a translation that is far too long for fifty-four millimetres at twelve points, "
                         "so long that it needs a third line as well";
    Printed out;
    PrintList(out, {{"word", wide}}, 1);
    const auto& page = out.printer.Pages()[0];
    const Text* word = VocabularyListLayoutFind(page, "word");
    ASSERT_TRUE(word);
    std::vector<const Text*> parts;
    // A translation too wide for its column at 12 point is set in 8 point, 2 above and 2 below the
    // row's y. Only two such parts appear, although this text would need a third line.
    for (const Text& t : page.texts)
        if (t.font.Size == 8) parts.push_back(&t);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[0]->y, word->y - 2, 1e-9);
    EXPECT_NEAR(parts[1]->y, word->y + 2, 1e-9);
    for (const Text* t : parts) {
        EXPECT_NEAR(t->x, kVocabularyListLayoutW - 2 - 50, 1e-9);
        // Each part, up to any double space, is a piece of the original translation.
        EXPECT_TRUE(wide.contains(t->text.split("  ").front()));
    }
}

TEST(VocabularyListLayout, OnlyTranslationsAreGreek) {
    Printed out;
    PrintList(out, {{"word", QString::fromUtf8("λέξη")}, {"house", QString::fromUtf8("σπίτι")}}, 1, "GREEK");
    int greek = 0;
    for (const Text& t : out.printer.Pages()[0].texts) {
        const bool translation = t.text == QString::fromUtf8("λέξη") || t.text == QString::fromUtf8("σπίτι");
        // With GREEK only the translations get the Greek charset; the headwords, heading and other
        // texts keep 0.
        EXPECT_EQ(t.font.Charset, translation ? platform::kCharsetGreek : 0) << t.text.toStdString();
        greek += translation;
    }
    EXPECT_EQ(greek, 2);
    Printed german;
    PrintList(german, {{"street", QString::fromUtf8("Straße")}}, 1, "GERMAN");
    // A German list keeps charset 0 on every text, ß included.
    for (const Text& t : german.printer.Pages()[0].texts) EXPECT_EQ(t.font.Charset, 0);
}

TEST(VocabularyListLayout, OverlongWordsAndEmptyTranslationsStayInTheirColumns) {
    const QString endless = "Pneumonoultramicroscopicsilicovolcanoconiosis" + QString(60, u'x');
    Printed out;
    PrintList(out, {{endless, endless}, {"empty", ""}, {QString::fromUtf8("élève"), QString::fromUtf8("Schüler")}}, 1);
    const auto& page = out.printer.Pages()[0];
    const double translationX = kVocabularyListLayoutW - 2 - 50;
    for (const Text& t : page.texts) {
        SCOPED_TRACE(testsupport::RowName(page.texts, t));
        // The copy of the overlong headword that lies left of the translation column must end
        // before that column. The overlong translation starts at the column and may reach at most
        // 4 past the right margin.
        if (t.text == endless && t.x < translationX) {
            EXPECT_LE(t.x + VocabularyListLayoutWidth(t), translationX);
        } else if (t.text.contains("Pneumono")) {
            EXPECT_NEAR(t.x, translationX, 1e-9);
            EXPECT_LE(t.x + VocabularyListLayoutWidth(t), kVocabularyListLayoutW - 2 + 4 + 1e-9);
        }
    }
    // An empty translation still leaves its word printed, and the next row's translation is
    // printed too.
    EXPECT_TRUE(VocabularyListLayoutFind(page, "empty"));
    EXPECT_TRUE(VocabularyListLayoutFind(page, QString::fromUtf8("Schüler")));
}

} // namespace
