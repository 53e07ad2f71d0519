/*
 * Drives a UCDico row through the ItemTest fixture, which gives it number 5, a word, the solution
 * "go; walk" and reference "D5", then focuses it. Each case types answers, presses Enter or clicks
 * the status cell, then reads back State, the Solved pairs, the cell picture with its back colour,
 * and the box text. A right answer is not locked: the next check turns it Corrected, and a check
 * after that puts the solution back.
 */
#include "controls/UCDico.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using namespace itemtest;

namespace {

class UCDicoTest : public ItemTest<UCDico> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item->setNumber(5);
        item->setPresent(QStringLiteral("gehen (verb)"));
        item->setSolution(QStringLiteral("go; walk"));
        item->setReference(QStringLiteral("D5"));
        item->SetFocus();
    }

    // Compares the painted 28 by 22 status cell with the picture ExpectedCell draws for the state;
    // white picks the white back instead of blue-grey.
    bool CellShows(ItemState state, bool white) {
        return SameImage(Picture(Cell()), ExpectedCell(QSize(28, 22), 1, state, white));
    }
};

} // namespace

// Asked for 700 by 30, the row stays 633 by 24. The cell starts at x 604 and is 28 wide, so its
// leftmost column shows the back colour beside the pictures, which is the blue-grey pixel checked
// at 604.
TEST_F(UCDicoTest, IsAFixedRowOfThreeBoxesWithAStatusCellOneWiderThanItsPictures) {
    item->resize(700, 30);
    EXPECT_EQ(item->size(), QSize(633, 24));
    EXPECT_EQ(item->TextBox()->geometry(), QRect(319, 3, 282, 19));
    EXPECT_EQ(Cell()->geometry(), QRect(604, 1, 28, 22));
    const QImage picture = Picture(item);
    for (const int x : {0, 29, 316, 603, 632}) {
        EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << "frame line at " << x;
    }
    EXPECT_EQ(picture.pixelColor(604, 12), Bgr(Palette::BlueGrey)) << "the back's column left of the \"?\"";
    EXPECT_TRUE(ShowsText(picture, QRect(32, 3, 283, 19)));

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UCDico")));
    EXPECT_STREQ(made->metaObject()->className(), "UCDico");
}

// " WALK " counts as right despite the blanks and capitals. Both checks raise {true, true}. The
// third Enter writes the display text, where ";" becomes ",", and raises nothing, so the count
// stays 2.
TEST_F(UCDicoTest, ARightItemIsNotLockedAndTurnsCorrectedOnTheNextCheck) {
    QSignalSpy solved(item, &UCDico::Solved);
    Answer(QStringLiteral(" WALK "));
    EXPECT_EQ(item->State(), ItemState::Right);
    EXPECT_TRUE(CellShows(ItemState::Right, true)) << "white behind the Right picture";
    Enter();
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
    EXPECT_EQ(Raised(solved), (Solved{{true, true}, {true, true}}));
    Enter();
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("go, walk")) << "a check after Corrected puts the solution back";
    EXPECT_EQ(solved.count(), 2);
}

// The handler reads WhiteBack while Solved runs. It sees blue-grey for the wrong "run" and white
// for the later right "go", so the back is set before the signal.
TEST_F(UCDicoTest, WrongThenRightSelectsTheWrongAnswerAfterTheHandlerThenCorrects) {
    QSignalSpy solved(item, &UCDico::Solved);
    bool whiteInHandler = true;
    QObject::connect(item, &UCDico::Solved, item, [&] { whiteInHandler = Cell()->WhiteBack(); });
    Answer(QStringLiteral("run"));
    EXPECT_FALSE(whiteInHandler) << "blue-grey before Solved";
    EXPECT_EQ(item->TextBox()->selectedText(), QStringLiteral("run"));
    EXPECT_TRUE(CellShows(ItemState::Wrong, false));
    Answer(QStringLiteral("go"));
    EXPECT_TRUE(whiteInHandler);
    EXPECT_EQ(Raised(solved), (Solved{{false, false}, {true, true}}));
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
}

