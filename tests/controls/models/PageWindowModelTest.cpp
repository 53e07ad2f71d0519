/*
 * Tests a pager that shows two adjacent page numbers, left and left + 1, with an arrow on each
 * side, and tracks the current page, which box shows it and how each arrow looks. An arrow press
 * either moves the current page into the other box and reports it, or slides the window one page
 * toward the other box and reports nothing, so a new page takes two presses. Writing the count or
 * the current page never moves the window, except that setting page 1 resets it, and Show resets
 * the window but keeps the page. Hover looks on boxes and arrows replace one another, and page
 * moves clear them.
 */
#include "controls/models/PageWindowModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Side = PageWindowModel::Side;
using Arrow = PageWindowModel::ArrowLook;

// What the pager shows: the window, the current page, the box in the current look (-1 none) and the arrows.
struct Shown {
    short left;
    short current;
    int currentBox;
    Arrow leftArrow;
    Arrow rightArrow;
};

// The right box always reads left + 1, so only the left number is stored; a currentBox of -1
// matches neither side, meaning the current page lies outside the window.
void ExpectShown(PageWindowModel& model, const Shown& shown, const std::string& label) {
    EXPECT_EQ(model.Number(Side::Left), shown.left) << label;
    EXPECT_EQ(model.Number(Side::Right), shown.left + 1) << label;
    EXPECT_EQ(model.CurrentPage(), shown.current) << label;
    EXPECT_EQ(model.BoxCurrent(Side::Left), shown.currentBox == Side::Left) << label;
    EXPECT_EQ(model.BoxCurrent(Side::Right), shown.currentBox == Side::Right) << label;
    EXPECT_EQ(model.Arrow(Side::Left), shown.leftArrow) << label;
    EXPECT_EQ(model.Arrow(Side::Right), shown.rightArrow) << label;
}

// A pager set up as the screens do it: the page count, then a reset to page 1.
PageWindowModel Pager(short pages) {
    PageWindowModel model;
    // Show comes first, then the count; setCurrentPage(1) is the value that also resets the
    // window.
    model.Show();
    model.setNumberOfPages(pages);
    model.setCurrentPage(1);
    return model;
}

// Moves the window to `left` and `left + 1` with `current` shown in the left box, by arrow presses.
PageWindowModel PagerAt(short pages, short left) {
    // Each MoveNext either moves the page into the right box or slides the window, so the loop
    // ends with the current page equal to left and shown in the left box. left must be at most
    // pages - 1, or the window never gets there and the loop does not end.
    PageWindowModel model = Pager(pages);
    while (model.Number(Side::Left) < left) {
        model.MoveNext();
    }
    return model;
}

} // namespace

TEST(PageWindowModel, AFreshPagerShowsPageOneOfTwo) {
    PageWindowModel model;
    // With no setup the count reads 2 and page 1 sits in the left box, so only the right arrow is
    // active.
    ExpectShown(model, {1, 1, Side::Left, Arrow::Inactive, Arrow::Active}, "fresh");
    EXPECT_EQ(model.NumberOfPages(), 2);
}

TEST(PageWindowModel, UnsetValuesReadAsTheirDefaults) {
    PageWindowModel model = PagerAt(6, 3);
    // Zero reads as unset: a count of 0 reads 2 and a page of 0 reads 1, but only an explicit 1
    // also puts the window back at 1 and 2.
    model.setNumberOfPages(0);
    EXPECT_EQ(model.NumberOfPages(), 2);
    model.setCurrentPage(0);
    EXPECT_EQ(model.CurrentPage(), 1);
    EXPECT_EQ(model.Number(Side::Left), 3) << "0 is no reset";
    model.setCurrentPage(4);
    model.setCurrentPage(1);
    EXPECT_EQ(model.Number(Side::Left), 1) << "1 is";
}

// Each arrow press of a walk and what follows it: the page reported, if any, and what the pager shows.
struct PagePress {
    Side arrow;
    std::optional<short> reported;
    Shown shown;
};

