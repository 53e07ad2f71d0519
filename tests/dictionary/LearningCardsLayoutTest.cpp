/*
 * Tests LearningCardsLayout on two recording print surfaces of 210 by 297 with margins of 2, one
 * for each side of the sheet. It covers the card grid's geometry, how many pages a word count
 * needs under a page limit, where each word's card lies, and that a translation printed on the
 * reverse lands behind its word once the sheet is turned about its long side. PrintCards fills a
 * Document and prints the front before the reverse. Texts are found by their exact string and
 * placed in a card by the centre of a box measured with the recorder's own font metrics.
 */
#include "dictionary/LearningCardsLayout.h"

#include <gtest/gtest.h>

#include "support/PrintSurfaceRecorder.h"
#include "support/TableRows.h"

namespace {

using platform::RecordingPrintSurface;
using Text = RecordingPrintSurface::Text;
namespace cards = LearningCardsLayout;

constexpr double kLearningCardsLayoutW = 210;
constexpr double kLearningCardsLayoutH = 297;
const mdlPrint::PageMargins kLearningCardsLayoutMargins{2, 2, 2, 2};

// Every word and translation carries its index, so Find can locate exactly one text for each card.
mdlPrint::PrintWordList Words(int count) {
    mdlPrint::PrintWordList words;
    for (int i = 0; i < count; ++i) words.push_back({QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i)});
    return words;
}

// Front and reverse are recorded on separate surfaces, so each side's pages can be compared page
// by page.
struct Sides {
    RecordingPrintSurface front{kLearningCardsLayoutW, kLearningCardsLayoutH};
    RecordingPrintSurface reverse{kLearningCardsLayoutW, kLearningCardsLayoutH};
    int frontPages = 0;
    int reversePages = 0;
};

// Returns the page counts reported by PrintFront and PrintReverse, next to the pages the surfaces
// actually recorded.
Sides PrintCards(const mdlPrint::PrintWordList& words, int maxPages, const QString& language = "GERMAN",
                 mdlPrint::PageMargins margins = kLearningCardsLayoutMargins) {
    cards::Document doc;
    doc.Words = &words;
    doc.MaxPages = maxPages;
    doc.Margins = margins;
    doc.Language = language;
    Sides sides;
    sides.frontPages = cards::PrintFront(sides.front, doc);
    sides.reversePages = cards::PrintReverse(sides.reverse, doc);
    return sides;
}

// Measures on a fresh surface set to the recorded text's font, so the measurement uses the font
// the text was drawn in.
double Width(const Text& t) {
    RecordingPrintSurface measure;
    measure.SetFont(t.font);
    return measure.TextWidth(t.text);
}
double Height(const Text& t) {
    RecordingPrintSurface measure;
    measure.SetFont(t.font);
    return measure.TextHeight();
}

// The card (row, column) a text stands in, by its centre; -1 when it is in none.
std::pair<int, int> CardOf(const Text& t, const cards::Geometry& g) {
    const double cx = t.x + Width(t) / 2;
    const double cy = t.y + Height(t) / 2;
    for (int r = 0; r < cards::kRows; ++r)
        for (int c = 0; c < cards::kColumns; ++c)
            if (cx > g.CardLeft(c) && cx < g.CardLeft(c) + g.CardWidth && cy > g.CardTop(r) &&
                cy < g.CardTop(r) + g.CardHeight)
                return {r, c};
    return {-1, -1};
}

