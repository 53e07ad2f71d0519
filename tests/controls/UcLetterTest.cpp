/*
 * Tests a one-letter entry cell of 15 by 20 pixels: a line edit inside a container, above a
 * blue-grey underline. The fixture builds a row of a plain QLineEdit and three cells 17 pixels
 * apart and activates the window. It then cleans each cell, gives the middle cell the letter E,
 * closes it with setEnable(false), and puts the focus in the plain field. Key sends a key with
 * explicit text to a cell's inner line edit, so tests can type characters that have no Qt key
 * code. The tests cover typing and upper-casing, MoveNext and MoveBack, refused keys, focus on
 * closed cells, Activated, and what each show resets.
 */
#include "controls/UcLetter.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;

namespace {

// A word item's row as the word games place it: a field before it, then three cells shown and set up,
// the middle one holding a given letter. The focus starts in the field.
class UcLetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 60);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 20);
        for (int i = 0; i < 3; ++i) {
            cells[i] = new UcLetter(&window);
            cells[i]->move(70 + 17 * i, 10);
        }
        cell = cells[0];
        window.show();
        // Focus changes raise focus-in events only in the active window, and Activated and the
        // selection tests depend on them.
        QApplication::setActiveWindow(&window);
        for (UcLetter* c : cells) {
            // Each cell is cleaned before the middle one gets its letter and is closed, so the
            // set-up starts from the state a show gives.
            c->Clean();
        }
        cells[1]->setLetter(QStringLiteral("E"));
        cells[1]->setEnable(false);
        before->setFocus();
    }

    // The cell's inner line edit, found as a QLineEdit child.
    static QLineEdit* Entry(UcLetter* c) { return c->findChild<QLineEdit*>(); }

    // A key as the keyboard sends it: its code and the text it types.
    static void Key(UcLetter* c, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A Click sends both the press and the release, carrying the given text.
        QTest::sendKeyEvent(QTest::Click, Entry(c), key, text, modifiers);
    }

    // Whether the entry shows navy text, that is a letter.
    static bool ShowsALetter(UcLetter* c) { return Shows(Picture(c), QRect(1, 4, 13, 15), Bgr(Palette::Navy)); }

    QWidget window;
    QLineEdit* before = nullptr;
    UcLetter* cells[3] = {};
    UcLetter* cell = nullptr;
};

} // namespace

TEST_F(UcLetterTest, IsAWhiteFifteenByTwentyCellWithABlueGreyUnderline) {
    cell->resize(40, 40);
    // The resize is ignored; Width is in twips, 15 per pixel.
    EXPECT_EQ(cell->size(), QSize(15, 20));
    EXPECT_EQ(cell->Width(), 15 * 15);
    EXPECT_EQ(Entry(cell)->geometry(), QRect(1, 4, 13, 17));
    // The entry fills 1,4 to 13,20 inside a container that ends at row 18, so row 19 stays free
    // for the underline, which runs from x 1 to 13 with white at both ends.
    EXPECT_EQ(Entry(cell)->parentWidget()->geometry(), QRect(0, 0, 15, 19)) << "the container stops above the line";
    const QImage picture = Picture(cell);
    for (int x = 1; x <= 13; ++x) {
        EXPECT_EQ(picture.pixelColor(x, 19), Bgr(Palette::BlueGrey)) << "underline at " << x;
    }
    EXPECT_EQ(picture.pixelColor(0, 19), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(14, 19), Bgr(Palette::White));
    EXPECT_EQ(picture.pixelColor(7, 1), Bgr(Palette::White));
    EXPECT_FALSE(ShowsALetter(cell));

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcLetter")));
    EXPECT_STREQ(made->metaObject()->className(), "UcLetter");
}

