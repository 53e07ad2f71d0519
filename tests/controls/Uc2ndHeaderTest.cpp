/*
 * Tests Uc2ndHeader, a bar with a left text, a task text and a strip of four buttons, inside an
 * 800 by 200 screen. Each button's look comes from the HeaderButtonsModel behind Buttons():
 * Standard, Hover or Disabled. The cases move the pointer, click, press arrow keys, switch buttons
 * off and call Highlight, Clean and show. They then compare the model's look, the painted colours
 * and the Click signal. Accessibility cases check that a screen reader's focus and hit tests
 * follow the buttons.
 */
#include "controls/Uc2ndHeader.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace controltest;
using HeaderLook = HeaderButtonsModel::Look;

namespace {

// The buttons' backgrounds: left edge and width, in pixels of the bar.
struct ButtonPlace {
    int left;
    int width;
};
// Each button starts one pixel past a separator: 585 + 52 = 637 is the next separator, 691 + 53 =
// 744 another, and 745 + 53 = 798 is the bar's full width.
constexpr ButtonPlace Places[] = {{585, 52}, {638, 52}, {691, 53}, {745, 53}};

// For button 0 this gives (611, 8), which is 585 plus half of 52.
QPoint Uc2ndHeaderCaptionOf(int button) { return QPoint(Places[button].left + Places[button].width / 2, 8); }
// A spot of the background below the caption.
QPoint Uc2ndHeaderBackgroundOf(int button) { return QPoint(Places[button].left, 18); }
// The area leaves one pixel clear at each side of the button and spans rows 1 to 16.
QRect CaptionArea(int button) { return QRect(Places[button].left + 1, 1, Places[button].width - 2, 16); }

// The separator at x 637 lies between buttons 0 and 1. The left area and the task area lie on
// either side of the dividing line at x 116, and the task area runs to x 561.
const QPoint MiddleText(300, 8);
const QPoint LeftText(50, 8);
const QPoint Separator(637, 8);
const QRect LeftTextArea(5, 1, 109, 16);
const QRect MiddleTextArea(122, 1, 440, 17);

// Palette values are long colours, turned into QColor through Bgr before they are compared with
// painted pixels.
struct Colours {
    long back;
    long caption;
};
// Standard breaks out of the switch and takes the return after it, so every look yields a pair.
Colours ExpectedColours(HeaderLook look) {
    switch (look) {
    case HeaderLook::Hover:
        return {Palette::Orange, Palette::Navy};
    case HeaderLook::Disabled:
        return {Palette::LightGrey, Palette::Grey};
    case HeaderLook::Standard:
        break;
    }
    return {Palette::BlueGrey, Palette::White};
}

// A shown screen with the bar under its menu bar.
class Uc2ndHeaderTest : public ::testing::Test {
protected:
    // The header is placed at (1, 101) as a child of the screen before the screen is shown, so it
    // paints as part of a visible window.
    void SetUp() override {
        screen.resize(800, 200);
        header = new Uc2ndHeader(&screen);
        header->move(1, 101);
        screen.show();
    }

    void ClickAt(QPoint pos) { QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, pos); }

    // Each button's look, read from the model and from the painted bar.
    void ExpectLooks(std::array<HeaderLook, 4> looks, const char* what) {
        // Reading both the model's look and the pixels catches a look that changed without a
        // repaint.
        const QImage picture = Picture(header);
        for (int button = 0; button < 4; ++button) {
            const Colours colours = ExpectedColours(looks[button]);
            EXPECT_EQ(header->Buttons().LookOf(button), looks[button]) << what << ": button " << button;
            EXPECT_EQ(picture.pixelColor(Uc2ndHeaderBackgroundOf(button)), Bgr(colours.back))
                << what << ": button " << button;
            EXPECT_TRUE(Shows(picture, CaptionArea(button), Bgr(colours.caption))) << what << ": button " << button;
        }
    }

    QWidget screen;
    Uc2ndHeader* header = nullptr;
};

// One-letter names keep the rows of four expected looks readable.
constexpr HeaderLook S = HeaderLook::Standard;
constexpr HeaderLook H = HeaderLook::Hover;
constexpr HeaderLook D = HeaderLook::Disabled;

} // namespace

// Neither resize nor Move changes the 798 by 20 size. Top echoes the 1515 passed, while Height
// reads 300, which is 20 pixels times 15, not the 900 asked for.
TEST_F(Uc2ndHeaderTest, KeepsItsSizeWhateverTheHostAsks) {
    header->resize(400, 60);
    header->Move(0, 1515, 6000, 900);
    EXPECT_EQ(header->size(), QSize(798, 20));
    EXPECT_EQ(header->Top(), 1515);
    EXPECT_EQ(header->Height(), 300);
}

