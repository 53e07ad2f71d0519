/*
 * Tests the 26-letter bar UcSearchAZ, shown inside a parent window. The tests cover its fixed size
 * and frame, and how clicks, pointer moves, keys, Clean, cleanLocked, setLocked and the disable
 * calls change the locked letter and the orange cells. They also check the Selection signal and
 * what screen readers are told. The fixture builds and shows a fresh bar for each test. Looks
 * reads every cell's background back from a picture into a 26-character string, and Orange builds
 * the expected string, so most checks compare two such strings. Every hit point assumes a 22-pixel
 * cell pitch, so the helpers and Looks must change together.
 */
#include "controls/UcSearchAZ.h"
#include "controls/CellLook.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;

namespace {

// The middle of a cell: x = 22 * cell + 11, so cell 10 ('k') gives (231, 12).
QPoint OnLetter(int cell) { return QPoint(22 * cell + 11, 12); }
// The top row of a cell's background, above its letter.
QPoint OnBackground(int cell) { return QPoint(22 * cell + 2, 1); }
// A cell's right edge at x = 22 * cell + 22, the line between it and the next cell; OnSeparator(3)
// is (88, 12).
QPoint OnSeparator(int cell) { return QPoint(22 * cell + 22, 12); }

// Subtracts 'a', so only lowercase a to z give 0 to 25; nothing checks the range.
int Cell(char letter) { return letter - 'a'; }

// The dictionary screen with its letter bar, shown.
class UcSearchAZTest : public ::testing::Test {
protected:
    // The bar gets the window as parent, so the window deletes it. The window must be shown before
    // pictures or pointer events mean anything.
    void SetUp() override {
        window.resize(600, 60);
        bar = new UcSearchAZ(&window);
        bar->move(10, 10);
        window.show();
    }

    // The look of every cell, a to z, by its background: o orange (locked or hover), . normal, g grey. Read
    // inside the focus frame's band round the bar.
    std::string Looks() const {
        // One picture serves all 26 cells, so each call reflects the bar's state at that moment.
        const QImage picture = Picture(bar);
        std::string looks;
        for (int i = 0; i < UcSearchAZ::LetterCount; ++i) {
            // The inner part of cell i, starting 2 pixels in. Both opposite corners must match a
            // look's background, which keeps a stray letter stroke from passing as a background.
            const QRect cell(22 * i + 2, 2, 19, 20);
            const auto is = [&](CellLook look) {
                const QColor back = Bgr(ColoursOf(look).back);
                return picture.pixelColor(cell.topLeft()) == back && picture.pixelColor(cell.bottomRight()) == back;
            };
            // Hover is tested first and shares its orange with the locked look, so 'o' cannot tell
            // a locked cell from a hovered one. A cell that matches no look gives '?', which fails
            // any comparison.
            looks += is(CellLook::Hover) ? 'o' : is(CellLook::Standard) ? '.' : is(CellLook::Disabled) ? 'g' : '?';
        }
        return looks;
    }

    // Looks with orange at the given letters.
    static std::string Orange(const char* letters, char rest = '.') {
        // Starts with every cell at `rest`, then marks the named letters. Orange("") is all '.',
        // meaning no orange cell at all.
        std::string looks(UcSearchAZ::LetterCount, rest);
        for (const char* l = letters; *l; ++l) {
            looks[Cell(*l)] = 'o';
        }
        return looks;
    }

    QWidget window;
    UcSearchAZ* bar = nullptr;
};

} // namespace