TEST_F(UcLetterTest, ALetterTypedShowsUpperCaseAndRaisesMoveNextOnceWithTheLetterInPlace) {
    QSignalSpy next(cell, &UcLetter::MoveNext);
    QStringList seen;
    // The handler reads UserLetter while MoveNext is being raised, so the typed letter must
    // already be stored when the signal fires.
    QObject::connect(cell, &UcLetter::MoveNext, cell, [&] { seen << cell->UserLetter(); });
    cell->setFocus();
    QTest::keyClick(Entry(cell), Qt::Key_A);
    EXPECT_EQ(cell->UserLetter(), QStringLiteral("A"));
    EXPECT_EQ(Entry(cell)->displayText(), QStringLiteral("A"));
    EXPECT_TRUE(ShowsALetter(cell));
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(seen, QStringList{QStringLiteral("A")}) << "the host reads the new letter in its handler";
    EXPECT_EQ(cell->Letter(), QString()) << "Letter is the given letter, not the typed one";

    // A capital typed with Shift is taken just as a lower-case key is upper-cased.
    Key(cell, Qt::Key_B, QStringLiteral("B"), Qt::ShiftModifier);
    EXPECT_EQ(cell->UserLetter(), QStringLiteral("B"));
    EXPECT_EQ(next.count(), 2);
}

TEST_F(UcLetterTest, BackspaceEmptiesALetterQuietlyAndAsksToMoveBackFromAnEmptyCell) {
    QSignalSpy next(cell, &UcLetter::MoveNext);
    QSignalSpy back(cell, &UcLetter::MoveBack);
    cell->setFocus();
    // Q raises MoveNext once. The first Backspace only clears it, without MoveBack, and each
    // Backspace on the empty cell then raises MoveBack.
    QTest::keyClick(Entry(cell), Qt::Key_Q);
    QTest::keyClick(Entry(cell), Qt::Key_Backspace);
    EXPECT_EQ(cell->UserLetter(), QString());
    EXPECT_EQ(back.count(), 0);
    QTest::keyClick(Entry(cell), Qt::Key_Backspace);
    EXPECT_EQ(back.count(), 1);
    QTest::keyClick(Entry(cell), Qt::Key_Backspace);
    EXPECT_EQ(back.count(), 2);
    EXPECT_EQ(next.count(), 1);
}

TEST_F(UcLetterTest, EveryOtherCharacterAndTheEditingShortcutsChangeNothing) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_5, QStringLiteral("5"), Qt::NoModifier, "digit"},
        {Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, "space"},
        {Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, "accented letter"},
        {Qt::Key_Eacute, QStringLiteral("É"), Qt::ShiftModifier, "accented capital"},
        {Qt::Key_unknown, QStringLiteral("ı"), Qt::NoModifier, "dotless i, whose capital is a plain I"},
        {Qt::Key_unknown, QStringLiteral("ß"), Qt::NoModifier, "sharp s, whose capital is two letters"},
        {Qt::Key_Less, QStringLiteral("<"), Qt::NoModifier, "markup"},
        {Qt::Key_Ampersand, QStringLiteral("&"), Qt::NoModifier, "ampersand"},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, "Enter"},
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, "Escape"},
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, "paste"},
        {Qt::Key_V, QString(), Qt::ControlModifier, "paste without text"},
        {Qt::Key_Insert, QString(), Qt::ShiftModifier, "paste from the insert key"},
        {Qt::Key_X, QString(), Qt::ControlModifier, "cut"},
        {Qt::Key_Z, QString(), Qt::ControlModifier, "undo"},
        {Qt::Key_A, QStringLiteral("a"), Qt::AltModifier, "a with Alt"},
    };
    // The clipboard holds "XY", so a paste that got through would change the text.
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    QSignalSpy next(cell, &UcLetter::MoveNext);
    QSignalSpy back(cell, &UcLetter::MoveBack);
    cell->setFocus();
    for (const QString& start : {QString(), QStringLiteral("K")}) {
        for (const Case& c : cases) {
            // With the whole text selected, any key the entry accepted would replace it, so an
            // unchanged UserLetter, empty or K, shows the key was refused.
            Entry(cell)->setText(start);
            Entry(cell)->selectAll();
            Key(cell, c.key, c.text, c.modifiers);
            EXPECT_EQ(cell->UserLetter(), start) << c.what << " on \"" << start.toStdString() << "\"";
        }
    }
    EXPECT_EQ(next.count(), 0);
    EXPECT_EQ(back.count(), 0);
}

