/*
 * Checks a fixed-size answer row made of a number, a question, a one-letter answer box and a
 * status cell, built on the shared item fixture. The fixture gives number 7, a question, solution
 * C and focus. Keys are sent straight to the item's text box. The tests judge answers with Enter
 * or the status cell and check the Solved pairs raised, the state and the cell's pictures. They
 * also cover reveals, the worked example set by SetSol, exam mode, the look switches and Clean.
 */
#include "controls/UcPastLong1Line.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/TableRows.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

class UcPastLong1LineTest : public ItemTest<UcPastLong1Line> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(QStringLiteral("7"));
        item->setQuestion(QStringLiteral("The writer recommends booking early."));
        item->setSolution(QStringLiteral("C"));
        item->SetFocus();
    }

    QString Box() const { return item->Answer(); }
    // Sends one key click to the item's text box. The text argument is what the box receives as
    // the typed characters, so a control key can carry its control character.
    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, item->TextBox(), key, text, modifiers);
    }

    // Compares the live status cell with a rendered 27 by 22 cell in the given state picture, with
    // or without the white back.
    bool CellShows(ItemState state, bool white) {
        return SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, state, white));
    }
};

} // namespace

// Resizing is ignored, and the row stays 634 by 24. Grey frame columns at 0, 29, 499, 605 and 633
// separate the number, the question, the answer box (502 to 604) and the status cell (606 to 632).
TEST_F(UcPastLong1LineTest, IsAFixedRowWithASmallAnswerBox) {
    item->resize(100, 100);
    EXPECT_EQ(item->size(), QSize(634, 24));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(502, 3, 103, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(606, 1, 27, 22));
    const QImage picture = Picture(item);
    for (const int x : {0, 29, 499, 605, 633}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(604, 22), Bgr(Palette::White));
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcPastLong1Line")));
    EXPECT_STREQ(made->metaObject()->className(), "UcPastLong1Line");
}

// The cases run in order on one box, so each expected text is what remains after the keys before
// it. Control keys and Ctrl combinations leave the letter. Ctrl+V pastes nothing, though the
// clipboard holds text. Any other printable character, markup included, replaces the letter in
// upper case. Typing never raises Solved.
TEST_F(UcPastLong1LineTest, ThePrintableKeyTypedLastStandsAloneInCapitals) {
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString box;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_B, QStringLiteral("b"), Qt::NoModifier, QStringLiteral("B"), "b"},
        {Qt::Key_C, QStringLiteral("c"), Qt::NoModifier, QStringLiteral("C"), "c replaces it"},
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, QStringLiteral("C"), "Escape is ignored"},
        {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, QStringLiteral("C"), "Ctrl+A is ignored"},
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, QStringLiteral("C"), "paste is ignored"},
        {Qt::Key_Less, QStringLiteral("<"), Qt::NoModifier, QStringLiteral("<"), "markup is a character"},
        {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, QString(), "Backspace empties"},
        {Qt::Key_Minus, QStringLiteral("-"), Qt::NoModifier, QStringLiteral("-"), "dash"},
        {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, QString(), "Delete empties"},
        {Qt::Key_Apostrophe, QStringLiteral("\u2019"), Qt::NoModifier, QStringLiteral("\u2019"), "curly apostrophe"},
    };
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    QSignalSpy solved(item, &UcPastLong1Line::Solved);
    for (const Case& c : cases) {
        Key(c.key, c.text, c.modifiers);
        EXPECT_EQ(Box(), c.box) << c.what;
    }
    EXPECT_EQ(solved.count(), 0);
}