void Walk(short pages, const std::vector<PagePress>& presses) {
    // A fresh pager for each walk; after each press the reported page, empty when the window only
    // slid, and the whole display are checked.
    PageWindowModel model = Pager(pages);
    int k = 0;
    for (const PagePress& press : presses) {
        const auto label = "press " + std::to_string(++k) + " of " + std::to_string(pages) + " pages";
        EXPECT_EQ(model.ClickArrow(press.arrow), press.reported) << label;
        ExpectShown(model, press.shown, label);
    }
}

TEST(PageWindowModelArrows, FourPagesTheWindowSlidesBeforeEachNewPage) {
    const Side L = Side::Left;
    const Side R = Side::Right;
    // From page 1, right presses alternate between reporting 2, 3, 4 and sliding the window. The
    // sixth press meets the inactive right arrow, and the left presses retrace the same path down
    // to page 1.
    Walk(4, {
                {R, 2, {1, 2, R, Arrow::Active, Arrow::Active}},
                {R, {}, {2, 2, L, Arrow::Active, Arrow::Active}},
                {R, 3, {2, 3, R, Arrow::Active, Arrow::Active}},
                {R, {}, {3, 3, L, Arrow::Active, Arrow::Active}},
                {R, 4, {3, 4, R, Arrow::Active, Arrow::Inactive}},
                {R, {}, {3, 4, R, Arrow::Active, Arrow::Inactive}}, // inactive: nothing
                {L, 3, {3, 3, L, Arrow::Active, Arrow::Active}},
                {L, {}, {2, 3, R, Arrow::Active, Arrow::Active}},
                {L, 2, {2, 2, L, Arrow::Active, Arrow::Active}},
                {L, {}, {1, 2, R, Arrow::Active, Arrow::Active}},
                {L, 1, {1, 1, L, Arrow::Inactive, Arrow::Active}},
                {L, {}, {1, 1, L, Arrow::Inactive, Arrow::Active}},
            });
}

TEST(PageWindowModelArrows, TwoAndThreePages) {
    const Side L = Side::Left;
    const Side R = Side::Right;
    Walk(2, {
                {R, 2, {1, 2, R, Arrow::Active, Arrow::Inactive}},
                {R, {}, {1, 2, R, Arrow::Active, Arrow::Inactive}},
                {L, 1, {1, 1, L, Arrow::Inactive, Arrow::Active}},
            });
    Walk(3, {
                {R, 2, {1, 2, R, Arrow::Active, Arrow::Active}},
                {R, {}, {2, 2, L, Arrow::Active, Arrow::Active}},
                {R, 3, {2, 3, R, Arrow::Active, Arrow::Inactive}},
            });
}

TEST(PageWindowModelArrows, OnePageTheRightArrowLooksActiveButMovesNothing) {
    // With one page the right arrow still shows Active, but a press reports nothing and the window
    // stays at 1 and 2.
    Walk(1, {{Side::Right, {}, {1, 1, Side::Left, Arrow::Inactive, Arrow::Active}}});
}

TEST(PageWindowModelArrows, MoveNextAndPreviousStopAtTheEnds) {
    PageWindowModel last = PagerAt(5, 4);
    // PagerAt(5, 4) leaves page 4 in the left box; one MoveNext reaches 5, and the next finds no
    // page and leaves both page and window alone.
    ASSERT_EQ(last.MoveNext(), 5);
    EXPECT_EQ(last.MoveNext(), std::nullopt);
    EXPECT_EQ(last.CurrentPage(), 5);
    EXPECT_EQ(last.Number(Side::Left), 4);

    PageWindowModel first = Pager(5);
    EXPECT_EQ(first.MovePrevious(), std::nullopt);
    EXPECT_EQ(first.CurrentPage(), 1);
    EXPECT_EQ(first.Number(Side::Left), 1);
}

