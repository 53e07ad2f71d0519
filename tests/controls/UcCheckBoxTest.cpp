/*
 * Checks a check box whose Value goes from 0 to 1 and back on a left click anywhere on it, on
 * Space or on the screen reader's toggle action, raising Click once per toggle. The fixture shows
 * one captioned box in a plain window, and CrossCentre reads the pixel at the cross's centre to
 * tell a drawn tick from none. The tests cover value 2, the repaint after a Click handler changes
 * the value, width from the caption, disabled drawing and input, keys and auto-repeat, the focus
 * frame and the accessible interface.
 */
#include "controls/UcCheckBox.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

using namespace controltest;

namespace {

class UcCheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = new UcCheckBox(&window);
        box->setCaption(QStringLiteral("mute all"));
        window.resize(400, 100);
        window.show();
    }

    // Pixel (8, 11) lies inside the cross: navy when ticked, light grey when not, and grey when
    // the box is disabled.
    QColor CrossCentre() { return PixelAt(box, QPoint(8, 11)); }

    QWidget window;
    UcCheckBox* box = nullptr;
};

} // namespace

TEST_F(UcCheckBoxTest, AClickAnywhereTogglesAndRaisesClickOnce) {
    // Each place is clicked twice, so every round starts and ends at value 0.
    const QPoint places[] = {QPoint(1, 10), QPoint(8, 11), QPoint(19, 20),
                             QPoint(30, 10)}; // square, cross, free, caption
    for (const QPoint at : places) {
        QSignalSpy clicks(box, &UcCheckBox::Click);
        Click(box, at);
        EXPECT_EQ(box->Value(), 1) << at.x() << "," << at.y();
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(CrossCentre(), Bgr(Palette::Navy));
        Click(box, at);
        EXPECT_EQ(box->Value(), 0);
        EXPECT_EQ(clicks.count(), 2);
        EXPECT_EQ(CrossCentre(), Bgr(Palette::LightGrey));
    }
}

TEST_F(UcCheckBoxTest, ValueTwoIsDrawnUncheckedAndAClickSetsZero) {
    // Value 2 draws no cross, and a click from it gives 0, not 1.
    box->setValue(2);
    EXPECT_FALSE(box->CrossShown());
    EXPECT_EQ(CrossCentre(), Bgr(Palette::LightGrey));
    QSignalSpy clicks(box, &UcCheckBox::Click);
    Click(box, QPoint(8, 11));
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(UcCheckBoxTest, TheHandlerSeesTheNewValueAndItsOwnChangeIsShown) {
    short seen = -1;
    // The handler reads the value the click has already set, then writes 0. The box must show that
    // later value, so no cross is drawn afterwards.
    QObject::connect(box, &UcCheckBox::Click, box, [&] {
        seen = box->Value();
        box->setValue(0); // a "select all" rule taking the tick away again
    });
    Click(box, QPoint(30, 10));
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(box->CrossShown());
}

TEST_F(UcCheckBoxTest, WidthFollowsTheCaptionUntilSetWidth) {
    // The width is the 24-pixel box area, plus the caption's text width, plus 2.
    EXPECT_EQ(box->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("mute all")) + 2);
    box->SetWidth(300);
    EXPECT_EQ(box->width(), 300);
    // Writing a caption after SetWidth sizes the box again, to the longest line of a multi-line
    // caption, so the 300 set earlier is lost.
    box->setCaption(QStringLiteral("First line\nand a longer second line"));
    EXPECT_EQ(box->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("and a longer second line")) + 2);
    EXPECT_FALSE(Shows(Picture(box), QRect(0, 19, box->width(), 5), Bgr(Palette::Navy)))
        << "the second line is clipped";
}

TEST_F(UcCheckBoxTest, LockedAndHighlightChangeNothing) {
    // Neither Locked nor Highlight stops a click: the value still goes to 1, and Locked reads back
    // true.
    box->setLocked(true);
    box->Highlight();
    Click(box, QPoint(8, 11));
    EXPECT_TRUE(box->Locked());
    EXPECT_EQ(box->Value(), 1);
}

// A box that takes no click shows it: box, cross and caption in the grey of disabled text, no navy.
TEST_F(UcCheckBoxTest, ADisabledBoxIsDrawnGreyAndTakesNoClick) {
    // Counts the navy and grey pixels over the whole picture and returns them as a pair.
    const auto inks = [this] {
        const QImage picture = Picture(box);
        int navy = 0;
        int grey = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                navy += picture.pixelColor(x, y) == Bgr(Palette::Navy);
                grey += picture.pixelColor(x, y) == Bgr(Palette::Grey);
            }
        }
        return std::pair{navy, grey};
    };
    box->setValue(1);
    EXPECT_GT(inks().first, 0);
    // Once disabled, the ticked cross turns grey, no navy pixel is left anywhere, and a click at
    // the cross leaves the value at 1.
    box->setEnabled(false);
    EXPECT_EQ(CrossCentre(), Bgr(Palette::Grey));
    EXPECT_EQ(inks().first, 0);
    EXPECT_GT(inks().second, 0);
    Click(box, QPoint(8, 11));
    EXPECT_EQ(box->Value(), 1);
}

