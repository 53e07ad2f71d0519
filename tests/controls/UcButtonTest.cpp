/*
 * Checks a fixed-size caption button that is drawn in one of several numbered looks and raises
 * ClickButton on left clicks, Return or Escape only while enabled. The fixture shows it beside a
 * line edit in an active window. ExpectLook samples the frame, field and caption colours and
 * compares them with a ButtonLook of palette values. Tests set looks through setStatus and watch
 * how hover, Clean, focus, showing again and even reading properties repaint the button, so the
 * order of calls in each test matters.
 */
#include "controls/UcButton.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace controltest;

namespace {

// Three palette values, for frame, field and caption, that a drawn look is checked against.
struct ButtonLook {
    long frame;
    long back;
    long fore;
};

// A shown, active window holding one button, as a dialog places it. The focus starts on a field before it.
class UcButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        new QLineEdit(&window);
        button = new UcButton(&window);
        button->move(10, 10);
        button->setCaption(QStringLiteral("OK"));
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Frame at the corner, field beside the caption, caption colour somewhere in its label.
    void ExpectLook(const ButtonLook& look, const char* what) {
        // Samples pixel (0,0) for the frame and (2,2) for the field, and looks for the caption
        // colour anywhere in the 81 by 18 label area.
        const QImage picture = Picture(button);
        EXPECT_EQ(picture.pixelColor(0, 0), Bgr(look.frame)) << what << ": frame";
        EXPECT_EQ(picture.pixelColor(2, 2), Bgr(look.back)) << what << ": field";
        EXPECT_TRUE(Shows(picture, QRect(3, 3, 81, 18), Bgr(look.fore))) << what << ": caption";
    }

    QWidget window;
    UcButton* button = nullptr;
};

// Status values 0 to 3 and 5 map to these looks; Focus (4) and 7 change only the frame, as
// StatusPaintsEachOfTheLooks shows.
const ButtonLook Plain{Palette::Navy, Palette::LightGrey, Palette::Navy};
const ButtonLook Hover{Palette::Navy, Palette::Orange, Palette::Navy};
const ButtonLook Standard{Palette::Navy, Palette::BlueGrey, Palette::White};
const ButtonLook Disabled{Palette::Navy, Palette::LightGrey, Palette::Grey};
const ButtonLook FocusAfterHover{Palette::Orange, Palette::BlueGrey, Palette::White};

} // namespace

TEST_F(UcButtonTest, KeepsItsSizeWhateverTheHostAsks) {
    button->resize(200, 50);
    // The button keeps 87 by 24 pixels. Move works in units of 15 per pixel, so Width reads 1305
    // and Height reads 360 whatever size is passed.
    EXPECT_EQ(button->size(), QSize(87, 24));
    button->Move(0, 0, 3000, 750);
    EXPECT_EQ(button->Width(), 87 * 15);
    EXPECT_EQ(button->Height(), 24 * 15);
    // Move(150, 300) places the button at pixel (10, 20), since 150/15 is 10 and 300/15 is 20,
    // while Left and Top return the values passed.
    button->Move(150, 300);
    EXPECT_EQ(button->pos(), QPoint(10, 20));
    EXPECT_EQ(button->Left(), 150);
    EXPECT_EQ(button->Top(), 300);
}

TEST_F(UcButtonTest, StatusPaintsEachOfTheLooks) {
    struct Case {
        int status;
        ButtonLook look;
    };
    // Status 4 is left out here because it only turns the frame of whatever look is showing; it is
    // checked on top of Standard below.
    const Case cases[] = {{0, Plain}, {1, Hover}, {2, Standard}, {3, Disabled}, {5, FocusAfterHover}};
    for (const Case& c : cases) {
        button->setStatus(UcButton::Look(c.status));
        ExpectLook(c.look, qPrintable(QString("status %1").arg(c.status)));
    }
    button->setStatus(UcButton::Look::Standard);
    button->setStatus(UcButton::Look::Focus);
    ExpectLook({Palette::Orange, Palette::BlueGrey, Palette::White}, "status 4 turns only the frame");
    // After Focus, status 7 brings back a navy frame over the Standard field and caption.
    button->setStatus(UcButton::Look(7));
    ExpectLook(Standard, "status 7 turns the frame navy and nothing else");
}