TEST_F(Uc2ndHeaderTest, TheFactoryCreatesItByName) {
    std::unique_ptr<QWidget> created(ControlFactory::Create(QStringLiteral("tvObjDemo.Uc2ndHeader")));
    EXPECT_NE(qobject_cast<Uc2ndHeader*>(created.get()), nullptr);
}

// The bottom line runs along row 19 and the dividing line down x 116. The surface colour shows at
// 115 and at 583, just left of the strip, and each button's four corners are blue-grey.
TEST_F(Uc2ndHeaderTest, DrawsTheLinesTheStripAndTheButtonsInPlace) {
    const QImage picture = Picture(header);
    const QColor navy = Bgr(Palette::Navy);
    const QColor surface = header->palette().color(QPalette::Base);
    for (const int x : {0, 300, 797}) {
        EXPECT_EQ(picture.pixelColor(x, 19), navy) << "bottom line at " << x;
    }
    for (const int y : {0, 10, 19}) {
        EXPECT_EQ(picture.pixelColor(116, y), navy) << "dividing line at " << y;
    }
    EXPECT_EQ(picture.pixelColor(115, 18), surface);
    EXPECT_EQ(picture.pixelColor(583, 10), surface) << "left of the strip";
    for (const int x : {584, 637, 690, 744}) {
        EXPECT_EQ(picture.pixelColor(x, 10), navy) << "separator at " << x;
    }
    for (int button = 0; button < 4; ++button) {
        const ButtonPlace& place = Places[button];
        for (const int x : {place.left, place.left + place.width - 1}) {
            for (const int y : {0, 18}) {
                EXPECT_EQ(picture.pixelColor(x, y), Bgr(Palette::BlueGrey)) << "button " << button << " at " << x;
            }
        }
    }
    ExpectLooks({S, S, S, S}, "after showing");
}

// The hover look moves straight from one button to the next. A move into the left text at (50, 8)
// and a Leave event keep it. The task text, a separator, (10, 18) and (570, 8) each drop it and
// clear Highlighted, and so does Clean.
TEST_F(Uc2ndHeaderTest, TheHoverLookFollowsThePointerOverEnabledButtons) {
    PointerMove(header, Uc2ndHeaderCaptionOf(0));
    ExpectLooks({H, S, S, S}, "over help's caption");
    PointerMove(header, Uc2ndHeaderBackgroundOf(1));
    ExpectLooks({S, H, S, S}, "straight onto clear");
    PointerMove(header, LeftText);
    ExpectLooks({S, H, S, S}, "the left area does not react");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(header, &leave);
    ExpectLooks({S, H, S, S}, "the pointer left the bar");

    const QPoint cleaning[] = {MiddleText, Separator, QPoint(10, 18), QPoint(570, 8)};
    for (const QPoint at : cleaning) {
        PointerMove(header, Uc2ndHeaderCaptionOf(3));
        PointerMove(header, at);
        ExpectLooks({S, S, S, S}, qPrintable(QStringLiteral("moved to %1,%2").arg(at.x()).arg(at.y())));
        EXPECT_EQ(header->Buttons().Highlighted(), HeaderButtonsModel::NoButton);
    }
    PointerMove(header, Uc2ndHeaderCaptionOf(2));
    header->Clean();
    ExpectLooks({S, S, S, S}, "after Clean");
}

// Help stays enabled. Moving from help onto the disabled clear drops help's hover without lighting
// clear. Clicks on the caption or background of the three disabled buttons raise no Click.
TEST_F(Uc2ndHeaderTest, ADisabledButtonIsGreyOnLightGreyWithNoHoverAndNoClick) {
    header->setEnableClear(false);
    header->setEnablePrint(false);
    header->setEnableMail(false);
    EXPECT_FALSE(header->EnableClear());
    ExpectLooks({S, D, D, D}, "three switched off");

    QSignalSpy clicks(header, &Uc2ndHeader::Click);
    PointerMove(header, Uc2ndHeaderCaptionOf(0));
    PointerMove(header, Uc2ndHeaderCaptionOf(1));
    ExpectLooks({S, D, D, D}, "over the disabled clear");
    EXPECT_EQ(header->Buttons().Highlighted(), HeaderButtonsModel::NoButton);
    for (int button = 1; button < 4; ++button) {
        ClickAt(Uc2ndHeaderCaptionOf(button));
        ClickAt(Uc2ndHeaderBackgroundOf(button));
    }
    EXPECT_EQ(clicks.count(), 0);
    ExpectLooks({S, D, D, D}, "after the clicks");
}