// Returns the first text on the page equal to the string, or nullptr when there is none.
const Text* Find(const RecordingPrintSurface::Page& page, const QString& text) {
    for (const Text& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(LearningCardsLayout, GridPagesAndPlaces) {
    // With a top margin of 2, the grid starts at 5. Seven rows share the height left below it and
    // three columns share the width inside the side margins.
    const cards::Geometry g = cards::GridOf(kLearningCardsLayoutW, kLearningCardsLayoutH, {2, 2, 2, 2});
    EXPECT_DOUBLE_EQ(g.GridTop, 5);
    EXPECT_DOUBLE_EQ(g.CardHeight, (297.0 - 5 - 2) / 7);
    EXPECT_DOUBLE_EQ(g.CardWidth, (210.0 - 4) / 3);
    EXPECT_DOUBLE_EQ(g.CardLeft(2), 2 + 2 * g.CardWidth);
    struct Case {
        long count;
        int maxPages, pages;
    } pageCases[] = {{21, 5, 1}, {22, 5, 2}, {42, 5, 2}, {43, 2, 2}, {1, 0, 0}, {0, 5, 0}, {5000, 1000, 239}};
    for (const Case& c : pageCases) EXPECT_EQ(cards::PageCount(c.count, c.maxPages), c.pages) << c.count;
    struct Place {
        long index;
        int page, row, column;
    } places[] = {{0, 1, 0, 0}, {2, 1, 0, 2}, {3, 1, 1, 0}, {20, 1, 6, 2}, {21, 2, 0, 0}, {43, 3, 0, 1}};
    for (const Place& p : places) {
        SCOPED_TRACE(testsupport::RowName(places, p));
        const cards::CardPlace place = cards::FrontPlace(p.index);
        EXPECT_EQ(place.Page, p.page);
        EXPECT_EQ(place.Row, p.row);
        EXPECT_EQ(place.Column, p.column);
    }
    // The reverse mirrors the columns, column c going to 2 - c, so a sheet turned about its long
    // side puts each translation behind its word.
    EXPECT_EQ(cards::ReverseColumn(0), 2);
    EXPECT_EQ(cards::ReverseColumn(1), 1);
    EXPECT_EQ(cards::ReverseColumn(2), 0);
}

TEST(LearningCardsLayout, EveryTranslationFallsBehindItsWord) {
    const mdlPrint::PrintWordList words = Words(22);
    const Sides sides = PrintCards(words, 5);
    ASSERT_EQ(sides.frontPages, 2);
    ASSERT_EQ(sides.reversePages, 2);
    ASSERT_EQ(sides.front.Pages().size(), 2u);
    ASSERT_EQ(sides.reverse.Pages().size(), 2u);
    const cards::Geometry g = cards::GridOf(kLearningCardsLayoutW, kLearningCardsLayoutH, kLearningCardsLayoutMargins);
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        const cards::CardPlace place = cards::FrontPlace(i);
        // Page numbers start at 1, so the vector index is one less.
        const Text* word = Find(sides.front.Pages()[std::size_t(place.Page - 1)], words[std::size_t(i)][0]);
        const Text* translation = Find(sides.reverse.Pages()[std::size_t(place.Page - 1)], words[std::size_t(i)][1]);
        ASSERT_TRUE(word);
        ASSERT_TRUE(translation);
        EXPECT_EQ(CardOf(*word, g), std::make_pair(place.Row, place.Column));
        EXPECT_EQ(CardOf(*translation, g), std::make_pair(place.Row, 2 - place.Column));
        // Turned over about the long side, the translation's card is the word's card.
        EXPECT_NEAR(kLearningCardsLayoutW - (translation->x + Width(*translation) / 2) - 2,
                    word->x + Width(*word) / 2 - 2, 1e-6);
        // Both sides use the same bold size-10 font with charset 0, because the language here is
        // not Greek.
        EXPECT_EQ(word->font, (platform::PrintFont{"Verdana", 10, true, 0}));
        EXPECT_EQ(translation->font, (platform::PrintFont{"Verdana", 10, true, 0}));
    }
    // The second front page holds one card, at row 0 column 0; its translation is at row 0 column 2.
    const Text* last = Find(sides.front.Pages()[1], "word21");
    ASSERT_TRUE(last);
    EXPECT_EQ(CardOf(*last, g), std::make_pair(0, 0));
    const Text* lastBack = Find(sides.reverse.Pages()[1], "Wort21");
    ASSERT_TRUE(lastBack);
    EXPECT_EQ(CardOf(*lastBack, g), std::make_pair(0, 2));
}

// A single word sits in the top-left card. Its x is the left margin plus half the card's spare
// width, since column 0 starts at the margin.
TEST(LearningCardsLayout, WordsAreCentredInTheWordAreaAndTranslationsInTheCard) {
    const mdlPrint::PrintWordList words{{"cat", "Katze"}};
    const Sides sides = PrintCards(words, 1);
    const cards::Geometry g = cards::GridOf(kLearningCardsLayoutW, kLearningCardsLayoutH, kLearningCardsLayoutMargins);
    RecordingPrintSurface measure;
    measure.SetFont({"Verdana", 6, false, 0});
    // The word is centred vertically only in the part of the card above a strip of 2 plus two
    // lines of size-6 text. The translation on the reverse is centred in the full card height.
    const double wordArea = g.CardHeight - (2 + 2 * measure.TextHeight());
    const Text* word = Find(sides.front.Pages()[0], "cat");
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->x, 2 + (g.CardWidth - Width(*word)) / 2, 1e-9);
    EXPECT_NEAR(word->y, g.GridTop + (wordArea - Height(*word)) / 2, 1e-9);
    const Text* back = Find(sides.reverse.Pages()[0], "Katze");
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, g.CardLeft(2) + (g.CardWidth - Width(*back)) / 2, 1e-9);
    EXPECT_NEAR(back->y, g.GridTop + (g.CardHeight - Height(*back)) / 2, 1e-9);
}

