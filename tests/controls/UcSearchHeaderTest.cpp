/*
 * Tests UcSearchHeader, a fixed 798 by 20 bar with a "Search:" label, a line edit, a magnifier and
 * four buttons. The tests check how the box hands its text out through Search, how the buttons
 * raise Click with their index, and how hover, the enable flags, the first show, keyboard moves
 * and the accessible tree behave. The fixture puts a Qt message handler in place for each test and
 * fails the test in TearDown if Qt gave any warning. Looks turns the four buttons and the
 * magnifier into a short string such as "sdsd n". Hit points come from a 49-pixel button pitch
 * that starts at x = 604.
 */
#include "controls/UcSearchHeader.h"
#include "controls/CellLook.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/SearchHeaderButtons.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace controltest;

namespace {

// The last button's background ends at the bar's right edge.
QRect ButtonBack(int button) { return QRect(604 + 49 * button, 0, 48, 19) & QRect(0, 0, 798, 20); }
// The caption's middle: button 2 gives (726, 9).
QPoint OnCaption(int button) { return QPoint(628 + 49 * button, 9); }
// The left end of a button's background, beside its caption.
QPoint HeaderBackground(int button) { return QPoint(604 + 49 * button, 9); }
// A point in the magnifier's field, which starts at x = 585.
const QPoint OnMagnifier(586, 1);
const QPoint OnSurface(60, 19);
const QPoint OnSearchLabel(20, 8);
// x = 584 is the separator line left of the magnifier, which the layout test expects navy.
const QPoint OnStrip(584, 9);

// The warnings Qt gave while a test ran: reading a picture outside its image gives only a warning.
QStringList gWarnings;
// Collects only QtWarningMsg; every other message type is dropped.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) gWarnings << message;
}

// The dictionary screen with its search header, shown.
class UcSearchHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        gWarnings.clear();
        // The previous handler is kept so TearDown can put it back for later tests.
        previousHandler = qInstallMessageHandler(KeepWarning);
        window.resize(820, 60);
        bar = new UcSearchHeader(&window);
        bar->move(1, 10);
        window.show();
        // The active window is needed for focus and key tests to take effect.
        QApplication::setActiveWindow(&window);
    }

    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        // Prints the count and the first warning, since a picture read outside its image gives
        // only a warning.
        EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.size()
                                         << " warnings, the first: " << gWarnings.value(0).toStdString();
    }

    // Takes the first QLineEdit below the bar, which the tests treat as the search box.
    QLineEdit* Box() const { return bar->findChild<QLineEdit*>(); }

    // The looks of the four buttons and the magnifier, one letter each: s standard, h hover, d disabled;
    // the magnifier n normal, h hover. "ssss n" right after set-up.
    std::string Looks() const {
        const QImage picture = Picture(bar);
        std::string looks;
        for (int i = 0; i < 4; ++i) {
            // Clear of the focus frame round the four.
            const QColor back = picture.pixelColor(ButtonBack(i).topLeft() + QPoint(3, 9));
            const auto is = [&](CellLook look) {
                const CellColours colours = ColoursOf(look);
                return back == Bgr(colours.back) && Shows(picture, ButtonBack(i), Bgr(colours.fore));
            };
            looks += is(CellLook::Standard) ? 's' : is(CellLook::Hover) ? 'h' : is(CellLook::Disabled) ? 'd' : '?';
        }
        // One ring pixel at (594, 3) and one field pixel at (585, 0). Both must match one pair of
        // colours, or the magnifier reads '?'.
        const QColor ring = picture.pixelColor(585 + 9, 3);
        const QColor field = picture.pixelColor(585, 0);
        looks += ' ';
        if (ring == Bgr(Palette::White) && field == Bgr(Palette::BlueGrey)) {
            looks += 'n';
        } else if (ring == Bgr(Palette::Navy) && field == Bgr(Palette::Orange)) {
            looks += 'h';
        } else {
            looks += '?';
        }
        return looks;
    }

    void Move(QPoint pos) { PointerMove(bar, pos); }

    QtMessageHandler previousHandler = nullptr;
    QWidget window;
    UcSearchHeader* bar = nullptr;
};

} // namespace