// Switching print off under the pointer shows Disabled at once. Switched on again, it shows
// Standard rather than Hover, although the pointer has not moved.
TEST_F(Uc2ndHeaderTest, SwitchingAHoveredButtonRepaintsItAtOnce) {
    PointerMove(header, Uc2ndHeaderCaptionOf(2));
    header->setEnablePrint(false);
    ExpectLooks({S, S, D, S}, "switched off under the pointer");
    header->setEnablePrint(true);
    ExpectLooks({S, S, S, S}, "switched on");
    EXPECT_TRUE(header->EnablePrint());
}

// The handler sees Standard for the clicked button, so the hover look is gone before Click. A
// button's caption and its background both report its index, giving two entries per button.
TEST_F(Uc2ndHeaderTest, AClickDropsTheHoverLookThenReportsTheButton) {
    std::vector<int> reported;
    QObject::connect(header, &Uc2ndHeader::Click, header, [&](short Button) {
        reported.push_back(Button);
        EXPECT_EQ(header->Buttons().LookOf(Button), HeaderLook::Standard) << "the hover look is gone before Click";
    });
    for (int button = 0; button < 4; ++button) {
        PointerMove(header, Uc2ndHeaderCaptionOf(button));
        ClickAt(Uc2ndHeaderCaptionOf(button));
        ClickAt(Uc2ndHeaderBackgroundOf(button));
    }
    EXPECT_EQ(reported, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    ExpectLooks({S, S, S, S}, "after the clicks");
    PointerMove(header, Uc2ndHeaderCaptionOf(3));
    ExpectLooks({S, S, S, H}, "the next move brings the hover back");
}

// Ten quick clicks give ten reports, and the double click through the window gives two more, 12 in
// all, the last for button 1. A press and release on different buttons, a right click and a click
// on the task text add none.
TEST_F(Uc2ndHeaderTest, RapidClicksEachReportAndOthersDoNot) {
    QSignalSpy clicks(header, &Uc2ndHeader::Click);
    for (int k = 0; k < 10; ++k) {
        ClickAt(Uc2ndHeaderCaptionOf(0));
    }
    // Through the window, as the platform delivers it: press, release, press, double click, release.
    QTest::mouseDClick(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       header->mapTo(&screen, Uc2ndHeaderCaptionOf(1)));
    EXPECT_EQ(clicks.count(), 12);
    EXPECT_EQ(clicks.last().at(0).toInt(), 1);

    QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, Uc2ndHeaderCaptionOf(0));
    QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, Uc2ndHeaderCaptionOf(1));
    QTest::mouseClick(header, Qt::RightButton, Qt::NoModifier, Uc2ndHeaderCaptionOf(0));
    ClickAt(MiddleText);
    EXPECT_EQ(clicks.count(), 12) << "released on another button, the right button, the task text";
}

// A click on the separator between help and clear drops the hover set on clear.
TEST_F(Uc2ndHeaderTest, AClickOnTheStripCleans) {
    PointerMove(header, Uc2ndHeaderCaptionOf(1));
    ClickAt(Separator);
    ExpectLooks({S, S, S, S}, "clicked on a separator");
    EXPECT_EQ(header->Buttons().Highlighted(), HeaderButtonsModel::NoButton);
}

// Highlight(4) and Highlight(-1) leave button 0 lit. Highlight(2) on a disabled button drops that
// hover too and leaves Highlighted at NoButton. Clean after Highlight(3) returns that button to
// Standard.
TEST_F(Uc2ndHeaderTest, HighlightActsLikeThePointer) {
    header->Highlight(2);
    ExpectLooks({S, S, H, S}, "Highlight(2)");
    header->Highlight(0);
    ExpectLooks({H, S, S, S}, "Highlight(0) moves it");
    header->Highlight(4);
    header->Highlight(-1);
    ExpectLooks({H, S, S, S}, "outside 0 to 3 nothing");
    header->setEnablePrint(false);
    header->Highlight(2);
    ExpectLooks({S, S, D, S}, "a disabled button stays disabled");
    EXPECT_EQ(header->Buttons().Highlighted(), HeaderButtonsModel::NoButton);
    header->Highlight(3);
    header->Clean();
    ExpectLooks({S, S, D, S}, "Clean");
}