// On both sides each page carries a size-6 "Top" heading at the top margin and two size-10 "^^"
// marks at the same height. Neither mark may overlap the heading horizontally. Only the front
// carries "Page N" at the left margin, and only the front has cut lines.
TEST(LearningCardsLayout, HeadingsOnBothSidesPageNumbersAndCutMarksOnTheFrontOnly) {
    const Sides sides = PrintCards(Words(22), 5);
    const cards::Geometry g = cards::GridOf(kLearningCardsLayoutW, kLearningCardsLayoutH, kLearningCardsLayoutMargins);
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        for (const auto* side : {&sides.front, &sides.reverse}) {
            const auto& page = side->Pages()[p];
            const Text* top = Find(page, "Top");
            ASSERT_TRUE(top);
            EXPECT_EQ(top->font.Size, 6);
            EXPECT_DOUBLE_EQ(top->y, 2);
            int marks = 0;
            for (const Text& t : page.texts) {
                SCOPED_TRACE(testsupport::RowName(page.texts, t));
                if (t.text != "^^") continue;
                ++marks;
                EXPECT_EQ(t.font.Size, 10);
                EXPECT_DOUBLE_EQ(t.y, 2);
                EXPECT_TRUE(t.x + Width(t) < top->x || t.x > top->x + Width(*top));
            }
            EXPECT_EQ(marks, 2);
        }
        const Text* number = Find(sides.front.Pages()[p], QStringLiteral("Page %1").arg(p + 1));
        ASSERT_TRUE(number);
        EXPECT_DOUBLE_EQ(number->x, 2);
        EXPECT_EQ(number->font.Size, 6);
        for (const Text& t : sides.reverse.Pages()[p].texts) EXPECT_FALSE(t.text.startsWith("Page"));

        // Eight grid lines, four crosses each, on every front page however few cards it holds; none behind.
        const auto& lines = sides.front.Pages()[p].lines;
        // Each cross is drawn as two strokes, so eight grid lines with four crosses each make 64
        // lines.
        EXPECT_EQ(lines.size(), 8u * 8u);
        // The four crosses sit at the left margin, the two inner column edges and the right margin
        // edge.
        const double xs[] = {2, g.CardLeft(1), g.CardLeft(2), kLearningCardsLayoutW - 2};
        for (int r = 0; r <= 7; ++r) {
            // CardTop(7) is the grid's lower edge, which gives the eighth line. Each vertical
            // stroke reaches 2 above and 2 below it.
            const double y = g.CardTop(r);
            for (const double x : xs) {
                const bool vertical = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                    return std::abs(l.x1 - x) < 1e-9 && std::abs(l.x2 - x) < 1e-9 && std::abs(l.y1 - (y - 2)) < 1e-9 &&
                           std::abs(l.y2 - (y + 2)) < 1e-9;
                });
                EXPECT_TRUE(vertical) << r << " " << x;
            }
        }
        for (const auto& l : lines) {
            SCOPED_TRACE(testsupport::RowName(lines, l));
            // Every stroke stays inside the side margins and uses the default pen.
            EXPECT_GE(std::min(l.x1, l.x2), 2 - 1e-9);
            EXPECT_LE(std::max(l.x1, l.x2), kLearningCardsLayoutW - 2 + 1e-9);
            EXPECT_EQ(l.pen, platform::PrintPen{});
        }
        EXPECT_TRUE(sides.reverse.Pages()[p].lines.empty());
    }
}

