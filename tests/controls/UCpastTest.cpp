/*
 * Drives a UCpast row through the ItemTest fixture, which sets number 3, the word "go" and the
 * solution "went", then focuses the box. A right first try locks the item and raises Success 1. A
 * wrong answer is selected after the host's Solved handler, and a later right one gives Corrected.
 * The status cell reveals the solution and Enter puts it back without a signal. Other cases cover
 * fixed geometry and painting, Tab, Clean, showing again, a hidden page, Activated and unusual
 * text.
 */
#include "controls/UCpast.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"
#include "support/TableRows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

class UCpastTest : public ItemTest<UCpast> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(3);
        item->setPresent(QStringLiteral("go"));
        item->setSolution(QStringLiteral("went"));
        item->SetFocus();
    }
};

} // namespace

// Resize is ignored: the row stays 292 by 24, and Width reports those 292 pixels times 15. Grey
// frame lines run at x 0, 29, 146, 263 and 291. The number, word and answer boxes are white
// inside, and the cell starts at x 264.
TEST_F(UCpastTest, IsAFixedGreyRowOfWhiteBoxesWithTheStatusCellAtItsEnd) {
    item->resize(400, 60);
    EXPECT_EQ(item->size(), QSize(292, 24));
    EXPECT_EQ(item->Width(), 292 * 15);
    EXPECT_EQ(item->TextBox()->geometry(), QRect(150, 3, 111, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(264, 1, 27, 22));
    const QImage picture = Picture(item);
    const QColor grey = Bgr(Palette::Grey);
    const QColor white = Bgr(Palette::White);
    for (const int x : {0, 29, 146, 263, 291}) {
        EXPECT_EQ(picture.pixelColor(x, 12), grey) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(10, 0), grey);
    EXPECT_EQ(picture.pixelColor(10, 23), grey);
    for (const QPoint white_ :
         {QPoint(1, 1), QPoint(28, 22), QPoint(30, 1), QPoint(145, 22), QPoint(147, 1), QPoint(262, 22)}) {
        EXPECT_EQ(picture.pixelColor(white_), white) << white_.x() << "," << white_.y();
    }
    EXPECT_EQ(picture.pixelColor(264, 1), Bgr(Palette::BlueGrey));
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number";
    EXPECT_TRUE(ShowsText(picture, QRect(33, 3, 110, 19))) << "the given word";

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UCpast")));
    EXPECT_STREQ(made->metaObject()->className(), "UCpast");
}

// A right first try raises Solved once, as a short 1 with true, and inside the handler the state
// and cell picture already read Right. Afterwards Enter, Tab, a status click and typing change
// nothing, and "Went " keeps its trailing blank.
TEST_F(UCpastTest, ARightAnswerAtTheFirstTryLocksTheItemWithOneSolved) {
    QSignalSpy solved(item, &UCpast::Solved);
    ItemState stateInHandler = ItemState::Open;
    ItemState pictureInHandler = ItemState::Open;
    QObject::connect(item, &UCpast::Solved, item, [&] {
        stateInHandler = item->State();
        pictureInHandler = Cell()->Picture();
    });
    Answer(QStringLiteral("Went "));
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    EXPECT_EQ(solved.at(0).at(0).typeId(), QMetaType::Short) << "Success is the integer 1";
    EXPECT_EQ(stateInHandler, ItemState::Right) << "the state changes before Solved";
    EXPECT_EQ(pictureInHandler, ItemState::Right);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Right, false)));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("Went ")) << "the box keeps the typed text";

    Enter();
    QTest::keyClick(item->TextBox(), Qt::Key_Tab);
    ClickStatus();
    EXPECT_EQ(solved.count(), 1) << "later keys and clicks do nothing";
    EXPECT_EQ(item->State(), ItemState::Right);
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("Went ")) << "and put no solution into the box";
    Type(QStringLiteral("x"));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("Went ")) << "the judged text takes no more typing";
}