// Showing the screen again switches all four buttons back on and drops the hover, while the task
// text stays.
TEST_F(Uc2ndHeaderTest, ShowingAgainEnablesAllFourAndDropsTheHover) {
    header->setEnableHelp(false);
    header->setEnableMail(false);
    header->setMiddleText(QStringLiteral("Choose the right word."));
    PointerMove(header, Uc2ndHeaderCaptionOf(1));
    screen.hide();
    screen.show();
    ExpectLooks({S, S, S, S}, "shown again");
    EXPECT_TRUE(header->EnableHelp() && header->EnableClear() && header->EnablePrint() && header->EnableMail());
    EXPECT_EQ(header->Buttons().Highlighted(), HeaderButtonsModel::NoButton);
    EXPECT_EQ(header->MiddleText(), QStringLiteral("Choose the right word."));
}

// Setting the left text leaves the picture identical to the one painted before.
TEST_F(Uc2ndHeaderTest, TheLeftTextIsKeptButNeverShown) {
    const QImage blank = Picture(header);
    header->setLeftText(QStringLiteral("Paper 3 / 12"));
    EXPECT_EQ(header->LeftText(), QStringLiteral("Paper 3 / 12"));
    EXPECT_EQ(Picture(header), blank);
}

// Empty bold tags still paint navy, so markup is drawn as characters, and "&&" paints differently
// from "&". For a long sentence and for 300 Ws, the text starts in the task area and paints
// nothing right of it up to the strip, on row 18, or in the left area.
TEST_F(Uc2ndHeaderTest, TheTaskTextShowsAsPlainTextInsideItsArea) {
    const QColor navy = Bgr(Palette::Navy);
    const auto shown = [&](const QString& text) {
        header->setMiddleText(text);
        return Picture(header).copy(MiddleTextArea);
    };
    EXPECT_TRUE(Shows(shown(QStringLiteral("<b></b>")), QRect(0, 0, 440, 17), navy)) << "markup is shown as typed";
    EXPECT_NE(shown(QStringLiteral("&&")), shown(QStringLiteral("&"))) << "every ampersand is shown";

    const QString lines = QString(QStringLiteral("Read the text and choose the best answer. ")).repeated(10);
    for (const QString& text : {lines, QString(300, QLatin1Char('W'))}) {
        SCOPED_TRACE(text.left(20).toStdString());
        header->setMiddleText(text);
        const QImage picture = Picture(header);
        EXPECT_TRUE(Shows(picture, QRect(122, 1, 100, 16), navy));
        EXPECT_FALSE(Shows(picture, QRect(562, 0, 22, 19), navy)) << "nothing right of the task area";
        EXPECT_FALSE(Shows(picture, QRect(117, 18, 467, 1), navy)) << "nothing below it";
        EXPECT_FALSE(Shows(picture, LeftTextArea, navy)) << "nothing in the left area";
    }
}

// FocusEvents records the names the accessibility layer reports as focus moves. After each arrow
// key, the last heard name and the bar's focus child both equal the highlighted button's caption,
// and button 2, switched off, is skipped.
TEST_F(Uc2ndHeaderTest, AScreenReaderHearsTheButtonTheArrowKeysHighlight) {
    header->setEnablePrint(false);
    accesstest::FocusEvents heard;
    QApplication::setActiveWindow(&screen);
    header->setFocus();
    ASSERT_TRUE(header->hasFocus());
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(header);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(header, key);
        const short highlighted = header->Buttons().Highlighted();
        ASSERT_NE(highlighted, HeaderButtonsModel::NoButton);
        EXPECT_EQ(heard.Last(), Uc2ndHeader::ButtonCaption(highlighted));
        EXPECT_EQ(bar->focusChild()->text(QAccessible::Name), Uc2ndHeader::ButtonCaption(highlighted));
        EXPECT_NE(highlighted, 2) << "the disabled button is passed over";
    }
}

// In global coordinates, each of the four children covers its button's drawn place, 19 pixels
// high, and is found at its caption's middle. No child is found at x 584, 637, 690 or 744.
TEST_F(Uc2ndHeaderTest, AScreenReaderFindsEachButtonWhereItIsDrawnAndNoneOnTheSeparators) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(header);
    ASSERT_EQ(bar->childCount(), 4);
    for (int button = 0; button < 4; ++button) {
        const QRect drawn(header->mapToGlobal(QPoint(Places[button].left, 0)), QSize(Places[button].width, 19));
        EXPECT_EQ(bar->child(button)->rect(), drawn) << "button " << button;
        const QPoint caption = header->mapToGlobal(Uc2ndHeaderCaptionOf(button));
        EXPECT_EQ(bar->childAt(caption.x(), caption.y()), bar->child(button)) << "button " << button;
    }
    for (const int x : {584, 637, 690, 744}) {
        const QPoint separator = header->mapToGlobal(QPoint(x, 8));
        EXPECT_EQ(bar->childAt(separator.x(), separator.y()), nullptr) << "separator at " << x;
    }
}
