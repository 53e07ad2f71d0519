/*
 * Checks the layout arithmetic behind the multi-cloze screen: where each gap sits, how many pages
 * a gap count needs, which gaps the help list offers, the sentence read aloud for a gap, and how
 * the passage view scrolls. Each test runs a table of inputs through one static function, so no
 * widget is built.
 */
#include "exercises/ClozeGaps.h"
#include "exercises/PassageScroll.h"

#include <gtest/gtest.h>

namespace {

// Gap index i lands on page i / 4 + 1 at top 2 + 30 * (i % 4). For example, gap 13 gives page 4
// and top 32.
TEST(MultiClozeGaps, GapsStandFourToAPageThirtyPixelsApart) {
    const struct {
        int index;
        short page;
        int top;
    } cases[] = {{0, 1, 2}, {3, 1, 92}, {4, 2, 2}, {7, 2, 92}, {8, 3, 2}, {13, 4, 32}, {15, 4, 92}};
    for (const auto& c : cases) {
        const ClozeGaps::Place place = ClozeGaps::PlaceOf(c.index);
        EXPECT_EQ(place.Page, c.page) << "gap " << c.index;
        EXPECT_EQ(place.Top, c.top) << "gap " << c.index;
    }
}

TEST(MultiClozeGaps, PagesCountTheGapsAndTheHelpListLeavesTheExampleOut) {
    // Page counts round up at four gaps a page, never fall below one, and stop at four: 5 gaps
    // need 2 pages, 0 need 1, 20 need 4.
    const std::pair<int, short> pages[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {9, 3}, {16, 4}, {20, 4}};
    for (const auto& [gaps, count] : pages) EXPECT_EQ(ClozeGaps::PageCount(gaps), count) << gaps << " gaps";

    // Page 1 lists only gaps 1 to 3 because gap 0 is the example; later pages list all four of
    // theirs.
    EXPECT_EQ(ClozeGaps::HelpGaps(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ClozeGaps::HelpGaps(2), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(ClozeGaps::HelpGaps(4), (std::vector<int>{12, 13, 14, 15}));
}

TEST(MultiClozeGaps, AScreenReaderReadsTheSentenceOfEachGapWithItsBlanksNamed) {
    const QStringList lines{"Almost every town holds a festival (0) ____ summer,",
                            "and the (1) ____ famous of them is the Lantern Night. It (2) ____ place",
                            "in August. \"Come (3) ____!\" they call. Nobody knows (4) ____ it began", "",
                            "(5) ____ the river"};
    // Gaps 0 and 1 share a sentence, so both get all of it. The empty line between gaps 4 and 5
    // does not end their sentence. Gap 3's sentence includes the quote after "!". A number with no
    // "(n)" in the text gives "".
    const std::pair<int, QString> cases[] = {
        {0, "Almost every town holds a festival (0) blank summer, and the (1) blank famous of them is the Lantern "
            "Night."},
        {1, "Almost every town holds a festival (0) blank summer, and the (1) blank famous of them is the Lantern "
            "Night."},
        {2, "It (2) blank place in August."},
        {3, "\"Come (3) blank!\""},
        {4, "Nobody knows (4) blank it began (5) blank the river"},
        {5, "Nobody knows (4) blank it began (5) blank the river"},
        {6, ""},
        {12, ""},
    };
    for (const auto& [number, sentence] : cases) {
        EXPECT_EQ(ClozeGaps::GapSentence(lines, number), sentence) << "gap " << number;
    }
    // A dotted gap is read as an underlined one is, its dots ending no sentence.
    const QStringList dotted{"More than half (1) ..... the people live in cities. They travel (2) ..... train."};
    EXPECT_EQ(ClozeGaps::GapSentence(dotted, 1), "More than half (1) blank the people live in cities.");
    EXPECT_EQ(ClozeGaps::GapSentence(dotted, 2), "They travel (2) blank train.");
}

TEST(MultiClozeGaps, ThePassageMovesThreeLinesAClickAndTheDownArrowWaitsForTheLastLine) {
    const struct {
        short top;
        bool up;
        short rows;
        short total;
        PassageScroll::View after;
    } cases[] = {
        {1, false, 14, 20, {4, true, true}},
        {4, false, 14, 20, {7, true, false}}, // lines 7 to 20: the last line shows
        {7, true, 14, 20, {4, true, true}},
        {4, true, 14, 20, {1, false, true}},
        {2, true, 14, 20, {1, false, true}}, // never above the first line
        {4, false, 14, 21, {7, true, true}}, // line 21 still below
        {7, false, 14, 21, {10, true, false}},
        {1, false, 14, 15, {4, true, false}},
    };
    for (const auto& c : cases) {
        const PassageScroll::View view = PassageScroll::ClozeClick(c.top, c.up, c.rows, c.total);
        EXPECT_EQ(view.TopLine, c.after.TopLine) << c.top << (c.up ? " up " : " down ") << c.total;
        EXPECT_EQ(view.UpActive, c.after.UpActive) << c.top << (c.up ? " up " : " down ") << c.total;
        EXPECT_EQ(view.DownActive, c.after.DownActive) << c.top << (c.up ? " up " : " down ") << c.total;
    }
    const std::pair<short, bool> opening[] = {{6, false}, {14, false}, {15, true}, {20, true}};
    for (const auto& [total, down] : opening) {
        SCOPED_TRACE(testing::Message() << total << " lines");
        const PassageScroll::View view = PassageScroll::Opening(14, total);
        EXPECT_EQ(view.TopLine, 1);
        EXPECT_FALSE(view.UpActive);
        EXPECT_EQ(view.DownActive, down) << total << " lines";
    }
}

} // namespace