// The helper checks that "goed" is selected only after the host's handler has run. Repeating the
// same mistake raises {0, false} again. Typing then replaces the selection, and the right word
// after a wrong one gives Corrected, raised as {1, true}, with its picture on blue-grey.
TEST_F(UCpastTest, AWrongAnswerIsSelectedAfterTheHostsHandlerAndTheRightOneThenCorrects) {
    QSignalSpy solved(item, &UCpast::Solved);
    ExpectWrongSelectedAfterTheHandler(solved, QStringLiteral("goed"));

    Answer(QStringLiteral("goed"));
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {0, false}})) << "the same mistake raises again";
    Answer(QStringLiteral("went"));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("went")) << "typing replaced the selection";
    EXPECT_EQ(Raised(solved), (Solved{{0, false}, {0, false}, {1, true}}));
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, ItemState::Corrected, false)))
        << "always on blue-grey";
}

// The helper reveals after the wrong "wnet" and then checks that Enter puts the box back quietly;
// "went; has gone" shows with a comma. A click on the Corrected picture reveals again and raises
// {0, true} a second time.
TEST_F(UCpastTest, TheQuestionMarkShowsTheSolutionAndAnEnterAfterItPutsItBackQuietly) {
    item->setSolution(QStringLiteral("went; has gone"));
    QSignalSpy solved(item, &UCpast::Solved);
    ExpectRevealThenAQuietPutBack(solved, QStringLiteral("wnet"), QStringLiteral("went, has gone"));
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{0, true}, {0, true}})) << "a click on the Corrected picture reveals again";
}

// The cursor sits at 0 both after the reveal and after the put-back, so a list wider than the
// 111-pixel box shows its first alternative.
TEST_F(UCpastTest, ARevealedListWiderThanTheBoxShowsItsFirstAlternative) {
    item->setSolution(QStringLiteral("You're welcome; Not at all; My pleasure; Don't mention it"));
    Type(QStringLiteral("welcome"));
    ClickStatus();
    EXPECT_EQ(item->TextBox()->cursorPosition(), 0) << "the box shows the start of the list";
    Enter();
    EXPECT_EQ(item->TextBox()->cursorPosition(), 0) << "put back, the list shows from its start again";
}

// Tab checks like Enter and is not typed into the box. Focus stays in the box, since moving it is
// left to the screen.
TEST_F(UCpastTest, TabChecksLikeEnterAndNeverReachesTheText) {
    QSignalSpy solved(item, &UCpast::Solved);
    Type(QStringLiteral("went"));
    QTest::keyClick(item->TextBox(), Qt::Key_Tab);
    EXPECT_EQ(Raised(solved), (Solved{{1, true}}));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("went"));
    EXPECT_TRUE(item->TextBox()->hasFocus()) << "the screen moves the focus, not the item";
}

TEST_F(UCpastTest, EnterOnAnEmptyBoxIsWrongAndSelectsNothing) {
    QSignalSpy solved(item, &UCpast::Solved);
    Enter();
    EXPECT_EQ(Raised(solved), (Solved{{0, false}}));
    EXPECT_FALSE(item->TextBox()->hasSelectedText());
}

// Clean reopens the item and clears the text and Counted. It keeps the number, word, solution and
// reference, so the same answer is a first-try Right again.
TEST_F(UCpastTest, CleanOpensTheItemAgainAndKeepsItsValues) {
    Answer(QStringLiteral("went"));
    item->setCounted(true);
    item->setReference(QStringLiteral("R7"));
    item->Clean();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(item->TextBox()->text(), QString());
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Number(), 3);
    EXPECT_EQ(item->Present(), QStringLiteral("go"));
    EXPECT_EQ(item->Solution(), QStringLiteral("went"));
    EXPECT_EQ(item->Reference(), QStringLiteral("R7"));
    QSignalSpy solved(item, &UCpast::Solved);
    Answer(QStringLiteral("went"));
    EXPECT_EQ(Raised(solved), (Solved{{1, true}})) << "right at the first try again";
}