// With ShowAllSolution on, a right answer is replaced by the stored solution before Solved, with
// ";" kept as stored. The <u> and <U> markers capitalise the letter after them, giving "London;
// The city". A wrong answer stays as typed, while a status click shows the comma display text.
TEST_F(UCDicoTest, ShowAllSolutionReplacesARightAnswerByTheStoredSolutionWithCapitalsResolved) {
    item->setShowAllSolution(true);
    QString textInHandler;
    QObject::connect(item, &UCDico::Solved, item, [&] { textInHandler = item->TextBox()->text(); });
    Answer(QStringLiteral("walk"));
    EXPECT_EQ(textInHandler, QStringLiteral("go; walk")) << "separators as stored, before Solved";

    item->Clean();
    item->setSolution(QStringLiteral("<u>london; <U>the city"));
    Answer(QStringLiteral("london"));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("London; The city"));

    item->Clean();
    item->setSolution(QStringLiteral("go; walk"));
    Answer(QStringLiteral("run"));
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("run")) << "a wrong answer stays";
    ClickStatus();
    EXPECT_EQ(item->TextBox()->text(), QStringLiteral("go, walk")) << "a reveal shows the display text";
}

// After Corrected, each status click reveals again with {false, true}. A click at x 0 of the cell
// lands on the back column, not on a picture, and raises nothing.
TEST_F(UCDicoTest, ARevealWorksInEveryStateAndIsWhite) {
    QSignalSpy solved(item, &UCDico::Solved);
    Answer(QStringLiteral("go"));
    ClickStatus();
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
    ClickStatus();
    EXPECT_EQ(Raised(solved), (Solved{{true, true}, {false, true}, {false, true}}));
    QTest::mouseClick(Cell(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
    EXPECT_EQ(solved.count(), 3) << "the back's column beside the pictures takes no click";
}

TEST_F(UCDicoTest, AnEmptyAnswerIsWrongAndSelectsNothing) {
    QSignalSpy solved(item, &UCDico::Solved);
    Enter();
    EXPECT_EQ(Raised(solved), (Solved{{false, false}}));
    EXPECT_FALSE(item->TextBox()->hasSelectedText());
}

// Clean empties Present, Solution and Reference and clears Counted. It keeps Number and
// ShowAllSolution, and it resets the cell to the Open picture on blue-grey.
TEST_F(UCDicoTest, CleanEmptiesTheWordTheSolutionAndTheReferenceAndKeepsTheNumber) {
    item->setShowAllSolution(true);
    Answer(QStringLiteral("run"));
    item->setCounted(true);
    item->Clean();
    EXPECT_EQ(item->Present(), QString());
    EXPECT_EQ(item->Solution(), QString());
    EXPECT_EQ(item->Reference(), QString());
    EXPECT_EQ(item->TextBox()->text(), QString());
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Number(), 5);
    EXPECT_TRUE(item->ShowAllSolution());
    EXPECT_EQ(Cell()->Picture(), ItemState::Open);
    EXPECT_FALSE(Cell()->WhiteBack());
    const QImage picture = Picture(item);
    EXPECT_FALSE(ShowsText(picture, QRect(30, 1, 286, 22))) << "the word is gone";
    EXPECT_TRUE(ShowsText(picture, QRect(1, 3, 28, 19))) << "the number stays";
}

// The judge given to setFurtherAnswers is asked only after the solution refuses the typed word, so
// "walk" does not reach it and asked ends with just "stroll" and "run". After a Clean with no new
// judge, "stroll" against "go" is wrong.
TEST_F(UCDicoTest, AFurtherAnswerIsRightWhenTheSolutionRefusesItAndCleanForgetsTheJudge) {
    QStringList asked;
    const struct {
        const char* typed;
        ItemState state;
    } cases[] = {{"walk", ItemState::Right}, {"stroll", ItemState::Right}, {"run", ItemState::Wrong}};
    for (const auto& c : cases) {
        item->Clean();
        item->setSolution(QStringLiteral("go; walk"));
        item->setFurtherAnswers([&asked](const QString& Typed) {
            asked << Typed;
            return Typed == QLatin1String("stroll");
        });
        Answer(QString::fromLatin1(c.typed));
        EXPECT_EQ(item->State(), c.state) << c.typed;
    }
    EXPECT_EQ(asked, (QStringList{"stroll", "run"})) << "the solution is compared first";
    item->Clean();
    item->setSolution(QStringLiteral("go"));
    Answer(QStringLiteral("stroll"));
    EXPECT_EQ(item->State(), ItemState::Wrong);
}

// Focus starts in another widget so the box really gains it; Activated then carries the reference
// "D5".
TEST_F(UCDicoTest, TheBoxGettingTheFocusRaisesActivatedWithTheReference) {
    QLineEdit before(&window);
    before.show();
    before.setFocus();
    QSignalSpy activated(item, &UCDico::Activated);
    item->SetFocus();
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("D5"));
}
