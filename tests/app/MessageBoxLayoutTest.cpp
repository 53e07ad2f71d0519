/*
 * Table-driven checks of MessageBoxLayout::Fit, the pure sizing rule of a message box. Fit takes
 * the text width, the caption width, the button width and the screen room, and asks a callback how
 * many lines the text takes at a given label width. From these it returns the box width, the line
 * count, the message rectangle and the height. The callbacks return fixed counts and record the
 * width they were asked for, so each case pins one branch of the rule without fonts. The second
 * test adds the short help's link, which has its own callback and its own line count.
 */
#include "app/MessageBoxLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using MessageBoxLayout::Rules;

constexpr int BW = 87; // the push button's own width
const QSize kScreen(1024, 768);
const Rules kMessageBox{};
// Short help leaves 64 px below the message, has no button-row minimum width, and counts a text
// that exactly fills its label as one line rather than two.
const Rules kShortHelp{64, /*buttonRowMinimum=*/false, /*exactFitOneLine=*/true};

// Traced example: the button-row minimum is 3 × 87 + 116 = 377. A 371 px text fills the 371 px
// label and, under the message-box rules, counts 371 / 371 + 1 = 2 lines. A 1188 px text at the
// 600 px cap takes 1188 / 594 + 1 = 3 lines. A 370 px title over a 400 px text gives 370 + 30 =
// 400, not the 406 the text alone would give.
TEST(MessageBoxLayout, WidthLinesAndHeightFollowTheTextsTheButtonsAndTheScreen) {
    const struct {
        const char* why;
        int text;
        int caption;
        QSize room;
        Rules rules;
        int wrapped; // lines the text layout takes at the label's width
        int width;
        int lines;
    } cases[] = {
        {"nothing to show: the button row", 0, 0, kScreen, kMessageBox, 1, 3 * BW + 116, 1},
        {"a text just inside the button row", 370, 0, kScreen, kMessageBox, 1, 377, 1},
        {"a text filling its label counts one more line", 371, 0, kScreen, kMessageBox, 1, 377, 2},
        {"a text wider than the button row", 500, 0, kScreen, kMessageBox, 1, 506, 2},
        {"the widest text that does not wrap", 593, 0, kScreen, kMessageBox, 1, 599, 2},
        {"a text that wraps", 594, 0, kScreen, kMessageBox, 2, 600, 2},
        {"a text two labels wide", 1188, 0, kScreen, kMessageBox, 2, 600, 3},
        {"a title 30 px short of the text", 400, 370, kScreen, kMessageBox, 1, 400, 2},
        {"a title 29 px short of the text", 400, 371, kScreen, kMessageBox, 1, 401, 2},
        {"a long title over a short text", 100, 450, kScreen, kMessageBox, 1, 480, 1},
        {"line breaks need more lines than the width", 100, 0, kScreen, kMessageBox, 4, 377, 4},
        {"a narrow screen", 594, 0, QSize(300, 768), kMessageBox, 3, 300, 3},
        {"a narrow screen under the button row", 0, 0, QSize(200, 768), kMessageBox, 1, 200, 1},
        {"a low screen cuts at a whole line", 594, 0, QSize(1024, 200), kMessageBox, 20, 600, 7},
        {"a screen too low for a line keeps one", 594, 0, QSize(1024, 50), kMessageBox, 20, 600, 1},
        {"no screen", 2000, 0, QSize(INT_MAX, INT_MAX), kMessageBox, 1, 600, 4},
        {"a screen narrower than the margins", 50, 0, QSize(4, 768), kMessageBox, 1, 4, 40},
        {"help: no button row minimum", 0, 0, kScreen, kShortHelp, 1, 30, 1},
        {"help: a text filling its label takes one line", 100, 0, kScreen, kShortHelp, 1, 106, 1},
        {"help: a text two labels wide takes two", 1188, 0, kScreen, kShortHelp, 2, 600, 2},
        {"help: one pixel more takes three", 1189, 0, kScreen, kShortHelp, 2, 600, 3},
    };
    // On the 200 px screen, 36 + 17 × 7 + 40 = 195 fits but 8 lines would need 212, so the text is
    // cut to 7 lines. On the 4 px screen, 40 lines is the most the 768 px height holds.
    for (const auto& c : cases) {
        int askedWidth = 0;
        const MessageBoxLayout::Size size =
            MessageBoxLayout::Fit({c.text, c.caption, BW, c.room}, c.rules, [&](int width) {
                askedWidth = width;
                return c.wrapped;
            });
        // The clamp keeps the label at least 1 px wide: the 4 px screen would otherwise give 4 − 6
        // = −2.
        const int labelWidth = std::max(1, c.width - 6);
        EXPECT_EQ(size.width, c.width) << c.why;
        EXPECT_EQ(size.lines, c.lines) << c.why;
        EXPECT_EQ(askedWidth, labelWidth) << c.why;
        // The message label sits 3 px in from the left and 36 px from the top, with 17 px per
        // line.
        EXPECT_EQ(size.message, QRect(3, 36, labelWidth, 17 * c.lines)) << c.why;
        EXPECT_EQ(size.height, 36 + 17 * c.lines + c.rules.belowMessage) << c.why;
    }
}