TEST_F(UcSearchAZTest, IsAFixedNavyFramedRowOfTwentySixLettersWithALocked) {
    bar->resize(800, 100);
    // The resize is ignored and the bar stays 573 by 24. Width and Height report fifteen times the
    // pixel size.
    EXPECT_EQ(bar->size(), QSize(573, 24));
    EXPECT_EQ(bar->Width(), 573 * 15);
    EXPECT_EQ(bar->Height(), 24 * 15);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
    EXPECT_FALSE(bar->Disabled());
    const QImage picture = Picture(bar);
    // Left edge, top, bottom, right edge and two inner separators, at x = 22 and x = 22 * 25 =
    // 550.
    for (const QPoint frame :
         {QPoint(0, 12), QPoint(300, 0), QPoint(300, 23), QPoint(572, 12), QPoint(22, 12), QPoint(22 * 25, 5)}) {
        EXPECT_EQ(picture.pixelColor(frame), Bgr(Palette::Navy)) << frame.x() << "," << frame.y();
    }
    struct Letter {
        int cell;
        long colour;
    };
    // Wide letters, whose strokes show their full colour.
    for (const Letter& l :
         {Letter{Cell('a'), Palette::Navy}, Letter{Cell('m'), Palette::White}, Letter{Cell('w'), Palette::White}}) {
        // The locked 'a' draws its letter navy on orange, while the unlocked 'm' and 'w' draw
        // theirs white.
        EXPECT_TRUE(Shows(picture, QRect(22 * l.cell + 1, 3, 21, 20), Bgr(l.colour))) << "letter " << l.cell;
    }
    bar->setDisabled(true);
    EXPECT_TRUE(Shows(Picture(bar), QRect(22 * Cell('m') + 1, 3, 21, 20), Bgr(Palette::Grey))) << "grey letter";

    // The factory builds a bar from its string name with no parent, so unique_ptr owns and deletes
    // it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcSearchAZ")));
    EXPECT_STREQ(made->metaObject()->className(), "UcSearchAZ");
}

// A click on a cell's background selects just as a click on the letter does, and clicking the
// locked letter again raises Selection again.
TEST_F(UcSearchAZTest, AClickLocksTheLetterAndRaisesSelectionEachTime) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    Click(bar, OnLetter(Cell('k')));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toString(), QStringLiteral("k"));
    EXPECT_EQ(Looks(), Orange("k"));
    EXPECT_EQ(bar->Locked(), Cell('k'));
    Click(bar, OnBackground(Cell('k')));
    ASSERT_EQ(selections.count(), 2);
    EXPECT_EQ(selections.at(1).at(0).toString(), QStringLiteral("k"));
    EXPECT_EQ(Looks(), Orange("k"));

    // The hover over 'q' is dropped when 'z' is clicked, so only 'z' stays orange.
    PointerMove(bar, OnLetter(Cell('q')));
    Click(bar, OnLetter(Cell('z')));
    EXPECT_EQ(selections.at(2).at(0).toString(), QStringLiteral("z"));
    EXPECT_EQ(Looks(), Orange("z")) << "the letter locked before and the letter hovered before go back";
}

// Separators, frame pixels, the right button, and a press and release on different cells raise
// nothing and leave 'a' locked.
TEST_F(UcSearchAZTest, SeparatorsTheFrameAndOtherButtonsDoNothing) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    for (const QPoint at : {OnSeparator(3), QPoint(0, 12), QPoint(50, 0), QPoint(50, 23), QPoint(572, 12)}) {
        PointerMove(bar, at);
        Click(bar, at);
    }
    Click(bar, OnLetter(4), Qt::RightButton);
    Press(bar, OnLetter(4));
    Release(bar, OnLetter(5));
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(Looks(), Orange("a"));
}