TEST_F(UcLetterTest, AGivenLetterInAClosedCellShowsButTakesNoFocusUntilClean) {
    UcLetter* given = cells[1];
    EXPECT_EQ(given->UserLetter(), QStringLiteral("E"));
    EXPECT_EQ(given->Letter(), QStringLiteral("E"));
    EXPECT_FALSE(given->Enable());
    EXPECT_TRUE(ShowsALetter(given)) << "in navy, as an open cell";

    QSignalSpy activated(given, &UcLetter::Activated);
    // The closed cell's entry refuses focus from setFocus, from a click, and from Tab, which
    // passes it over to the third cell. Activated is never raised.
    given->setFocus();
    EXPECT_FALSE(Entry(given)->hasFocus());
    Click(Entry(given), QPoint(6, 8));
    EXPECT_FALSE(Entry(given)->hasFocus());
    cells[0]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Entry(cells[2])->hasFocus()) << "Tab passes over the closed cell";
    EXPECT_EQ(activated.count(), 0);

    // Clean reopens the cell and clears the shown letter, but Letter still returns the given E.
    given->Clean();
    EXPECT_TRUE(given->Enable());
    EXPECT_EQ(given->UserLetter(), QString());
    EXPECT_EQ(given->Letter(), QStringLiteral("E"));
    given->setFocus();
    EXPECT_TRUE(Entry(given)->hasFocus());
}

TEST_F(UcLetterTest, EveryFocusGainRaisesActivatedAndSelectsTheLetterSoTheNextKeyReplacesIt) {
    QSignalSpy activated(cell, &UcLetter::Activated);
    bool selectedInHandler = true;
    // Records whether the letter was selected at the moment Activated fires. It starts true, so
    // the expectation fails if Activated is never raised.
    QObject::connect(cell, &UcLetter::Activated, cell, [&] { selectedInHandler = Entry(cell)->hasSelectedText(); });
    cell->setLetter(QStringLiteral("T"));
    cell->setFocus();
    EXPECT_EQ(activated.count(), 1);
    EXPECT_FALSE(selectedInHandler) << "Activated comes first, then the selection";
    EXPECT_EQ(Entry(cell)->selectedText(), QStringLiteral("T"));

    before->setFocus();
    // The Tab from the plain field moves the focus into the first cell, which must raise Activated
    // again and select T, so R then replaces it.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(activated.count(), 2) << "also when the focus comes by Tab";
    EXPECT_EQ(Entry(cell)->selectedText(), QStringLiteral("T"));
    QTest::keyClick(Entry(cell), Qt::Key_R);
    EXPECT_EQ(cell->UserLetter(), QStringLiteral("R"));

    cells[2]->setFocus();
    EXPECT_EQ(Entry(cells[2])->selectedText(), QString()) << "an empty cell selects nothing";
}

TEST_F(UcLetterTest, AKeyPendingWhenALetterIsTypedWaitsUntilTheHostHasHeardOfTheFirst) {
    QStringList seen;
    QObject::connect(cell, &UcLetter::MoveNext, cell, [&] {
        seen << cell->UserLetter();
        cells[2]->setFocus();
    });
    cell->setFocus();
    // B is queued before A is typed directly. The handler for A runs and moves the focus away, and
    // only then does processEvents deliver B to the first cell's entry, which takes it and raises
    // MoveNext again.
    QCoreApplication::postEvent(Entry(cell),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
    QTest::keyClick(Entry(cell), Qt::Key_A);
    EXPECT_EQ(seen, QStringList{QStringLiteral("A")});
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(UcLetterTest, EachShowSetsTheCellUpAgainAndOpensIt) {
    EXPECT_FALSE(cells[1]->Enable());
    window.hide();
    // A show reopens the closed cell, keeps its E and keeps the fixed size.
    window.show();
    EXPECT_TRUE(cells[1]->Enable());
    EXPECT_EQ(cells[1]->UserLetter(), QStringLiteral("E")) << "the set-up keeps the text";
    EXPECT_EQ(cells[1]->size(), QSize(15, 20));
}

TEST_F(UcLetterTest, AWideLetterShowsWhole) {
    cell->setFocus();
    QTest::keyClick(Entry(cell), Qt::Key_W);
    const QImage picture = Picture(cell);
    // Ink: a pixel at least half way from the white field to navy, as the smoothed edges of a stroke are.
    const auto inked = [&](int left, int right) {
        for (int y = 4; y < 19; ++y) {
            for (int x = left; x <= right; ++x) {
                // A lightness below 150 counts as ink, so the antialiased edges of a stroke at the
                // entry's sides also count.
                if (picture.pixelColor(x, y).lightness() < 150) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(1, 2)) << "left stroke";
    EXPECT_TRUE(inked(12, 13)) << "right stroke";
}
