#include "controls/ProgressBar.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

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

TEST_F(ProgressBarTest, KeepsItsSizeInTwipsWhateverTheHostAsks) {
    EXPECT_EQ(bar->Width(), 3000);
    EXPECT_EQ(bar->Height(), 200);
    bar->Move(0, 0, 6000, 400);
    EXPECT_EQ(bar->Width(), 3000);
    EXPECT_EQ(bar->Height(), 200);
    bar->resize(400, 26);
    EXPECT_EQ(bar->size(), QSize(200, 13));
}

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

TEST_F(ProgressBarTest, EmptyRangesPaintNothingButAreStored) {
    const QImage before = Picture(bar);
    bar->PaintBar(5, 5);
    EXPECT_EQ(bar->x, 5);
    EXPECT_EQ(bar->y, 5);
    bar->PaintBar(7, 3);
    EXPECT_EQ(Picture(bar), before);
}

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