// Each road is tried over a typed "B" and over an empty box, after Clean, so no road's text
// carries over. The box may end either unchanged or holding "D", the last character of the hedge,
// never more than one character.
TEST_F(UcPastLong1LineTest, NoRoadPutsMoreThanOneLetterIntoTheLine) {
    // Every road by which a text reaches the box, each given the hedge "A,D" over the letter "B" typed
    // before, or over an empty box.
    const QString hedge = QStringLiteral("A,D");
    struct Road {
        const char* what;
        std::function<void()> take;
    };
    const Road roads[] = {
        {"typed keys", [&] { Type(QStringLiteral("a,d")); }},
        {"Ctrl+V", [&] { Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); }},
        {"Shift+Insert", [&] { Key(Qt::Key_Insert, QString(), Qt::ShiftModifier); }},
        {"middle click on the selection",
         [&] {
             // Where the platform keeps no selection (offscreen), the insertion a middle click makes.
             if (QApplication::clipboard()->supportsSelection()) {
                 QTest::mouseClick(item->TextBox(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
             } else {
                 item->TextBox()->insert(hedge);
             }
         }},
        {"a drop, delivered whether the box accepts drops or not",
         [&] {
             QMimeData dropped;
             dropped.setText(hedge);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
             // QObject::event is public, so the cast lets the test call it directly and skip the
             // widget's drop acceptance check. Virtual dispatch still reaches the text box's own
             // handler.
             static_cast<QObject*>(item->TextBox())->event(&drop);
         }},
        {"an input method",
         [&] {
             QInputMethodEvent commit;
             commit.setCommitString(hedge);
             QApplication::sendEvent(item->TextBox(), &commit);
         }},
        {"a write into the box", [&] { item->TextBox()->setText(hedge); }},
        {"the answer written", [&] { item->setAnswer(hedge); }},
    };
    // Both the clipboard and the selection hold the hedge, so each paste road has it to insert.
    QApplication::clipboard()->setText(hedge);
    QApplication::clipboard()->setText(hedge, QClipboard::Selection);
    for (const Road& road : roads) {
        for (const QString& before : {QStringLiteral("B"), QString()}) {
            item->Clean();
            Type(before);
            road.take();
            const QString box = Box();
            EXPECT_LE(box.size(), 1) << road.what << " over '" << before.toStdString() << "' left '"
                                     << box.toStdString() << "'";
            EXPECT_TRUE(box == before || box == QStringLiteral("D")) << road.what << ": " << box.toStdString();
        }
    }
    Type(QStringLiteral("d"));
    item->setAnswer(QStringLiteral("c"));
    EXPECT_EQ(Box(), QStringLiteral("C")) << "one letter written stands, in capitals";
}

// With solution C, an empty Enter is judged Wrong. A dash shown for it is removed before Solved is
// raised, so the handler sees an empty box. The right letter afterwards shows the Corrected
// picture. With solution 0, which stands for no letter, an empty Enter is Right and leaves the
// dash in the box.
TEST_F(UcPastLong1LineTest, AnEmptyEnterShowsTheDashRightForNoLetterAndTakesItAwayWhenWrong) {
    QSignalSpy solved(item, &UcPastLong1Line::Solved);
    QString textInHandler;
    QObject::connect(item, &UcPastLong1Line::Solved, item, [&] { textInHandler = Box(); });
    Enter();
    EXPECT_EQ(textInHandler, QString()) << "the dash is gone before Solved";
    EXPECT_EQ(Box(), QString());
    EXPECT_TRUE(CellShows(ItemState::Wrong, false));
    Answer(QStringLiteral("c"));
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}}));
    EXPECT_EQ(Box(), QStringLiteral("C"));
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));

    item->Clean();
    item->setSolution(QStringLiteral("0"));
    Enter();
    EXPECT_EQ(Box(), QStringLiteral("-"));
    EXPECT_TRUE(CellShows(ItemState::Right, true));
    EXPECT_EQ(Raised(solved).back(), (std::pair<int, bool>{true, true}));
}