TEST(PageWindowModelArrows, APageOutsideTheWindowIsKeptWhileTheWindowSlides) {
    // Page 3 written while the window shows 1 and 2.
    PageWindowModel ahead = Pager(4);
    ahead.setCurrentPage(3);
    ExpectShown(ahead, {1, 3, -1, Arrow::Active, Arrow::Active}, "written");
    // Moving toward a page beyond the window only slides the window, and the page then lands in
    // the right box; MovePrevious from there reports 2.
    EXPECT_EQ(ahead.MoveNext(), std::nullopt);
    ExpectShown(ahead, {2, 3, Side::Right, Arrow::Active, Arrow::Active}, "slid up to the page");
    EXPECT_EQ(ahead.MovePrevious(), 2);

    // Page 0 written while the window shows 3 and 4: the page reads 1, far below the window.
    PageWindowModel behind = PagerAt(6, 3);
    behind.setCurrentPage(0);
    // Page 1 stays current while the window slides away from it to 4 and 5; MovePrevious then
    // reports nothing because the page is already 1.
    EXPECT_EQ(behind.MoveNext(), std::nullopt);
    ExpectShown(behind, {4, 1, -1, Arrow::Active, Arrow::Active}, "slid up, page kept");
    EXPECT_EQ(behind.MovePrevious(), std::nullopt);
    EXPECT_EQ(behind.CurrentPage(), 1);
}

TEST(PageWindowModelPages, WritingThePageCountNeverMovesTheWindow) {
    PageWindowModel model = PagerAt(4, 2);
    // Lowering the count to 2 under the window at 2 and 3 keeps the window and even the right
    // arrow's active look; only the moves check the count.
    model.setNumberOfPages(2);
    ExpectShown(model, {2, 2, Side::Left, Arrow::Active, Arrow::Active}, "count lowered");
    EXPECT_EQ(model.MoveNext(), std::nullopt) << "page 3 is beyond the count";
    EXPECT_EQ(model.MovePrevious(), std::nullopt) << "the window slides back";
    ExpectShown(model, {1, 2, Side::Right, Arrow::Active, Arrow::Inactive}, "back at 1 and 2");
}

TEST(PageWindowModelPages, ShowResetsTheWindowButNotThePage) {
    PageWindowModel model = PagerAt(4, 2);
    ASSERT_EQ(model.MoveNext(), 3);
    // Show puts the window back at 1 and 2 while page 3 stays current, so neither box shows it.
    model.Show();
    ExpectShown(model, {1, 3, -1, Arrow::Active, Arrow::Active}, "after show");
}

TEST(PageWindowModelBoxes, OnlyTheOtherNumberChangesThePage) {
    PageWindowModel model = Pager(4);
    // Clicking the current page's box reports nothing. After MoveNext slides the window to 2 and 3
    // with page 2 in the left box, the right box reports 3, and the left box then reports 2 again.
    EXPECT_EQ(model.ClickBox(Side::Left), std::nullopt);
    EXPECT_EQ(model.ClickBox(Side::Right), 2);
    ExpectShown(model, {1, 2, Side::Right, Arrow::Active, Arrow::Active}, "page 2");
    EXPECT_EQ(model.ClickBox(Side::Right), std::nullopt);
    model.MoveNext();
    EXPECT_EQ(model.ClickBox(Side::Right), 3);
    EXPECT_EQ(model.ClickBox(Side::Left), 2);
}

TEST(PageWindowModelBoxes, PageOneByItsNumberResetsTheWindow) {
    PageWindowModel model = PagerAt(4, 2);
    model.setCurrentPage(3);
    // The first MovePrevious brings page 2 into the left box; the second slides the window back to
    // 1 and 2. Clicking 1 then makes page 1 current and turns the left arrow inactive.
    model.MovePrevious();
    ASSERT_EQ(model.MovePrevious(), std::nullopt);
    ASSERT_EQ(model.Number(Side::Left), 1);
    EXPECT_EQ(model.ClickBox(Side::Left), 1);
    ExpectShown(model, {1, 1, Side::Left, Arrow::Inactive, Arrow::Active}, "page 1");
}