TEST_F(UcSearchHeaderTest, IsAFixedBarOfTheFrameLinesTheSearchFieldAndFourButtons) {
    // The resize is ignored; the box sits at (120, 2) and is 430 by 17.
    bar->resize(400, 60);
    EXPECT_EQ(bar->size(), QSize(798, 20));
    EXPECT_EQ(bar->Height(), 20 * 15);
    EXPECT_EQ(Box()->geometry(), QRect(120, 2, 430, 17));
    EXPECT_EQ(Looks(), "ssss n");

    const QImage picture = Picture(bar);
    for (const int x : {0, 300, 797}) {
        EXPECT_EQ(picture.pixelColor(x, 19), Bgr(Palette::Navy)) << "bottom line at " << x;
    }
    for (const int y : {0, 10, 19}) {
        EXPECT_EQ(picture.pixelColor(116, y), Bgr(Palette::Navy)) << "divider at " << y;
    }
    EXPECT_EQ(picture.pixelColor(2, 10), Bgr(Palette::White)) << "the bar's own surface";
    EXPECT_EQ(picture.pixelColor(118, 10), Bgr(Palette::White));
    EXPECT_TRUE(Shows(picture, QRect(60, 1, 56, 16), Bgr(Palette::Navy))) << "\"Search:\" ends at the divider";
    EXPECT_FALSE(Shows(picture, QRect(5, 1, 40, 16), Bgr(Palette::Navy))) << "and starts well right of the edge";
    // The separators sit one pixel left of each button, at 604 + 49 * b - 1, and at 584 before the
    // magnifier.
    for (const int x : {584, 603, 652, 701, 750}) {
        EXPECT_EQ(picture.pixelColor(x, 5), Bgr(Palette::Navy)) << "separator at " << x;
    }
    EXPECT_EQ(picture.pixelColor(797, 5), Bgr(Palette::BlueGrey)) << "the last button runs to the bar's edge";
    struct Glyph {
        QPoint at;
        long colour;
    };
    for (const Glyph& g :
         {Glyph{{9, 3}, Palette::White}, Glyph{{14, 7}, Palette::White}, Glyph{{3, 15}, Palette::White},
          Glyph{{10, 7}, Palette::BlueGrey}, Glyph{{17, 18}, Palette::BlueGrey}}) {
        // Glyph points are offsets from the magnifier's top left at (585, 0).
        EXPECT_EQ(picture.pixelColor(QPoint(585, 0) + g.at), Bgr(g.colour))
            << "magnifier " << g.at.x() << "," << g.at.y();
    }

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcSearchHeader")));
    EXPECT_STREQ(made->metaObject()->className(), "UcSearchHeader");
}