TEST_F(UcButtonTest, NeverEnabledItShowsPlainAndRaisesNothingButAClickShowsItDisabled) {
    QSignalSpy clicks(button, &UcButton::ClickButton);
    // Without setEnabled(true) the button draws Plain. A click switches it to the Disabled look,
    // but neither the click nor the keys raise anything.
    ExpectLook(Plain, "after show");
    Click(button, QPoint(40, 12));
    ExpectLook(Disabled, "after a click");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(UcButtonTest, EnabledClicksAnywhereRaiseClickButtonAndLeaveTheStatus) {
    button->setEnabled(true);
    button->setStatus(UcButton::Look::Standard);
    QSignalSpy clicks(button, &UcButton::ClickButton);
    // Three left clicks, on the frame, the field and the caption, each raise once. The right click
    // raises nothing, and no click alters Status.
    for (const QPoint at : {QPoint(0, 0), QPoint(2, 2), QPoint(40, 12)}) { // frame, field, caption
        Click(button, at);
    }
    Click(button, QPoint(40, 12), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(button->Status(), UcButton::Look::Standard);
}

TEST_F(UcButtonTest, FocusedAndEnabledEnterAndEscapeEachRaiseClickButtonOnce) {
    button->setEnabled(true);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    QSignalSpy clicks(button, &UcButton::ClickButton);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 2);
    // Only Return and Escape count; Space and other keys raise nothing.
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(UcButtonTest, ReadingEnabledRepaintsThePlainLookAndReadingStatusBringsItBack) {
    button->setEnabled(true);
    button->setStatus(UcButton::Look::Standard);
    ExpectLook(Standard, "standard");
    // Reading Enabled repaints the Plain look, and reading Status repaints the stored Standard
    // look, so calling a getter alone changes what is drawn.
    EXPECT_TRUE(button->Enabled());
    ExpectLook(Plain, "after reading Enabled");
    EXPECT_EQ(button->Status(), UcButton::Look::Standard);
    ExpectLook(Standard, "after reading Status");
}

TEST_F(UcButtonTest, HoverStaysWhenThePointerLeavesUntilClean) {
    button->setEnabled(true);
    button->setStatus(UcButton::Look::Standard);
    // Hover starts only over the caption or the frame, not over the field at (2,2). A Leave event
    // does not end it; Clean does, and a second Clean changes nothing.
    PointerMove(button, QPoint(2, 2));
    ExpectLook(Standard, "over the field beside the caption nothing happens");
    PointerMove(button, QPoint(40, 12));
    ExpectLook(Hover, "over the caption");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    ExpectLook(Hover, "after the pointer left");
    button->Clean();
    ExpectLook(Standard, "after Clean");
    button->Clean();
    ExpectLook(Standard, "a second Clean does nothing");
    PointerMove(button, QPoint(0, 5));
    ExpectLook(Hover, "over the frame");
}

TEST_F(UcButtonTest, FocusHoverAndCleanShowFiveThenFocusLossTheStatusReadAtHover) {
    button->setEnabled(true);
    button->setStatus(UcButton::Look::Standard);
    button->setFocus();
    ExpectLook({Palette::Orange, Palette::BlueGrey, Palette::White}, "focus");
    PointerMove(button, QPoint(40, 12));
    ExpectLook(Hover, "hover");
    // With the focus, Clean after a hover shows the status 5 look rather than Standard. Losing the
    // focus then paints the Standard status stored before the hover.
    button->Clean();
    ExpectLook(FocusAfterHover, "Clean with the focus");
    button->clearFocus();
    ExpectLook(Standard, "focus lost");
}

TEST_F(UcButtonTest, ShowingAgainPaintsTheStoredStatusAndEndsTheHover) {
    button->setEnabled(true);
    button->setStatus(UcButton::Look::Standard);
    PointerMove(button, QPoint(40, 12));
    // Hiding and showing the window repaints the stored Standard look and ends the hover, so the
    // next move over the caption starts a new one.
    window.hide();
    window.show();
    ExpectLook(Standard, "after a new show");
    PointerMove(button, QPoint(40, 12));
    ExpectLook(Hover, "a new hover begins");
}

TEST_F(UcButtonTest, CaptionAndIsSetAreStoredAsWritten) {
    EXPECT_EQ(button->Caption(), QStringLiteral("OK"));
    // isSet starts false and reads back whatever was written.
    EXPECT_FALSE(button->isSet());
    button->setIsSet(true);
    EXPECT_TRUE(button->isSet());
}

TEST_F(UcButtonTest, ALongCaptionStaysInsideTheButton) {
    button->setStatus(UcButton::Look::Standard);
    button->setCaption(QStringLiteral("A caption far too long for the button, on several lines\nand more"));
    const QImage picture = Picture(button);
    // Rows 0 and 23 must stay navy along all 87 columns, and rows 21 and 22 must show no white, so
    // the long multi-line caption is clipped to its label.
    for (int x = 0; x < 87; ++x) {
        EXPECT_EQ(picture.pixelColor(x, 0), Bgr(Palette::Navy)) << "top frame at " << x;
        EXPECT_EQ(picture.pixelColor(x, 23), Bgr(Palette::Navy)) << "bottom frame at " << x;
    }
    EXPECT_FALSE(Shows(picture, QRect(1, 21, 85, 2), Bgr(Palette::White))) << "no caption below its label";
}