// Each pointer move drops the previous hover, so after b, c, d, m and x only 'x' is hovered beside
// the locked 'm'.
TEST_F(UcSearchAZTest, TheHoverFollowsThePointerAndStaysUntilClean) {
    Click(bar, OnLetter(Cell('m')));
    for (const char l : {'b', 'c', 'd', 'm', 'x'}) {
        PointerMove(bar, OnLetter(Cell(l)));
    }
    EXPECT_EQ(Looks(), Orange("mx"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(Looks(), Orange("mx")) << "leaving keeps the hover for the host to drop";
    // Clean drops the hover but not the lock.
    bar->Clean();
    EXPECT_EQ(Looks(), Orange("m"));

    PointerMove(bar, OnLetter(Cell('m')));
    bar->Clean();
    EXPECT_EQ(Looks(), Orange("m")) << "a plain Clean keeps the locked letter orange";
    // With the pointer on the locked 'm', Clean(true) turns 'm' back to the normal look while
    // Locked still reports it.
    bar->Clean(true);
    EXPECT_EQ(Looks(), Orange("")) << "spcClean takes the look from the hovered locked letter";
    EXPECT_EQ(bar->Locked(), Cell('m')) << "which stays locked";
    PointerMove(bar, OnLetter(Cell('c')));
    EXPECT_EQ(Looks(), Orange("cm"));
}

// cleanLocked raises no Selection. An index outside 0 to 25 leaves no cell orange, and Locked
// reads the index back unchanged.
TEST_F(UcSearchAZTest, CleanLockedMovesTheLockQuietlyAndAnIndexOutsideLeavesNoneLocked) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    bar->cleanLocked(Cell('t'));
    EXPECT_EQ(Looks(), Orange("t"));
    EXPECT_EQ(bar->Locked(), Cell('t'));
    for (const short outside : {short(-1), short(26), short(100)}) {
        bar->cleanLocked(Cell('t'));
        bar->cleanLocked(outside);
        EXPECT_EQ(Looks(), Orange("")) << outside;
        EXPECT_EQ(bar->Locked(), outside);
    }
    // Even with Locked at -1, a hover and a click still lock and select 'g'.
    bar->setLocked(-1);
    PointerMove(bar, OnLetter(Cell('g')));
    bar->Clean();
    Click(bar, OnLetter(Cell('g')));
    EXPECT_EQ(Looks(), Orange("g"));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toString(), QStringLiteral("g"));
}

// setLocked paints 'e' but leaves the old 'a' orange. An index of 30 is stored but paints nothing.
TEST_F(UcSearchAZTest, LockedPaintsItsLetterAndLeavesTheLetterLockedBefore) {
    bar->setLocked(Cell('e'));
    EXPECT_EQ(Looks(), Orange("ae"));
    EXPECT_EQ(bar->Locked(), Cell('e'));
    bar->setLocked(30);
    EXPECT_EQ(Looks(), Orange("ae"));
    EXPECT_EQ(bar->Locked(), 30);
}

// While disabled every cell is grey. Pointer moves, clicks, Clean(true) and cleanLocked change
// nothing, and Locked keeps 0.
TEST_F(UcSearchAZTest, DisabledGreysEveryLetterAndIgnoresThePointerCleanAndCleanLocked) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    PointerMove(bar, OnLetter(Cell('c')));
    bar->setDisabled(true);
    EXPECT_TRUE(bar->Disabled());
    const std::string grey(UcSearchAZ::LetterCount, 'g');
    EXPECT_EQ(Looks(), grey);
    PointerMove(bar, OnLetter(Cell('k')));
    Click(bar, OnLetter(Cell('k')));
    bar->Clean(true);
    bar->cleanLocked(Cell('p'));
    EXPECT_EQ(Looks(), grey);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(bar->Locked(), 0);

    // setLocked still paints its letter orange while the rest stay grey.
    bar->setLocked(Cell('d'));
    EXPECT_EQ(Looks(), Orange("d", 'g')) << "Locked paints even on a grey bar";
}

// Disabling and re-enabling resets the lock to 'a' and drops both the earlier lock on 'r' and the
// hover on 's'.
TEST_F(UcSearchAZTest, ReEnablingShowsALockedAndLockedSaysSo) {
    Click(bar, OnLetter(Cell('r')));
    PointerMove(bar, OnLetter(Cell('s')));
    bar->setDisabled(true);
    bar->setDisabled(false);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
    PointerMove(bar, OnLetter(Cell('b')));
    EXPECT_EQ(Looks(), Orange("ab")) << "the letter locked before does not come back";

    bar->cleanLocked(Cell('h'));
    // lclDisable only repaints, but lclDisable(false) still resets the lock from 'h' back to 'a'.
    bar->lclDisable(true);
    EXPECT_FALSE(bar->Disabled()) << "lclDisable paints only";
    bar->lclDisable(false);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
}