// Hiding and showing the window resets the state and picture to Open, while the typed text and
// Counted stay.
TEST_F(UCpastTest, EachShowReturnsToOpenAndKeepsTheTypedText) {
    Answer(QStringLiteral("goed"));
    item->setCounted(true);
    window.hide();
    window.show();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("goed"));
    EXPECT_TRUE(item->Counted());
}

// A page of a screen is a container hidden and shown again: the items on it keep their answers.
TEST_F(UCpastTest, TurningItsPageAwayAndBackKeepsTheAnswer) {
    QWidget page(&window);
    page.show();
    item->setParent(&page);
    item->show();
    Answer(QStringLiteral("goed"));
    const ItemState answered = item->State();
    ASSERT_NE(answered, ItemState::Open);
    // Hiding the parent page, unlike hiding the window itself, leaves the judged state and its
    // picture as they were.
    page.hide();
    page.show();
    EXPECT_EQ(item->State(), answered);
    EXPECT_EQ(Cell()->Picture(), answered);
    // The page is a local widget whose destructor deletes its children, so the item is put back
    // under window before the page goes.
    item->setParent(&window);
}

// Activated is raised each time the box gains focus, whether by SetFocus or by a mouse click after
// the focus was moved away.
TEST_F(UCpastTest, TheBoxGettingTheFocusRaisesActivated) {
    QLineEdit before(&window);
    before.show();
    before.setFocus();
    QSignalSpy activated(item, &UCpast::Activated);
    item->SetFocus();
    EXPECT_EQ(activated.count(), 1);
    before.setFocus();
    QTest::mouseClick(item->TextBox(), Qt::LeftButton);
    EXPECT_EQ(activated.count(), 2);
}

// A negative number is kept as set. A long word with markup does not make the item grow: the frame
// line at 146 stays grey, and nothing is drawn in the three columns left of the label.
TEST_F(UCpastTest, NumbersAndTextsShowAsTheyAre) {
    EXPECT_EQ(item->Number(), 3);
    item->setNumber(-3);
    EXPECT_EQ(item->Number(), -3);
    item->setPresent(QStringLiteral("<b>go</b> & come, a very long given word that the label cuts off"));
    EXPECT_EQ(item->size(), QSize(292, 24)) << "the item does not grow";
    const QImage picture = Picture(item);
    EXPECT_EQ(picture.pixelColor(146, 12), Bgr(Palette::Grey)) << "the text stays inside its label";
    EXPECT_FALSE(ShowsText(picture, QRect(30, 1, 3, 22))) << "left of the label";
}

// Each row sets the box text directly and checks the one Success value. A null solution matches a
// null answer, and a typographic apostrophe matches a straight one. Tabs, markup and ampersands
// compare as typed, and a 6000-character list matches itself. RowName labels the row in the trace.
TEST_F(UCpastTest, AwkwardAnswersAndSolutionsNeitherCrashNorMatchByAccident) {
    struct Case {
        QString solution;
        QString typed;
        int success;
    };
    const Case cases[] = {
        {QString(), QString(), 1},
        {QString(), QStringLiteral("x"), 0},
        {QStringLiteral("isn't"), QStringLiteral("isn\u2019t"), 1},
        {QStringLiteral("a\tb"), QStringLiteral("a\tb"), 1},
        {QStringLiteral("<b>went</b>"), QStringLiteral("<b>went</b>"), 1},
        {QStringLiteral("went & gone"), QStringLiteral("went & gone"), 1},
        {QStringLiteral("go ").repeated(2000), QStringLiteral("go ").repeated(2000), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        item->Clean();
        item->setSolution(c.solution);
        item->TextBox()->setText(c.typed);
        QSignalSpy solved(item, &UCpast::Solved);
        Enter();
        ASSERT_EQ(solved.count(), 1);
        EXPECT_EQ(solved.at(0).at(0).toInt(), c.success) << c.typed.left(20).toStdString();
    }
    // A status click with a null solution leaves the box empty.
    item->Clean();
    item->setSolution(QString());
    ClickStatus();
    EXPECT_EQ(item->TextBox()->text(), QString()) << "a Null solution reveals as nothing";
}
