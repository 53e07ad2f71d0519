/*
 * Checks InitScreenMetrics, which records the screen size in pixels, a fixed 15 twips per pixel on
 * both axes, and the offset that centres an 800 by 600 design area, both in pixels and in twips. A
 * given size is used as it stands, and calling it with no size measures the primary screen.
 */
#include <gtest/gtest.h>

#include "navigation/mdlMenuHide.h"
#include "support/TableRows.h"

namespace {

TEST(ScreenMetrics, CentresTheDesignAreaWithWholePixels) {
    struct Case {
        int w, h, left, top;
    };
    // Worked values: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. A width of 801 gives 1 / 2
    // = 0, a width of 640 gives -160 / 2 = -80, and 799 gives -1 / 2 = 0 because integer division
    // truncates.
    const Case cases[] = {
        {1024, 768, 112, 84}, {1920, 1080, 560, 240}, {801, 601, 0, 0}, // halves truncate
        {800, 600, 0, 0},     {640, 480, -80, -60},                     // a screen smaller than the design area
        {799, 599, 0, 0},                                               // -1 / 2 truncates toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        mdlMenuHide::InitScreenMetrics(c.w, c.h);
        EXPECT_EQ(mdlMenuHide::gTwipsPerPixelX, 15);
        EXPECT_EQ(mdlMenuHide::gTwipsPerPixelY, 15);
        EXPECT_EQ(mdlMenuHide::gScreenWidthPx, c.w);
        EXPECT_EQ(mdlMenuHide::gScreenHeightPx, c.h);
        EXPECT_EQ(mdlMenuHide::gAreaLeftPx, c.left) << c.w;
        EXPECT_EQ(mdlMenuHide::gAreaTopPx, c.top) << c.h;
        // The twips offsets are the pixel offsets times 15. For example, 112 px becomes 1680.
        EXPECT_EQ(mdlMenuHide::gAreaLeftTwips, c.left * 15);
        EXPECT_EQ(mdlMenuHide::gAreaTopTwips, c.top * 15);
    }
}

TEST(ScreenMetrics, MeasuresThePrimaryScreen) {
    mdlMenuHide::InitScreenMetrics();
    EXPECT_GT(mdlMenuHide::gScreenWidthPx, 0);
    // The real screen size varies, so only the centring formula is checked against whatever was
    // measured.
    EXPECT_EQ(mdlMenuHide::gAreaLeftPx, (mdlMenuHide::gScreenWidthPx - 800) / 2);
}

} // namespace