// Only the reverse is printed in the Greek charset; the English front keeps charset 0.
TEST(LearningCardsLayout, OnlyTheReverseIsGreekAndNoPagesAboveTheLimit) {
    const mdlPrint::PrintWordList words{{"word", QString::fromUtf8("λέξη")}, {"house", QString::fromUtf8("σπίτι")}};
    const Sides greek = PrintCards(words, 1, "GREEK");
    for (const Text& t : greek.front.Pages()[0].texts) EXPECT_EQ(t.font.Charset, 0);
    for (const Text& t : greek.reverse.Pages()[0].texts) EXPECT_EQ(t.font.Charset, platform::kCharsetGreek);

    // A page limit of 0 prints nothing on either surface.
    const Sides none = PrintCards(Words(22), 0);
    EXPECT_EQ(none.frontPages, 0);
    EXPECT_FALSE(none.front.Printed());
    EXPECT_FALSE(none.reverse.Printed());
    // Fifty words need three pages, but the limit of 1 keeps only the first 21 cards on each side.
    const Sides one = PrintCards(Words(50), 1);
    EXPECT_EQ(one.front.Pages().size(), 1u);
    EXPECT_EQ(one.reverse.Pages().size(), 1u);
}

// Covers an overlong single word, an empty translation, an eleven-word phrase and accented Greek
// and Latin text. Every non-empty text at or below the grid top must fit wholly inside the card
// holding its centre. Texts above the grid top are headings and are skipped.
TEST(LearningCardsLayout, BadWordsStayInsideTheirCards) {
    const QString endless = "Pneumonoultramicroscopicsilicovolcanoconiosis" + QString(40, u'y');
    QString many;
    for (int i = 0; i < 11; ++i) many += QStringLiteral("Langwort%1 ").arg(i);
    const mdlPrint::PrintWordList words{
        {endless, endless},
        {"nothing", ""},
        {many.trimmed(), many.trimmed()},
        {QString::fromUtf8("Ärger über die Größe"), QString::fromUtf8("ελληνικά και français élève")}};
    const Sides sides = PrintCards(words, 1);
    const cards::Geometry g = cards::GridOf(kLearningCardsLayoutW, kLearningCardsLayoutH, kLearningCardsLayoutMargins);
    for (const auto* side : {&sides.front, &sides.reverse}) {
        for (const Text& t : side->Pages()[0].texts) {
            if (t.y < g.GridTop || t.text.isEmpty()) continue;
            const auto [r, c] = CardOf(t, g);
            ASSERT_GE(r, 0) << t.text.toStdString();
            EXPECT_GE(t.x, g.CardLeft(c) - 1e-9) << t.text.toStdString();
            EXPECT_LE(t.x + Width(t), g.CardLeft(c) + g.CardWidth + 1e-9) << t.text.toStdString();
            EXPECT_GE(t.y, g.CardTop(r) - 1e-9) << t.text.toStdString();
            EXPECT_LE(t.y + Height(t), g.CardTop(r) + g.CardHeight + 1e-9) << t.text.toStdString();
        }
    }
    // A word whose translation is empty is still printed on the front.
    EXPECT_TRUE(Find(sides.front.Pages()[0], "nothing"));
}

// 3000 words at 21 cards a page need 143 pages, within the limit of 200, so the last word and its
// translation both reach the last page.
TEST(LearningCardsLayout, ThousandsOfWordsFillTheirPages) {
    const mdlPrint::PrintWordList words = Words(3000);
    const Sides sides = PrintCards(words, 200);
    EXPECT_EQ(sides.frontPages, 143);
    EXPECT_EQ(sides.reverse.Pages().size(), 143u);
    EXPECT_TRUE(Find(sides.front.Pages().back(), "word2999"));
    EXPECT_TRUE(Find(sides.reverse.Pages().back(), "Wort2999"));
}

} // namespace