// Each way of searching must raise Search once with the typed text and empty the box. Doing it
// again on the empty box raises Search with an empty string, except for Tab.
TEST_F(UcSearchHeaderTest, EnterLineFeedTabAndTheMagnifierHandOnTheTextAndEmptyTheBox) {
    QSignalSpy searches(bar, &UcSearchHeader::Search);
    struct Case {
        const char* what;
        std::function<void()> hand;
        // Tab from the empty box only moves the focus on.
        bool handsEmptyBox = true;
    };
    const Case cases[] = {
        {"Enter", [&] { QTest::keyClick(Box(), Qt::Key_Return); }},
        {"keypad Enter", [&] { QTest::keyClick(Box(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"line feed",
         [&] { QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_J, QStringLiteral("\n"), Qt::ControlModifier); }},
        {"Tab", [&] { QTest::keyClick(Box(), Qt::Key_Tab); }, false},
        {"magnifier", [&] { Click(bar, OnMagnifier); }},
    };
    bar->setFocus();
    // bar->setFocus must end in the box, or the key clicks below would go elsewhere.
    ASSERT_TRUE(Box()->hasFocus()) << "the bar hands its focus to the box";
    for (const Case& c : cases) {
        // The spy is cleared for each case, so the counts of 1 and 2 are per case.
        searches.clear();
        QTest::keyClicks(Box(), QStringLiteral("house"));
        c.hand();
        ASSERT_EQ(searches.count(), 1) << c.what;
        EXPECT_EQ(searches.at(0).at(0).toString(), QStringLiteral("house")) << c.what;
        EXPECT_EQ(Box()->text(), QString()) << c.what;
        c.hand();
        if (!c.handsEmptyBox) {
            EXPECT_EQ(searches.count(), 1) << c.what << " on the empty box";
            continue;
        }
        ASSERT_EQ(searches.count(), 2) << c.what;
        EXPECT_EQ(searches.at(1).at(0).toString(), QString()) << c.what << " on the empty box";
    }
    EXPECT_TRUE(Box()->hasFocus()) << "with nothing else to take the focus, Tab leaves it in the box";
}

// The text goes out exactly as typed, spaces included, and markup is shown as plain characters.
TEST_F(UcSearchHeaderTest, TheTextGoesOutAsTypedUntrimmedAndMarkupStaysText) {
    QSignalSpy searches(bar, &UcSearchHeader::Search);
    const QString typed = QStringLiteral("  <b>big</b> & small ");
    QTest::keyClicks(Box(), typed);
    EXPECT_EQ(Box()->displayText(), typed);
    QTest::keyClick(Box(), Qt::Key_Return);
    ASSERT_EQ(searches.count(), 1);
    EXPECT_EQ(searches.at(0).at(0).toString(), typed);

    bar->setMiddleText(QStringLiteral("<i>x</i> &amp;"));
    EXPECT_EQ(Box()->displayText(), QStringLiteral("<i>x</i> &amp;"));
}

// MiddleText returns what setMiddleText wrote, not what the box now holds.
TEST_F(UcSearchHeaderTest, MiddleTextFillsTheBoxAndReadsBackAsWrittenNotAsTyped) {
    bar->setMiddleText(QStringLiteral("tree"));
    EXPECT_EQ(Box()->text(), QStringLiteral("tree"));
    Box()->setFocus();
    Box()->end(false);
    QTest::keyClicks(Box(), QStringLiteral("house"));
    EXPECT_EQ(Box()->text(), QStringLiteral("treehouse"));
    EXPECT_EQ(bar->MiddleText(), QStringLiteral("tree"));
}

// setEnableClear(false) and setEnableMail(false) grey buttons 1 and 3, yet all four buttons raise
// Click. A caption click and a background click give two signals per button, so click i carries
// button i / 2.
TEST_F(UcSearchHeaderTest, EveryButtonRaisesClickWithItsNumberWhateverItsFlag) {
    bar->setEnableClear(false);
    bar->setEnableMail(false);
    QSignalSpy clicks(bar, &UcSearchHeader::Click);
    for (int i = 0; i < 4; ++i) {
        Click(bar, OnCaption(i));
        Click(bar, HeaderBackground(i));
    }
    ASSERT_EQ(clicks.count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(clicks.at(i).at(0).toInt(), i / 2);
    }
    EXPECT_EQ(Looks(), "sdsd n") << "a click repaints nothing";

    clicks.clear();
    // x = 652 is the separator between buttons 0 and 1.
    for (const QPoint at : {OnStrip, OnSearchLabel, OnSurface, QPoint(652, 9)}) {
        Click(bar, at);
    }
    // A press on one button and a release on another raise nothing, and neither does the right
    // button.
    Press(bar, OnCaption(1));
    Release(bar, OnCaption(2));
    Click(bar, OnCaption(0), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0) << "separators, label, surface, a press and release on two buttons, the right button";
}

// Only the enabled buttons 0 and 2 take the hover look. Moving onto a grey button's caption drops
// the hover that was there before.
TEST_F(UcSearchHeaderTest, WithTheDictionarysFlagsOnlyClearAndPrintTakeTheHoverLook) {
    bar->setEnableMail(false);
    bar->setEnableClear(false);
    bar->setEnablePrint(true);
    EXPECT_EQ(Looks(), "sdsd n");
    EXPECT_TRUE(bar->EnableHelp());
    EXPECT_FALSE(bar->EnableClear());
    Move(OnCaption(1));
    Move(HeaderBackground(3));
    EXPECT_EQ(Looks(), "sdsd n");
    Move(OnCaption(2));
    EXPECT_EQ(Looks(), "sdhd n");
    Move(OnCaption(3));
    EXPECT_EQ(Looks(), "sdsd n") << "the caption of a grey button drops the hover first";
}

// Hover moves between buttons and the magnifier. A move into the box, a move onto the plain
// surface and Clean each drop it, while the label, the strip and Leave keep it.
TEST_F(UcSearchHeaderTest, HoverMovesBetweenButtonsAndTheMagnifierAndTheBoxCleans) {
    Move(OnCaption(2));
    Move(HeaderBackground(0));
    EXPECT_EQ(Looks(), "hsss n");
    Move(OnMagnifier);
    EXPECT_EQ(Looks(), "ssss h");
    Move(HeaderBackground(0));
    EXPECT_EQ(Looks(), "hsss n");
    Move(OnMagnifier);
    // Box coordinates, not bar coordinates, because the event goes to the line edit.
    PointerMove(Box(), QPoint(50, 8));
    EXPECT_EQ(Looks(), "ssss n");

    Move(HeaderBackground(3));
    EXPECT_EQ(Looks(), "sssh n");
    Move(OnSearchLabel);
    Move(OnStrip);
    EXPECT_EQ(Looks(), "sssh n") << "the label and the strip do not react";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(Looks(), "sssh n") << "leaving keeps the hover for the host to drop";
    Move(OnSurface);
    EXPECT_EQ(Looks(), "ssss n");

    Move(OnCaption(1));
    Move(OnMagnifier);
    bar->Clean();
    EXPECT_EQ(Looks(), "ssss n");
}

// setEnablePrint(false) greys button 2 even while it is hovered. setEnableHelp(false) greys button
// 0, and neither hover nor Clean brings back a grey button's look.
TEST_F(UcSearchHeaderTest, AButtonSwitchedOffWhileHighlightedStaysGrey) {
    Move(OnCaption(2));
    bar->setEnablePrint(false);
    EXPECT_EQ(Looks(), "ssds n");
    Move(HeaderBackground(1));
    EXPECT_EQ(Looks(), "shds n");
    bar->setEnableHelp(false);
    Move(HeaderBackground(0));
    Move(OnMagnifier);
    bar->Clean();
    EXPECT_EQ(Looks(), "dsds n");
    bar->setEnablePrint(true);
    EXPECT_EQ(Looks(), "dsss n");
}

// Flags and box text set before the first show are reset by it: every button is enabled and the
// box is emptied, while MiddleText keeps "early".
TEST_F(UcSearchHeaderTest, SetUpRunsAtTheFirstShowAndAShowAfterHidingKeepsTheState) {
    UcSearchHeader fresh;
    fresh.setEnableMail(false);
    fresh.setMiddleText(QStringLiteral("early"));
    fresh.show();
    EXPECT_TRUE(fresh.EnableMail()) << "the set-up enables every button";
    EXPECT_EQ(fresh.findChild<QLineEdit*>()->text(), QString()) << "and empties the box";
    EXPECT_EQ(fresh.MiddleText(), QStringLiteral("early"));

    // A later show keeps the grey mail button and the box text "kept".
    bar->setEnableMail(false);
    Box()->setText(QStringLiteral("kept"));
    window.hide();
    window.show();
    EXPECT_EQ(Looks(), "sssd n");
    EXPECT_EQ(Box()->text(), QStringLiteral("kept"));
    QSignalSpy searches(bar, &UcSearchHeader::Search);
    Click(bar, OnMagnifier);
    EXPECT_EQ(searches.count(), 1);
}

// Each pass gives a press and release plus a double click and release, so two Search signals per
// pass and six in all. Only the first carries "oak", because that search empties the box.
TEST_F(UcSearchHeaderTest, RapidClicksOnTheMagnifierEachHandOnTheBoxAsItIsThen) {
    QSignalSpy searches(bar, &UcSearchHeader::Search);
    QTest::keyClicks(Box(), QStringLiteral("oak"));
    for (int i = 0; i < 3; ++i) {
        Press(bar, OnMagnifier);
        Release(bar, OnMagnifier);
        Send(bar, QEvent::MouseButtonDblClick, OnMagnifier, Qt::LeftButton, Qt::LeftButton);
        Release(bar, OnMagnifier);
    }
    ASSERT_EQ(searches.count(), 6);
    EXPECT_EQ(searches.at(0).at(0).toString(), QStringLiteral("oak"));
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(searches.at(i).at(0).toString(), QString());
    }
}

// Button order and names follow the steps: button 0 is heard as "clear" and button 2 as "print",
// while buttons 1 and 3 are grey.
TEST_F(UcSearchHeaderTest, AfterTheBoxTabReachesTheButtonsWhoseKeysPressThemAsAClickDoes) {
    // The dictionary's flags: "help" and "mail" grey.
    bar->setEnableClear(false);
    bar->setEnableMail(false);
    auto* buttons = bar->findChild<SearchHeaderButtons*>();
    ASSERT_NE(buttons, nullptr);
    // The buttons widget covers the four buttons, at (604, 0) and 194 by 19.
    const QRect framed = buttons->geometry();
    EXPECT_EQ(framed, QRect(604, 0, 194, 19)) << "over the four buttons";
    // The unfocused picture of that area is kept so the frame and highlight can be shown to be
    // gone later.
    const QImage unfocused = Picture(bar).copy(framed);
    QSignalSpy clicks(bar, &UcSearchHeader::Click);
    QSignalSpy searches(bar, &UcSearchHeader::Search);
    accesstest::FocusEvents heard;
    QAccessibleInterface* toolBar = QAccessible::queryAccessibleInterface(buttons);
    // Returns an empty string when the tool bar has no focused child.
    const auto focusedButton = [&] {
        QAccessibleInterface* part = toolBar->focusChild();
        return part ? part->text(QAccessible::Name) : QString();
    };

    Box()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Box(), QStringLiteral("oak"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string looks;
        // The button a click was raised for, or -1; the button heard as the focus, or nothing.
        int clicked;
        QString heard;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "hdsd n", -1, ""},        {Qt::Key_Right, Qt::NoModifier, "sdhd n", -1, "print"},
        {Qt::Key_Right, Qt::NoModifier, "hdsd n", -1, "clear"}, {Qt::Key_Left, Qt::NoModifier, "sdhd n", -1, "print"},
        {Qt::Key_Return, Qt::NoModifier, "sdhd n", 2, ""},      {Qt::Key_Space, Qt::NoModifier, "sdhd n", 2, ""},
        {Qt::Key_Enter, Qt::KeypadModifier, "sdhd n", 2, ""},   {Qt::Key_Left, Qt::NoModifier, "hdsd n", -1, "clear"},
        {Qt::Key_Space, Qt::NoModifier, "hdsd n", 0, ""},       {Qt::Key_A, Qt::NoModifier, "hdsd n", -1, ""},
    };
    QList<int> keyed;
    for (const auto& step : steps) {
        SCOPED_TRACE(testsupport::RowName(steps, step));
        clicks.clear();
        // The key goes to whichever widget has focus, so the first Tab is typed into the box and
        // the rest into the buttons widget.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        ASSERT_EQ(QApplication::focusWidget(), buttons);
        EXPECT_EQ(Looks(), step.looks);
        EXPECT_EQ(clicks.count(), step.clicked < 0 ? 0 : 1);
        // Records the index each keyed click raised, so the pointer can repeat them below.
        if (step.clicked >= 0 && !clicks.isEmpty()) keyed << clicks.at(0).at(0).toInt();
        EXPECT_EQ(heard.Last(), step.heard);
        // The accessible focus child must always name the highlighted button.
        EXPECT_EQ(focusedButton(), UcSearchHeader::ButtonName(bar->Highlighted()));
    }
    ASSERT_EQ(searches.count(), 1) << "Tab from the box with text searches as it moves on";
    EXPECT_EQ(searches.at(0).at(0).toString(), QStringLiteral("oak"));

    const QImage focused = Picture(bar);
    // The focus frame runs round the four buttons: left edge, top, bottom and right edge.
    for (const QPoint edge : {QPoint(604, 9), QPoint(676, 0), QPoint(676, 18), QPoint(797, 9)}) {
        EXPECT_EQ(focused.pixelColor(edge), Bgr(Palette::Orange))
            << "the focus frame at " << edge.x() << "," << edge.y();
    }
    // Shift+Tab returns focus to the box and must leave the buttons area pixel for pixel as it was
    // before focus.
    QTest::keyClick(buttons, Qt::Key_Backtab);
    EXPECT_TRUE(Box()->hasFocus()) << "Shift+Tab goes back to the box";
    EXPECT_EQ(Picture(bar).copy(framed), unfocused) << "neither frame nor highlight left";
    EXPECT_EQ(focusedButton(), QString());

    clicks.clear();
    // Clicking the captions of the keyed buttons must raise the same indices in the same order.
    for (const int button : keyed) Click(bar, OnCaption(button));
    QList<int> pointed;
    for (const QList<QVariant>& click : clicks) pointed << click.at(0).toInt();
    EXPECT_EQ(keyed, pointed) << "the pointer's clicks raise what the keys did";
}