// A wrong letter stays in the box unselected. Once the right letter is judged, a further Enter and
// a status click raise nothing more, and typing cannot change it.
TEST_F(UcPastLong1LineTest, AWrongLetterStaysUnselectedAndARightOneLocks) {
    QSignalSpy solved(item, &UcPastLong1Line::Solved);
    Answer(QStringLiteral("b"));
    EXPECT_EQ(Box(), QStringLiteral("B"));
    EXPECT_FALSE(item->TextBox()->hasSelectedText());
    item->Clean();
    Answer(QStringLiteral("c"));
    Enter();
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}}));
    Type(QStringLiteral("d"));
    EXPECT_EQ(Box(), QStringLiteral("C")) << "the judged letter takes no more typing";
}

// A status click reveals the solution as the one-letter line can show it, under the Corrected
// picture. Typing afterwards is undone by Enter, which puts the revealed answer back. The status
// click and the Enter each raise the pair {false, true}.
TEST_F(UcPastLong1LineTest, ARevealShowsTheSolutionAndEveryEnterAfterItRaisesAgain) {
    struct Case {
        QString solution;
        QString revealed;
        QString putBack;
    };
    const Case cases[] = {
        {QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("0")},
        {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")},
        // The line holds one letter: a list shows its first alternative, and a solution longer than a
        // letter shows nothing.
        {QStringLiteral("C;0"), QStringLiteral("C"), QStringLiteral("C")},
        {QStringLiteral("10"), QString(), QString()},
        {QStringLiteral("<u>b;d"), QStringLiteral("B"), QStringLiteral("B")},
    };
    for (const Case& c : cases) {
        // Labels any failure with the row of the table it came from.
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setSolution(c.solution);
        QSignalSpy solved(item, &UcPastLong1Line::Solved);
        ClickStatus();
        EXPECT_EQ(Box(), c.revealed) << c.solution.toStdString();
        EXPECT_TRUE(CellShows(ItemState::Corrected, true));
        Type(QStringLiteral("x"));
        Enter();
        EXPECT_EQ(Box(), c.putBack) << c.solution.toStdString();
        EXPECT_EQ(Raised(solved), (Solved{{false, true}, {false, true}}));
    }
    item->Clean();
    item->setSolution(QStringLiteral("C"));
    Answer(QStringLiteral("b"));
    ClickStatus();
    // A status click reveals from the Wrong state too, turning it into Corrected.
    EXPECT_EQ(item->State(), ItemState::Corrected) << "the Wrong picture reveals too";
    EXPECT_EQ(Box(), QStringLiteral("C"));
}

// SetSol shows the solution under the Right picture but leaves the state Open. Afterwards Enter,
// the status cell and typing change nothing and raise no Solved, and the Right picture returns on
// every show.
TEST_F(UcPastLong1LineTest, TheWorkedExampleShowsItsSolutionUnderTheRightPictureAndTakesNoMoreChecks) {
    item->setSolution(QStringLiteral("0"));
    QSignalSpy solved(item, &UcPastLong1Line::Solved);
    item->SetSol();
    EXPECT_EQ(Box(), QStringLiteral("-")) << "a line that needs no letter shows it as the learner types it";
    EXPECT_TRUE(CellShows(ItemState::Right, true));
    EXPECT_EQ(item->State(), ItemState::Open);
    Enter();
    ClickStatus();
    EXPECT_EQ(solved.count(), 0);
    Type(QStringLiteral("a"));
    EXPECT_EQ(Box(), QStringLiteral("-")) << "nor typing";
    window.hide();
    window.show();
    EXPECT_TRUE(CellShows(ItemState::Right, true)) << "from every show on";
}

// Exam mode takes effect at the next show. The cell is hidden, and the white answer area runs from
// column 500 to 632, which is 133 pixels. The raised pairs come from the wrong dash, the first
// right "c", the repeated "c" (now Corrected) and the Enter that puts the solution back. After
// SetSol, setAnswer and Enter change nothing, so the count stays 4.
TEST_F(UcPastLong1LineTest, OnAnExamPaperTheAnswerBoxCoversTheStatusCellAndTheItemStillChecks) {
    item->setIsInExamMode(true);
    window.hide();
    window.show();
    EXPECT_TRUE(Cell()->isHidden());
    const QImage picture = Picture(item);
    EXPECT_EQ(picture.pixelColor(632, 12), Bgr(Palette::White)) << "133 pixels of white";
    EXPECT_EQ(picture.pixelColor(633, 12), Bgr(Palette::Grey));
    QSignalSpy solved(item, &UcPastLong1Line::Solved);
    Enter();
    EXPECT_EQ(Box(), QStringLiteral("-")) << "a wrong dash stays on a paper";
    item->Clean();
    Answer(QStringLiteral("c"));
    EXPECT_EQ(item->State(), ItemState::Right);
    Answer(QStringLiteral("c"));
    EXPECT_EQ(item->State(), ItemState::Corrected) << "no Right picture in view, so no lock";
    item->setAnswer(QStringLiteral("D"));
    EXPECT_EQ(Box(), QStringLiteral("D"));
    Enter();
    EXPECT_EQ(Box(), QStringLiteral("C")) << "the solution put back";
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}, {true, true}, {false, true}}));
    EXPECT_TRUE(Cell()->isHidden());

    item->Clean();
    item->SetSol();
    item->setAnswer(QStringLiteral("D"));
    EXPECT_EQ(Box(), QStringLiteral("C")) << "the worked example takes no answer on a paper";
    Enter();
    EXPECT_EQ(solved.count(), 4) << "nor a check";
}

