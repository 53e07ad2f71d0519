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

// The same with a parent as wide as the work area.
SubmenuFrame Filling(SubmenuFrame frame) {
    frame.ParentWidth = 798 * Px;
    return frame;
}

TEST(SubmenuPlacement, BesideTheRowInsideTheDesignArea) {
    const struct {
        const char* why;
        SubmenuFrame frame;
        SubmenuPlacement place;
    } cases[] = {
        // Two pixels above the row, one pixel over the parent; the room down to the bottom of the work area.
        // The room right of the parent (ending 3 pixels inside the design area) is wider than the 118 pixels
        // left of it: 801 - 3 - 267 - 1 = 530 pixels.
        {"second row", Frame(19 * Px), {4005, 1020, 7965, false, false, 530 * Px}},
        // 840 twips of room below: (840 - 30) / 270 gives exactly three rows.
        {"three rows fit below", Frame(7410), {4005, 8145, 840, false, false, 530 * Px}},
        // One twip lower only two rows fit: the child grows upward under the room above the row and ends at
        // the row's bottom edge (26 rows of 18 pixels and the 2-pixel border make 7050 twips).
        {"fewer than three rows fit below", Frame(7411), {4005, 1396, 7141, true, false, 530 * Px}},
        // Left + list + 3 pixels reaching the design area's right edge (15 + 12000 twips) opens to the left,
        // where the room is the wider one.
        {"one twip short of the right edge", Frame(19 * Px, 8234), {10469, 1020, 7965, false, false, 8234}},
        {"reaching the right edge", Frame(19 * Px, 8235), {6750, 1020, 7965, false, true, 8235}},
        // The design area centred at (112, 84) pixels: everything moves with it.
        {"design area off the corner", Frame(7411, 8235, 112, 84), {6750 + 1680, 1396 + 1260, 7141, true, true, 8235}},
        // Too wide for the room on either side of its parent: the child takes the wider room and leaves its
        // parent's rows uncovered.
        {"wider than the room on either side", Wide(Frame(19 * Px), 800), {4005, 1020, 7965, false, false, 530 * Px}},
        {"exactly the room right of its parent", Wide(Frame(19 * Px), 530), {4005, 1020, 7965, false, false, 530 * Px}},
        {"the widest child beside a panel far right",
         Wide(Frame(19 * Px, 600 * Px, 112, 84), 800),
         {15 + 1680, 1020 + 1260, 7965, false, true, 600 * Px}},
        // Narrow enough for the room left of its parent: it opens there, one pixel over its parent.
        {"fitting left of its parent", Wide(Frame(19 * Px, 400 * Px), 399), {30, 1020, 7965, false, true, 400 * Px}},
        {"exactly the room left of its parent",
         Wide(Frame(19 * Px, 400 * Px), 400),
         {15, 1020, 7965, false, true, 400 * Px}},
        {"far over the room left of its parent",
         Wide(Frame(19 * Px, 400 * Px), 100000),
         {15, 1020, 7965, false, true, 400 * Px}},
        // A parent filling the work area leaves one pixel: the narrowest child opens at the work area's left.
        {"a parent filling the work area", Filling(Frame(19 * Px, 1 * Px)), {15, 1020, 7965, false, true, 1 * Px}},
        // A screen smaller than the design area puts it at negative offsets.
        {"design area above the screen",
         Frame(19 * Px, 118 * Px, -80, -60),
         {4005 - 1200, 1020 - 900, 7965, false, false, 530 * Px}},
    };
    for (const auto& c : cases) {
        const SubmenuPlacement place = PlaceSubmenu(c.frame);
        EXPECT_EQ(place.Left, c.place.Left) << c.why;
        EXPECT_EQ(place.Top, c.place.Top) << c.why;
        EXPECT_FLOAT_EQ(place.MaxHeight, c.place.MaxHeight) << c.why;
        EXPECT_EQ(place.Upward, c.place.Upward) << c.why;
        EXPECT_EQ(place.FlippedLeft, c.place.FlippedLeft) << c.why;
        EXPECT_FLOAT_EQ(place.MaxWidth, c.place.MaxWidth) << c.why;
    }
}

TEST(SubmenuPlacement, LayerZeroOpensUnderItsButtonWithTheRoomToTheWorkAreasRightEdge) {
    const struct {
        int index;
        mdlMenu::TopMenuPlacement place;
    } cases[] = {{0, {1, 798}}, {1, {118, 681}}, {5, {586, 213}}, {6, {703, 96}}};
    for (const auto& c : cases) {
        const mdlMenu::TopMenuPlacement place = mdlMenu::PlaceTopMenu(c.index);
        EXPECT_EQ(place.Left, c.place.Left) << c.index;
        EXPECT_EQ(place.MaxWidth, c.place.MaxWidth) << c.index;
        EXPECT_EQ(place.Left + place.MaxWidth, 799) << "ends at the frame line";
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