TEST_F(UcSearchHeaderTest, AScreenReaderReadsTheBoxAndTheButtonsByName) {
    bar->setEnableMail(false);
    // Only mail is grey here, so only button 3 reports disabled.
    const QStringList tree = accesstest::Tree(&window);
    for (const char* node : {"text: Search", "tool bar: Dictionary", "push button: clear", "push button: help",
                             "push button: print", "push button: mail"}) {
        EXPECT_TRUE(accesstest::Has(tree, node)) << node << " in\n" << tree.join("\n").toStdString();
    }
    // EmptyFillers must come back empty.
    EXPECT_EQ(accesstest::EmptyFillers(&window), QStringList{});
    QAccessibleInterface* toolBar = QAccessible::queryAccessibleInterface(bar->findChild<SearchHeaderButtons*>());
    ASSERT_EQ(toolBar->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* button = toolBar->child(i);
        // Each button's accessible rect is its ButtonArea in global coordinates, trimmed to the
        // bar, so button 3 is clipped at the bar's right edge.
        EXPECT_EQ(button->rect(), QRect(bar->mapToGlobal(UcSearchHeader::ButtonArea(i).topLeft()),
                                        UcSearchHeader::ButtonArea(i).size()) &
                                      QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()))
            << "button " << i;
        EXPECT_EQ(button->state().disabled, i == 3) << "button " << i;
    }
}