TEST(PageWindowModelBoxes, ABoxBeyondThePageCountOffersNoPage) {
    // One page of questions: the second box leads to no empty page, by a click or under the pointer.
    PageWindowModel single = Pager(1);
    // HoldsPage is false for a box whose number is above the count, and such a box takes neither
    // the hover look nor a click.
    EXPECT_TRUE(single.HoldsPage(Side::Left));
    EXPECT_FALSE(single.HoldsPage(Side::Right));
    single.PointerOnBox(Side::Right);
    EXPECT_FALSE(single.BoxCurrent(Side::Right)) << "no hover look";
    EXPECT_EQ(single.ClickBox(Side::Right), std::nullopt);
    ExpectShown(single, {1, 1, Side::Left, Arrow::Inactive, Arrow::Active}, "still page 1 of 1");

    // A count lowered under the window: page 3 of 2 cannot be chosen, page 2 still can.
    PageWindowModel lowered = PagerAt(4, 2);
    ASSERT_EQ(lowered.MoveNext(), 3);
    // Page 3 with the count then lowered to 2: the right box, 3, is beyond the count, while the
    // left box, 2, can still be chosen.
    lowered.setNumberOfPages(2);
    EXPECT_FALSE(lowered.HoldsPage(Side::Right));
    EXPECT_EQ(lowered.ClickBox(Side::Left), 2);
    EXPECT_EQ(lowered.ClickBox(Side::Right), std::nullopt);

    // With two or more pages the right box holds page 2, and a click on it reports 2.
    for (const short pages : {2, 4}) {
        PageWindowModel model = Pager(pages);
        EXPECT_TRUE(model.HoldsPage(Side::Right)) << pages;
        EXPECT_EQ(model.ClickBox(Side::Right), 2) << pages;
    }
}

TEST(PageWindowModelHover, BoxesTakeTheCurrentLookAndArrowsTheirHoverLook) {
    PageWindowModel model = Pager(4);
    // Boxes and arrows share one hover: pointing at an arrow drops a box's hover look, pointing at
    // a box first resets the arrows, and Clean restores the plain display.
    model.PointerOnBox(Side::Right);
    EXPECT_TRUE(model.BoxCurrent(Side::Right));
    EXPECT_TRUE(model.BoxCurrent(Side::Left)) << "the current page keeps its look";

    model.PointerOnArrow(Side::Right);
    EXPECT_EQ(model.Arrow(Side::Right), Arrow::Hover);
    EXPECT_FALSE(model.BoxCurrent(Side::Right)) << "back to standard: not the current page";

    model.PointerOnArrow(Side::Left);
    EXPECT_EQ(model.Arrow(Side::Left), Arrow::Inactive) << "an inactive arrow keeps its picture";
    EXPECT_TRUE(model.BoxCurrent(Side::Left)) << "the current page keeps its look";
    EXPECT_EQ(model.Arrow(Side::Right), Arrow::Hover) << "the other arrow is left as it is";

    model.PointerOnBox(Side::Left);
    EXPECT_EQ(model.Arrow(Side::Right), Arrow::Active) << "a box cleans first";

    model.PointerOnArrow(Side::Right);
    model.Clean();
    ExpectShown(model, {1, 1, Side::Left, Arrow::Inactive, Arrow::Active}, "after Clean");
}

TEST(PageWindowModelHover, APageMoveDropsTheArrowsHoverLook) {
    PageWindowModel model = Pager(4);
    // A press that reports a page and a press that only slides both put the hovered arrow back to
    // Active.
    model.PointerOnArrow(Side::Right);
    ASSERT_EQ(model.ClickArrow(Side::Right), 2);
    EXPECT_EQ(model.Arrow(Side::Right), Arrow::Active);
    model.PointerOnArrow(Side::Right);
    ASSERT_EQ(model.ClickArrow(Side::Right), std::nullopt);
    EXPECT_EQ(model.Arrow(Side::Right), Arrow::Active) << "a slide cleans too";
}
