/*
 * Checks the dialog title bar. It covers the fixed height and the drawing of bar, border, title
 * and close picture. It also covers the MouseDown figures for left and right presses, dragging the
 * host dialog with the left button once MoveWindowOnDrag has been called, CancelClick from the
 * close picture, and the picture's hover look. The fixture places a 298 by 23 bar at (1, 1) in a
 * 300 by 150 frameless dialog at (100, 100).
 */
#include "controls/UcStdHeader.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace controltest;

namespace {

// A borderless dialog with the bar at its top, moving itself on a left press as the movable dialogs do.
class UcStdHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.setWindowFlags(Qt::FramelessWindowHint);
        dialog.resize(300, 150);
        dialog.move(100, 100);
        header = new UcStdHeader(&dialog);
        header->setGeometry(1, 1, 298, 23);
        header->setCaption(QStringLiteral("Message"));
        // Without this call a left press would not move the dialog, and the drag test depends on
        // it.
        header->MoveWindowOnDrag();
        dialog.show();
    }

    // Sends a mouse event with the pointer at a given place on the screen.
    void SendAt(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        // The local position is worked out from the global one at send time, because the bar moves
        // with the dialog during a drag and the same global point then maps to a new local one.
        QMouseEvent event(type, header->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(header, &event);
    }

    // The close picture spans x from width - 17 to width - 5 and y from 5 to 17, so (width - 11,
    // 11) is its centre. CloseCross reads one pixel of the cross, two pixels in from the picture's
    // corner.
    QPoint CloseCentre() const { return QPoint(header->width() - 11, 11); }
    QColor CloseCross() { return PixelAt(header, QPoint(header->width() - 17 + 2, 5 + 2)); }

    QWidget dialog;
    UcStdHeader* header = nullptr;
};

} // namespace

TEST_F(UcStdHeaderTest, KeepsItsHeightAndTakesTheHostsWidth) {
    // The height stays 23 whatever is asked; only the width follows.
    header->resize(200, 40);
    EXPECT_EQ(header->size(), QSize(200, 23));
}

TEST_F(UcStdHeaderTest, DrawsTheBarTheBorderAndTheClosePicture) {
    const QImage picture = Picture(header);
    // Row 1 is the bar colour and row 22, the bar's last row, is the navy bottom border.
    EXPECT_EQ(picture.pixelColor(150, 1), Bgr(Palette::BlueGrey));
    EXPECT_EQ(picture.pixelColor(150, 22), Bgr(Palette::Navy));
    // The picture: 12 px, as far from the right edge as from the top.
    const int left = header->width() - 17;
    EXPECT_EQ(picture.pixelColor(left, 5), Bgr(Palette::BarShadeDark)) << "frame";
    EXPECT_EQ(picture.pixelColor(left + 1, 6), Bgr(Palette::BlueGrey)) << "field";
    EXPECT_EQ(picture.pixelColor(left + 2, 7), Bgr(Palette::BarShadeDark)) << "cross";
    EXPECT_EQ(picture.pixelColor(left + 12, 5), Bgr(Palette::BlueGrey)) << "margin";
    EXPECT_TRUE(Shows(picture, QRect(3, 3, 100, 18), Bgr(Palette::White))) << "the title";
}

TEST_F(UcStdHeaderTest, CaptionChangesTheTitleAtOnce) {
    const QImage before = Picture(header);
    header->setCaption(QStringLiteral("Sound settings"));
    EXPECT_EQ(header->Caption(), QStringLiteral("Sound settings"));
    // The new caption is drawn at once, without waiting for another show.
    EXPECT_NE(Picture(header), before);
}

TEST_F(UcStdHeaderTest, RightPressReportsTwoAndLeavesTheDialogWhereItIs) {
    QSignalSpy downs(header, &UcStdHeader::MouseDown);
    const QPoint start = dialog.pos();
    const QPoint at = header->mapToGlobal(QPoint(50, 10));
    // A right press raises MouseDown with 2, and the held move that follows must not shift the
    // dialog.
    SendAt(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    SendAt(QEvent::MouseMove, at + QPoint(40, 30), Qt::NoButton, Qt::RightButton);
    SendAt(QEvent::MouseButtonRelease, at + QPoint(40, 30), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 2);
    EXPECT_EQ(dialog.pos(), start);
}

TEST_F(UcStdHeaderTest, LeftPressOnTheBarMovesTheDialogWithTheMouseUntilRelease) {
    QSignalSpy downs(header, &UcStdHeader::MouseDown);
    const QPoint start = dialog.pos();
    const QPoint at = header->mapToGlobal(QPoint(50, 10)); // on the title
    SendAt(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Each move puts the dialog at its start plus the pointer's offset from the press point, not
    // from the previous move. After (40, 30) and then (-20, 15), it ends at start plus (-20, 15).
    SendAt(QEvent::MouseMove, at + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    SendAt(QEvent::MouseMove, at + QPoint(-20, 15), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(-20, 15));
    SendAt(QEvent::MouseButtonRelease, at + QPoint(-20, 15), Qt::LeftButton, Qt::NoButton);
    // After the release, a move with no button held leaves the dialog alone.
    SendAt(QEvent::MouseMove, at + QPoint(60, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(-20, 15));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
}

TEST_F(UcStdHeaderTest, ClosePictureRaisesCancelClickAndNoMouseDown) {
    QSignalSpy downs(header, &UcStdHeader::MouseDown);
    QSignalSpy cancels(header, &UcStdHeader::CancelClick);
    // Only the left click on the picture raises CancelClick. The right click raises nothing, and
    // neither click counts as a MouseDown.
    Click(header, CloseCentre());
    Click(header, CloseCentre(), Qt::RightButton);
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_EQ(downs.count(), 0);
}

TEST_F(UcStdHeaderTest, HoverLookFollowsThePointerOverTheBar) {
    PointerMove(header, CloseCentre());
    EXPECT_TRUE(header->CloseHovered());
    EXPECT_EQ(CloseCross(), Bgr(Palette::Orange));
    // Two pixels from the right edge is bar background beside the picture; moving there clears the
    // hover and returns the cross to its dark shade.
    PointerMove(header, QPoint(header->width() - 2, 11)); // the background right of the picture
    EXPECT_FALSE(header->CloseHovered());
    EXPECT_EQ(CloseCross(), Bgr(Palette::BarShadeDark));
    PointerMove(header, CloseCentre());
    PointerMove(header, QPoint(20, 10)); // the title
    EXPECT_FALSE(header->CloseHovered());
}

TEST_F(UcStdHeaderTest, HoverLookLeftOntoTheDialogStaysUntilCleanAfterAClick) {
    PointerMove(header, CloseCentre());
    // A Leave event alone keeps the hover look, and Clean keeps it too until a click on the
    // picture has set the click mark.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(header, &leave);
    EXPECT_TRUE(header->CloseHovered()) << "no leave notice drops it";
    header->Clean();
    EXPECT_TRUE(header->CloseHovered()) << "Clean needs the click mark";
    Click(header, CloseCentre());
    header->Clean();
    EXPECT_FALSE(header->CloseHovered());
}

TEST_F(UcStdHeaderTest, ShowingTheBarAgainRestoresTheNormalLook) {
    PointerMove(header, CloseCentre());
    // Hiding and showing the dialog resets the hover look.
    dialog.hide();
    dialog.show();
    EXPECT_FALSE(header->CloseHovered());
}
