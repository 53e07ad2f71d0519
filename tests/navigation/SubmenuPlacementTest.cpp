#include <gtest/gtest.h>

#include "navigation/SubmenuPlacement.h"

namespace {

using mdlMenu::PlaceSubmenu;
using mdlMenu::SubmenuFrame;
using mdlMenu::SubmenuPlacement;

constexpr float Px = 15;

// Layer 0 of top button 1 with the design area at (areaX, areaY) pixels on the screen: the bar one pixel
// down, the work area one pixel in, the layer 150 pixels wide at (118, 51) pixels in the design area
// unless parentLeft (twips, relative to the design area) says otherwise; the child's list is 100 pixels
// wide. rowTop is the clicked row's offset in the layer, in twips.
SubmenuFrame Frame(float rowTop, float parentLeft = 118 * Px, int areaX = 0, int areaY = 0) {
    SubmenuFrame frame;
    frame.ParentLeft = parentLeft + areaX * Px;
    frame.ParentTop = (51 + areaY) * Px;
    frame.ParentWidth = 150 * Px;
    frame.RowTop = rowTop;
    frame.BarTop = (1 + areaY) * Px;
    frame.AreaLeft = (1 + areaX) * Px;
    frame.ListWidth = 100 * Px;
    return frame;
}

// The same with a child list of listWidth pixels.
SubmenuFrame Wide(SubmenuFrame frame, int listWidth) {
    frame.ListWidth = float(listWidth) * Px;
    return frame;
}

TEST(SubmenuPlacement, BesideTheRowInsideTheDesignArea) {
    const struct {
        const char* why;
        SubmenuFrame frame;
        SubmenuPlacement place;
    } cases[] = {
        // Two pixels above the row, one pixel over the parent; the room down to the bottom of the work area.
        {"second row", Frame(19 * Px), {4005, 1020, 7965, false, false}},
        // 840 twips of room below: (840 - 30) / 270 gives exactly three rows.
        {"three rows fit below", Frame(7410), {4005, 8145, 840, false, false}},
        // One twip lower only two rows fit: the child grows upward under the room above the row and ends at
        // the row's bottom edge (26 rows of 18 pixels and the 2-pixel border make 7050 twips).
        {"fewer than three rows fit below", Frame(7411), {4005, 1396, 7141, true, false}},
        // Left + list + 3 pixels reaching the design area's right edge (15 + 12000 twips) opens to the left.
        {"one twip short of the right edge", Frame(19 * Px, 8234), {10469, 1020, 7965, false, false}},
        {"reaching the right edge", Frame(19 * Px, 8235), {6750, 1020, 7965, false, true}},
        // The design area centred at (112, 84) pixels: everything moves with it.
        {"design area off the corner", Frame(7411, 8235, 112, 84), {6750 + 1680, 1396 + 1260, 7141, true, true}},
        // Too wide for the room on either side of its parent (the widest panel): the child starts at the
        // left edge of the work area, over its parent, and stays inside the design area.
        {"wider than the room on either side", Wide(Frame(19 * Px), 800), {15, 1020, 7965, false, true}},
        {"the widest child beside a panel far right",
         Wide(Frame(19 * Px, 600 * Px, 112, 84), 800),
         {15 + 1680, 1020 + 1260, 7965, false, true}},
        // Narrow enough for the room left of its parent: it opens there, one pixel over its parent.
        {"fitting left of its parent", Wide(Frame(19 * Px, 400 * Px), 399), {30, 1020, 7965, false, true}},
        // A screen smaller than the design area puts it at negative offsets.
        {"design area above the screen",
         Frame(19 * Px, 118 * Px, -80, -60),
         {4005 - 1200, 1020 - 900, 7965, false, false}},
    };
    for (const auto& c : cases) {
        const SubmenuPlacement place = PlaceSubmenu(c.frame);
        EXPECT_EQ(place.Left, c.place.Left) << c.why;
        EXPECT_EQ(place.Top, c.place.Top) << c.why;
        EXPECT_FLOAT_EQ(place.MaxHeight, c.place.MaxHeight) << c.why;
        EXPECT_EQ(place.Upward, c.place.Upward) << c.why;
        EXPECT_EQ(place.FlippedLeft, c.place.FlippedLeft) << c.why;
    }
}

TEST(SubmenuPlacement, AnUpwardChildEndsAtTheRowsBottomEdgeWhateverTheRoomAbove) {
    for (const float rowTop : {7411.0f, 7600.0f, 8000.0f, 8500.0f}) {
        const SubmenuFrame frame = Frame(rowTop);
        const SubmenuPlacement place = PlaceSubmenu(frame);
        ASSERT_TRUE(place.Upward) << rowTop;
        EXPECT_FLOAT_EQ(place.MaxHeight, rowTop - 18 * Px);
        // The child's height is the whole rows of 18 pixels and the 2-pixel border that fit under its limit.
        const int rowBottom = int(frame.ParentTop + rowTop + 18 * Px);
        const int childHeight = rowBottom - place.Top;
        EXPECT_LE(childHeight, place.MaxHeight) << rowTop;
        EXPECT_GT(childHeight + 18 * Px, place.MaxHeight) << rowTop;
        EXPECT_EQ((childHeight / 15 - 2) % 18, 0) << rowTop;
    }
}

} // namespace
