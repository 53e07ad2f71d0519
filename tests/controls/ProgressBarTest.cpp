/*
 * Tests ProgressBar, a bar of 100 equal steps inside a grey frame, filled in blue-grey by
 * PaintBar(from, to). ProgressStepTwips gives each step's rectangle in twips, with steps a
 * hundredth of the width rounded half to even. The fixture sets the host's background to red, so
 * every unfilled pixel reads as red and every check is a colour comparison. PaintBar stores its
 * arguments in x and y even when it paints nothing. The accessible value counts the distinct steps
 * filled so far.
 */
#include "controls/ProgressBar.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace controltest;

namespace {

// The bar on a container of a known colour, shown.
class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette colours = host.palette();
        colours.setColor(QPalette::Window, Qt::red);
        host.setPalette(colours);
        bar = new ProgressBar(&host);
        host.resize(300, 100);
        host.show();
    }

    QWidget host;
    ProgressBar* bar = nullptr;
};

} // namespace

// Step k starts at 15 + k × step and ends at 160, where step is width/100 rounded half to even. At
// width 3000 the step is 30, so step 98 starts at 15 + 98×30 = 2955. At width 3050 the step of
// 30.5 rounds to 30, and at 3150 the step of 31.5 rounds to 32.
TEST(ProgressStepTwips, StepsAreAHundredthOfTheWidthRoundedHalfToEven) {
    struct Case {
        int k;
        int width;
        QRect expected;
    };
    const Case cases[] = {
        {0, 3000, QRect(15, 15, 30, 145)},    // (15, 15) to (45, 160)
        {98, 3000, QRect(2955, 15, 30, 145)}, // ends at the right frame line, 2985
        {1, 3050, QRect(45, 15, 30, 145)},    // 30.5 goes to 30
        {1, 3150, QRect(47, 15, 32, 145)},    // 31.5 goes to 32
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressStepTwips(c.k, c.width), c.expected) << "step " << c.k << " of width " << c.width;
    }
}

// Move does not change the size in twips. A resize to 400×26 px lands on 3000/15 = 200 by 200/15 =
// 13 px.
TEST_F(ProgressBarTest, KeepsItsSizeInTwipsWhateverTheHostAsks) {
    EXPECT_EQ(bar->Width(), 3000);
    EXPECT_EQ(bar->Height(), 200);
    bar->Move(0, 0, 6000, 400);
    EXPECT_EQ(bar->Width(), 3000);
    EXPECT_EQ(bar->Height(), 200);
    bar->resize(400, 26);
    EXPECT_EQ(bar->size(), QSize(200, 13));
}

// Step 0 spans twips 15 to 45, which is pixels 1 to 2, and twips 15 to 160, which is pixels 1 to
// 10. Pixel 3 starts step 1 and pixel row 11 lies below the fill, so both stay red.
TEST_F(ProgressBarTest, FirstStepFillsFromFifteenToFortyFiveTwips) {
    bar->PaintBar(0, 1);
    EXPECT_EQ(bar->x, 0);
    EXPECT_EQ(bar->y, 1);
    const QImage picture = Picture(bar);
    const QColor fill = Bgr(Palette::BlueGrey);
    EXPECT_EQ(picture.pixelColor(1, 1), fill);
    EXPECT_EQ(picture.pixelColor(2, 10), fill);
    EXPECT_EQ(picture.pixelColor(3, 5), QColor(Qt::red)) << "the second step stays empty";
    EXPECT_EQ(picture.pixelColor(1, 11), QColor(Qt::red)) << "the fill ends at 160 twips";
}

TEST_F(ProgressBarTest, FrameIsGreyOnTheContainersBackground) {
    const QImage picture = Picture(bar);
    const QColor frame = Bgr(Palette::Grey);
    EXPECT_EQ(picture.pixelColor(0, 6), frame);
    EXPECT_EQ(picture.pixelColor(100, 0), frame);
    EXPECT_EQ(picture.pixelColor(199, 6), frame);
    EXPECT_EQ(picture.pixelColor(100, 12), frame);
    EXPECT_EQ(picture.pixelColor(100, 6), QColor(Qt::red));
}

// A range whose end is not past its start paints nothing, yet x and y still take the call's
// values.
TEST_F(ProgressBarTest, EmptyRangesPaintNothingButAreStored) {
    const QImage before = Picture(bar);
    bar->PaintBar(5, 5);
    EXPECT_EQ(bar->x, 5);
    EXPECT_EQ(bar->y, 5);
    bar->PaintBar(7, 3);
    EXPECT_EQ(Picture(bar), before);
}

// Painting 0 to 150 gives the same picture as 0 to 100, so steps from 100 on are skipped.
TEST_F(ProgressBarTest, StepsFromAHundredOnAreNotPainted) {
    bar->PaintBar(0, 100);
    const QImage hundred = Picture(bar);
    EXPECT_EQ(hundred.pixelColor(198, 5), Bgr(Palette::BlueGrey));

    auto* other = new ProgressBar(&host);
    other->show();
    other->PaintBar(0, 150);
    EXPECT_EQ(Picture(other), hundred);
}

TEST_F(ProgressBarTest, StepByStepAsTheSplashScreenDrivesItEqualsOneCall) {
    for (short k = 1; k <= 99; ++k) {
        bar->PaintBar(short(k - 1), k);
    }
    auto* other = new ProgressBar(&host);
    other->show();
    other->PaintBar(0, 99);
    EXPECT_EQ(Picture(bar), Picture(other));
}

TEST_F(ProgressBarTest, FillSurvivesHidingAndShowingTheWindow) {
    bar->PaintBar(0, 10);
    host.hide();
    host.show();
    EXPECT_EQ(PixelAt(bar, QPoint(15, 5)), Bgr(Palette::BlueGrey));
}

TEST_F(ProgressBarTest, NegativeStepsShowNothing) {
    const QImage before = Picture(bar);
    bar->PaintBar(-3, 0);
    EXPECT_EQ(Picture(bar), before);
}

// A screen reader reads the bar as the share filled, in steps of a hundred, whatever the calls that filled it.
TEST_F(ProgressBarTest, AScreenReaderReadsAProgressBarAtTheStepsFilled) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = read->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 100);
    const struct {
        const char* calls;
        std::vector<std::pair<short, short>> paints;
        int filled;
    } cases[] = {
        {"none", {}, 0},
        {"the first step", {{0, 1}}, 1},
        {"as the splash fills it, to 40", {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 40}}, 40},
        {"one call to 99", {{0, 99}}, 99},
        {"past the end", {{0, 150}}, 100},
        {"an empty range", {{5, 5}}, 0},
        {"steps left of the surface", {{-3, 0}}, 0},
        {"a step painted twice", {{0, 10}, {5, 10}}, 10},
    };
    for (const auto& c : cases) {
        auto* filled = new ProgressBar(&host);
        filled->show();
        for (const auto& [from, to] : c.paints) filled->PaintBar(from, to);
        QAccessibleValueInterface* shown = QAccessible::queryAccessibleInterface(filled)->valueInterface();
        EXPECT_EQ(shown->currentValue(), c.filled) << c.calls;
        shown->setCurrentValue(70);
        EXPECT_EQ(shown->currentValue(), c.filled) << c.calls << ": a screen reader cannot fill it";
        delete filled;
    }
}