// Uses its own bar with no parent, so it is drawn from (0, 0) rather than at the fixture's offset.
TEST_F(UcSearchAZTest, ABarDisabledBeforeItsFirstShowStartsGrey) {
    UcSearchAZ early;
    early.setDisabled(true);
    early.show();
    const QImage picture = Picture(&early);
    for (const int cell : {0, 12, 25}) {
        EXPECT_EQ(picture.pixelColor(22 * cell + 1, 1), Bgr(Palette::LightGrey)) << cell;
    }
    early.setDisabled(false);
    EXPECT_EQ(Picture(&early).pixelColor(1, 1), Bgr(Palette::Orange));
}

// Seven press and release pairs plus a double click on 'w' give eight Selection signals, one per
// letter in order.
TEST_F(UcSearchAZTest, RapidClicksEndWithTheLastLetterLockedAndOneSelectionEach) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    const QString sequence = QStringLiteral("kmkkzqa");
    for (const QChar l : sequence) {
        // The QChar's code minus 'a' gives the cell, the same as Cell does for a char.
        const QPoint at = OnLetter(l.unicode() - 'a');
        PointerMove(bar, at);
        Press(bar, at);
        Release(bar, at);
    }
    Send(bar, QEvent::MouseButtonDblClick, OnLetter(Cell('w')), Qt::LeftButton, Qt::LeftButton);
    Release(bar, OnLetter(Cell('w')));
    ASSERT_EQ(selections.count(), sequence.size() + 1);
    for (int i = 0; i < sequence.size(); ++i) {
        EXPECT_EQ(selections.at(i).at(0).toString(), sequence.mid(i, 1));
    }
    EXPECT_EQ(Looks(), Orange("w"));
    EXPECT_EQ(bar->Locked(), Cell('w'));
}

// Hiding and showing the window keeps a lock that cleanLocked set on 'j'.
TEST_F(UcSearchAZTest, ShowingAgainKeepsTheLockedLetter) {
    bar->cleanLocked(Cell('j'));
    window.hide();
    window.show();
    EXPECT_EQ(Looks(), Orange("j"));
    EXPECT_EQ(bar->Locked(), Cell('j'));
}

// In each row, chosen lists the letters raised in order and keyLetter is where the keyboard hover
// ends. Arrows, Home and End move the hover and stop at 'a' and 'z'. Return, keypad Enter and
// Space choose the hovered letter. A letter key chooses at once, with or without Shift. Control+M,
// digits and Up do nothing.
TEST_F(UcSearchAZTest, TheKeysMoveTheHoverAsThePointerAndChooseAsAClick) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        std::vector<Key> keys;
        const char* chosen; // the letters raised, one a Selection
        const char* orange;
        char keyLetter;
    };
    const Case cases[] = {
        {{}, "", "a", 'a'},
        {{{Qt::Key_Right}, {Qt::Key_Right}}, "", "ac", 'c'},
        {{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Return}}, "c", "c", 'c'},
        {{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Space}}, "c", "c", 'c'},
        {{{Qt::Key_Right}, {Qt::Key_Enter}, {Qt::Key_Right}}, "b", "bc", 'c'},
        {{{Qt::Key_Return}}, "a", "a", 'a'},
        {{{Qt::Key_End}}, "", "az", 'z'},
        {{{Qt::Key_End}, {Qt::Key_Right}}, "", "az", 'z'},
        {{{Qt::Key_End}, {Qt::Key_Home}, {Qt::Key_Left}}, "", "a", 'a'},
        {{{Qt::Key_M}}, "m", "m", 'm'},
        {{{Qt::Key_K, Qt::ShiftModifier}, {Qt::Key_W}}, "kw", "w", 'w'},
        {{{Qt::Key_M, Qt::ControlModifier}, {Qt::Key_1}, {Qt::Key_Up}}, "", "a", 'a'},
    };
    // Focus is granted only in the active window, and the loop asserts hasFocus.
    QApplication::setActiveWindow(&window);
    for (const Case& c : cases) {
        std::string typed;
        for (const Key& key : c.keys) typed += QTest::toString(key.key) + std::string(" ");
        // Every case starts from 'a' locked, no hover and fresh Tab focus, so the cases do not
        // depend on each other.
        bar->cleanLocked(0);
        bar->Clean();
        bar->clearFocus();
        bar->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(bar->hasFocus());
        QSignalSpy selections(bar, &UcSearchAZ::Selection);
        for (const Key& key : c.keys) QTest::keyClick(bar, key.key, key.modifiers);
        std::string chosen;
        for (const QList<QVariant>& selection : selections) chosen += selection.at(0).toString().toStdString();
        EXPECT_EQ(chosen, c.chosen) << typed;
        EXPECT_EQ(Looks(), Orange(c.orange)) << typed;
        EXPECT_EQ(bar->KeyLetter(), Cell(c.keyLetter)) << typed;
        // The expected lock is the last letter chosen, or 'a' from the reset when the keys choose
        // nothing.
        EXPECT_EQ(bar->Locked(), Cell(c.chosen[0] ? c.chosen[strlen(c.chosen) - 1] : 'a')) << typed;
    }
}

