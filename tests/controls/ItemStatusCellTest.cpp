/*
 * Tests ItemStatusCell, the cell that shows an item's state. Open is drawn as a white ring with a
 * question mark on blue-grey, and the other states as library pictures over a blue-grey or white
 * back. A left click on the picture emits PictureClicked with the state shown. The fixture lays
 * out a short 27 x 22 cell and a tall 28 x 38 cell, built with 1 rather than 0 as its second
 * argument. The tests read the tall cell's picture one pixel further right.
 */
#include "controls/ItemStatusCell.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/TableRows.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace controltest;
using itemtest::ExpectedCell;
using itemtest::SameImage;
using itemtest::Whitish;

namespace {

class ItemStatusCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 100);
        cell = new ItemStatusCell(QSize(27, 22), 0, &window);
        // Moved to the right so the two cells do not overlap inside the 100 x 100 window.
        tall = new ItemStatusCell(QSize(28, 38), 1, &window);
        tall->move(40, 0);
        window.show();
    }

    QWidget window;
    ItemStatusCell* cell = nullptr;
    ItemStatusCell* tall = nullptr;
};

} // namespace

TEST_F(ItemStatusCellTest, OpenShowsAWhiteQuestionRingOnBlueGrey) {
    for (ItemStatusCell* c : {cell, tall}) {
        const QImage picture = Picture(c);
        // The tall cell's picture starts one pixel in, so every probe point is shifted by this
        // offset.
        const int left = c == tall ? 1 : 0;
        const QColor blueGrey = Bgr(Palette::BlueGrey);
        const QColor white = Bgr(Palette::White);
        EXPECT_EQ(picture.pixelColor(left + 1, 1), blueGrey);
        EXPECT_EQ(picture.pixelColor(left + 26, c->height() - 1), blueGrey) << "the Open picture fills the cell";
        EXPECT_TRUE(Whitish(picture.pixelColor(left + 5, 11))) << "the ring's left edge";
        EXPECT_TRUE(Whitish(picture.pixelColor(left + 22, 11))) << "its right edge";
        EXPECT_TRUE(Whitish(picture.pixelColor(left + 14, 2))) << "its top";
        EXPECT_TRUE(Whitish(picture.pixelColor(left + 14, 19))) << "its bottom";
        // Just below the ring: y 30 in the 38-high cell, y 21 in the 22-high one. In both cells
        // that point must still be blue-grey.
        EXPECT_EQ(picture.pixelColor(left + 14, 24 < c->height() ? 30 : 21), blueGrey);
        EXPECT_TRUE(Shows(picture, QRect(left + 10, 6, 8, 11), white)) << "the question mark inside";
        EXPECT_EQ(picture.pixelColor(left + 8, 11), blueGrey) << "the ring is not filled";
    }
    // The tall cell is a pixel wider than the Open picture, so its column 0 shows the back alone,
    // here turned white.
    tall->setWhiteBack(true);
    EXPECT_EQ(PixelAt(tall, QPoint(0, 5)), Bgr(Palette::White)) << "the back beside the Open picture";
}

TEST_F(ItemStatusCellTest, EachOtherStateShowsItsLibraryPictureOverTheBack) {
    for (const ItemState state : {ItemState::Right, ItemState::Corrected, ItemState::Wrong}) {
        for (const bool white : {false, true}) {
            for (ItemStatusCell* c : {cell, tall}) {
                c->ShowPicture(state);
                c->setWhiteBack(white);
                EXPECT_EQ(c->Picture(), state);
                // Compares the whole rendered cell against the expected image for each state, back
                // colour and cell size.
                EXPECT_TRUE(SameImage(Picture(c), ExpectedCell(c->size(), c == tall ? 1 : 0, state, white)))
                    << "state " << int(state) << (white ? " on white" : " on blue-grey") << " in a " << c->width()
                    << " x " << c->height() << " cell";
            }
        }
    }
    // Pins the sizes of three SMILIES library pictures. Picture 2 is smaller than the 27 x 22
    // cell, so the back shows around it.
    EXPECT_EQ(LibraryPicture(5, QStringLiteral("SMILIES")).size(), QSize(27, 22));
    EXPECT_EQ(LibraryPicture(1, QStringLiteral("SMILIES")).size(), QSize(27, 22));
    EXPECT_EQ(LibraryPicture(2, QStringLiteral("SMILIES")).size(), QSize(20, 20));
}

TEST_F(ItemStatusCellTest, AClickOnThePictureInViewIsReportedWithItsStateAndNowhereElse) {
    QSignalSpy clicks(cell, &ItemStatusCell::PictureClicked);
    struct Case {
        ItemState shown;
        QPoint at;
        bool reported;
    };
    // Open answers anywhere in the cell. For Wrong, points near the corners fall outside its
    // picture and must not be reported.
    const Case cases[] = {
        {ItemState::Open, QPoint(1, 1), true},     {ItemState::Open, QPoint(26, 21), true},
        {ItemState::Right, QPoint(13, 10), true},  {ItemState::Corrected, QPoint(0, 0), true},
        {ItemState::Wrong, QPoint(13, 11), true},  {ItemState::Wrong, QPoint(1, 1), false},
        {ItemState::Wrong, QPoint(25, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        clicks.clear();
        cell->ShowPicture(c.shown);
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, c.at);
        // ASSERT rather than EXPECT, so that a missing signal stops the row before clicks.at(0) is
        // read.
        ASSERT_EQ(clicks.count(), c.reported ? 1 : 0)
            << "state " << int(c.shown) << " at " << c.at.x() << "," << c.at.y();
        if (c.reported) {
            // The signal's first argument carries the state that was showing when the click
            // landed.
            EXPECT_EQ(clicks.at(0).at(0).value<ItemState>(), c.shown);
        }
    }
    clicks.clear();
    cell->ShowPicture(ItemState::Open);
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(13, 10));
    // A press inside the cell released at x 40, beyond its 27-pixel width, must not count as a
    // click.
    Press(cell, QPoint(13, 10));
    Release(cell, QPoint(40, 10));
    EXPECT_EQ(clicks.count(), 0) << "a right click, or a press let go outside the cell";

    tall->ShowPicture(ItemState::Right);
    QSignalSpy tallClicks(tall, &ItemStatusCell::PictureClicked);
    // The point (0, 10) lies left of the offset picture, and (10, 30) lies below the 22-high Right
    // picture in the 38-high cell.
    QTest::mouseClick(tall, Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
    QTest::mouseClick(tall, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_EQ(tallClicks.count(), 0) << "beside and below the Right picture lies only the back";
}