TEST_F(UcCheckBoxTest, HeightIsForcedTo24) {
    box->resize(box->width(), 100);
    // The request for a height of 100 pixels is overridden.
    EXPECT_EQ(box->height(), 24);
}

TEST_F(UcCheckBoxTest, ANeverWrittenCaptionShowsLabel1) {
    auto* unnamed = new UcCheckBox(&window);
    unnamed->show();
    // Caption reads empty, yet the width is the one for the text Label1, which is drawn in its
    // place.
    EXPECT_EQ(unnamed->Caption(), QString());
    EXPECT_EQ(unnamed->width(), 24 + TextWidth(VerdanaFont(), QStringLiteral("Label1")) + 2);
}

TEST_F(UcCheckBoxTest, ARightClickDoesNotToggle) {
    Click(box, QPoint(8, 11), Qt::RightButton);
    EXPECT_EQ(box->Value(), 0);
}

// Space, the screen reader's toggle and a click are one road: each toggles from every value the box may hold,
// raises Click once and shows the cross the click shows.
TEST_F(UcCheckBoxTest, SpaceAndTheScreenReadersToggleDoWhatAClickDoes) {
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // The accessible interface must expose exactly one action, the standard toggle.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->actionInterface(), nullptr);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    EXPECT_EQ(read->actionInterface()->actionNames(), QStringList{toggle});
    const struct {
        const char* road;
        std::function<void()> act;
    } roads[] = {
        {"click", [this] { Click(box, QPoint(30, 10)); }},
        {"space", [this] { QTest::keyClick(box, Qt::Key_Space); }},
        {"toggle action", [read, toggle] { read->actionInterface()->doAction(toggle); }},
    };
    // For each start value, a mouse click first records the value and picture that every road must
    // then reproduce from the same start; from 2 that value is 0.
    for (const short from : {0, 1, 2}) {
        box->setValue(from);
        Click(box, QPoint(30, 10));
        const short clicked = box->Value();
        const QImage clickedPicture = Picture(box);
        for (const auto& road : roads) {
            box->setValue(from);
            QSignalSpy clicks(box, &UcCheckBox::Click);
            road.act();
            EXPECT_EQ(box->Value(), clicked) << road.road << " from " << from;
            EXPECT_EQ(clicks.count(), 1) << road.road << " from " << from;
            // The accessible checked state must be true only when the new value is 1.
            EXPECT_EQ(read->state().checked, clicked == 1) << road.road << " from " << from;
            EXPECT_EQ(Picture(box), clickedPicture) << road.road << " from " << from;
        }
    }
}

TEST_F(UcCheckBoxTest, OtherKeysAndAHeldSpaceChangeNothingMore) {
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QSignalSpy clicks(box, &UcCheckBox::Click);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_X, Qt::Key_Up, Qt::Key_Escape}) {
        // The event is sent directly so that isAccepted can be read: each of these keys must be
        // left unaccepted, so the window can handle it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        EXPECT_FALSE(press.isAccepted()) << key << " goes on to the window";
    }
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyPress(box, Qt::Key_Space);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Auto-repeat presses, marked by the last argument true, between one press and one release
        // must add no toggle: one Click in all, and value 1.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(box, &held);
    }
    QTest::keyRelease(box, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(box->Value(), 1);
}

TEST_F(UcCheckBoxTest, TabReachesTheBoxWhichFramesItselfInOrangeAroundAllItDraws) {
    auto* second = new UcCheckBox(&window);
    second->setCaption(QStringLiteral("print the pictures"));
    second->move(0, 40);
    second->show();
    // The box is ticked first, so the cross is part of what the focus frame must surround.
    box->setValue(1);
    const QImage unfocused = Picture(box);
    EXPECT_FALSE(Shows(unfocused, box->rect(), Bgr(Palette::Orange)));
    QApplication::setActiveWindow(&window);
    // FocusFrameFaults must return an empty list, and the checks after it rely on box then holding
    // the focus.
    EXPECT_EQ(FocusFrameFaults(second, box), QStringList{});
    EXPECT_EQ(Picture(box).pixelColor(1, 11), Bgr(Palette::Navy)) << "the box's left edge stays navy";
    // A mouse click on the second box does not move the focus to it.
    Click(second, QPoint(8, 11));
    EXPECT_TRUE(box->hasFocus()) << "a click leaves the focus where it is";
    // When tab focus moves to the second box, box's picture must return exactly to the unfocused
    // one, with the orange frame gone.
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Picture(box), unfocused);
}

TEST_F(UcCheckBoxTest, ADisabledBoxOffersNoToggleAndIgnoresOne) {
    box->setEnabled(false);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    // A disabled box lists no action, and a toggle request changes nothing, while its role and its
    // caption as name remain.
    EXPECT_TRUE(read->actionInterface()->actionNames().isEmpty());
    QSignalSpy clicks(box, &UcCheckBox::Click);
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(read->role(), QAccessible::CheckBox);
    EXPECT_EQ(read->text(QAccessible::Name), "mute all");
}