// A link widens the box like text (link + 6, up to 600) and rounds up against the label: 595 / 594
// gives 2 lines. Each link line past the first adds 16 px. When the screen is low, the link is
// kept first: on a 200 px screen, 36 + 17 × 4 + 64 + 16 × 2 = 200 leaves the text 4 lines. A
// 20-line link is cut to 6 lines, and 117 + 5 × 16 = 197 keeps one text line.
TEST(MessageBoxLayout, TheShortHelpsLinkWidensTheBoxLikeItsTextAndWrapsBelowIt) {
    const struct {
        const char* why;
        int text;
        int wrapped; // lines the text layout takes for the text at the label's width
        int link;
        int linkWrapped; // the same for the link
        QSize room;
        int width;
        int lines;
        int linkLines;
        int height;
    } cases[] = {
        {"a link shorter than the text", 200, 1, 150, 1, kScreen, 206, 1, 1, 36 + 17 + 64},
        {"a link longer than the text keeps the text's margins", 200, 1, 400, 1, kScreen, 406, 1, 1, 36 + 17 + 64},
        {"the widest link on one line", 200, 1, 594, 1, kScreen, 600, 1, 1, 36 + 17 + 64},
        {"one pixel more wraps to a second line", 200, 1, 595, 1, kScreen, 600, 1, 2, 36 + 17 + 64 + 16},
        {"the layout breaking words may need more", 200, 1, 700, 3, kScreen, 600, 1, 3, 36 + 17 + 64 + 32},
        {"a wrapping link under a wrapping text", 1000, 2, 1000, 2, kScreen, 600, 2, 2, 36 + 34 + 64 + 16},
        {"a low screen: the link first, the text cut", 594, 20, 1200, 3, QSize(1024, 200), 600, 4, 3, 200},
        {"a link taller than the screen leaves one text line", 594, 20, 9000, 20, QSize(1024, 200), 600, 1, 6, 197},
    };
    for (const auto& c : cases) {
        int askedLinkWidth = 0;
        // The text callback ignores the width it is asked about. Only the link callback records
        // its width, which must equal the label width as well.
        const MessageBoxLayout::Size size = MessageBoxLayout::Fit(
            {c.text, 0, BW, c.room, c.link}, kShortHelp, [&](int) { return c.wrapped; },
            [&](int width) {
                askedLinkWidth = width;
                return c.linkWrapped;
            });
        EXPECT_EQ(size.width, c.width) << c.why;
        EXPECT_EQ(askedLinkWidth, c.width - 6) << c.why;
        EXPECT_EQ(size.lines, c.lines) << c.why;
        EXPECT_EQ(size.message, QRect(3, 36, c.width - 6, 17 * c.lines)) << c.why;
        EXPECT_EQ(size.linkLines, c.linkLines) << c.why;
        EXPECT_EQ(size.height, c.height) << c.why;
        // Every case must fit inside the room's height, cuts included.
        EXPECT_LE(size.height, c.room.height()) << c.why;
    }
}

} // namespace