// The header and exam-mode looks paint the number area (0 to 28) and the cell area (606 to 633)
// light grey without text. The next show takes both looks away and restores the grey frame.
TEST_F(UcPastLong1LineTest, TheLookSwitchesCoverTheNumberAndTheStatusCell) {
    item->setIsHeader(true);
    item->setExamMode(true);
    const QImage picture = Picture(item);
    EXPECT_EQ(picture.pixelColor(0, 0), Bgr(Palette::LightGrey));
    EXPECT_EQ(picture.pixelColor(28, 23), Bgr(Palette::LightGrey));
    EXPECT_FALSE(ShowsText(picture, QRect(0, 0, 29, 24)));
    EXPECT_EQ(picture.pixelColor(606, 0), Bgr(Palette::LightGrey));
    EXPECT_EQ(picture.pixelColor(633, 23), Bgr(Palette::LightGrey));
    window.hide();
    window.show();
    EXPECT_EQ(PixelAt(item, QPoint(606, 0)), Bgr(Palette::Grey)) << "each show takes the looks away";
    EXPECT_EQ(PixelAt(item, QPoint(0, 0)), Bgr(Palette::Grey));
}

// Clean empties the answer and the question area (30 to 498), clears Counted and resets the cell
// to Open without the white back. Question, number and reference keep their values.
TEST_F(UcPastLong1LineTest, CleanEmptiesTheBoxAndTheStatementAndKeepsTheValues) {
    item->setReference(QStringLiteral("M3"));
    Answer(QStringLiteral("b"));
    item->setCounted(true);
    item->Clean();
    EXPECT_EQ(Box(), QString());
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(Cell()->WhiteBack());
    EXPECT_EQ(item->Question(), QStringLiteral("The writer recommends booking early."));
    EXPECT_EQ(item->Number(), QStringLiteral("7"));
    EXPECT_EQ(item->Reference(), QStringLiteral("M3"));
    EXPECT_FALSE(ShowsText(Picture(item), QRect(30, 1, 469, 22)));

    // Focus moves to another line edit first, so that SetFocus has to move it back; Activated is
    // raised once for that move.
    QLineEdit before(&window);
    before.show();
    before.setFocus();
    QSignalSpy activated(item, &UcPastLong1Line::Activated);
    item->SetFocus();
    EXPECT_EQ(activated.count(), 1);
}