// With focus, the frame pixel at (0, 12) turns orange; without focus it is navy. Disabling sets
// the focus policy to NoFocus, and keys then raise nothing.
TEST_F(UcSearchAZTest, TheFocusFramesTheBarAndADisabledBarIsNoStopAndDeafToKeys) {
    EXPECT_EQ(bar->focusPolicy(), Qt::TabFocus);
    QApplication::setActiveWindow(&window);
    bar->setFocus();
    EXPECT_EQ(PixelAt(bar, QPoint(0, 12)), Bgr(Palette::Orange)) << "framed";
    bar->clearFocus();
    EXPECT_EQ(PixelAt(bar, QPoint(0, 12)), Bgr(Palette::Navy)) << "unframed";

    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    bar->setDisabled(true);
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_M}) QTest::keyClick(bar, key);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(Looks(), std::string(UcSearchAZ::LetterCount, 'g'));
    bar->setDisabled(false);
    EXPECT_EQ(bar->focusPolicy(), Qt::TabFocus);
}

// The bar appears as a page-tab list with 26 page tabs named a to z. Only the locked tab is
// selected, and childAt takes global coordinates.
TEST_F(UcSearchAZTest, AScreenReaderFindsATabForEveryLetterAndHearsTheKeysMove) {
    QAccessibleInterface* letters = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->role(), QAccessible::PageTabList);
    EXPECT_FALSE(letters->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(letters->childCount(), UcSearchAZ::LetterCount);
    Click(bar, OnLetter(Cell('k')));
    for (int i = 0; i < UcSearchAZ::LetterCount; ++i) {
        const QAccessibleInterface* letter = letters->child(i);
        EXPECT_EQ(letter->role(), QAccessible::PageTab) << i;
        EXPECT_EQ(letter->text(QAccessible::Name), QString(QChar('a' + i)));
        EXPECT_EQ(letter->state().selected, i == Cell('k')) << i;
        EXPECT_EQ(letters->childAt(bar->mapToGlobal(OnLetter(i)).x(), bar->mapToGlobal(OnLetter(i)).y()), letter);
    }

    accesstest::FocusEvents heard;
    QApplication::setActiveWindow(&window);
    bar->setFocus();
    QApplication::processEvents();
    // FocusEvents records the names of the items that take focus; on focus the last one heard is
    // the locked 'k'.
    EXPECT_EQ(heard.Last(), "k") << "the focus comes to the letter chosen, after the bar's own";
    struct Case {
        Qt::Key key;
        const char* heard;
    };
    // Each key moves the accessible focus child with the keyboard hover: Right from 'k' goes to
    // 'l', Home goes to 'a', and 'S' chooses 's'.
    for (const Case& c : {Case{Qt::Key_Right, "l"}, Case{Qt::Key_Home, "a"}, Case{Qt::Key_S, "s"}}) {
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(heard.Last(), c.heard);
        EXPECT_EQ(letters->focusChild()->text(QAccessible::Name), c.heard);
    }
    // Choosing 's' with a key moves the selected state from 'k' to 's'.
    EXPECT_TRUE(letters->child(Cell('s'))->state().selected);
    EXPECT_FALSE(letters->child(Cell('k'))->state().selected);
}
