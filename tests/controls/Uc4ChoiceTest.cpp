/*
 * Drives a four-option choice item through real mouse clicks in a shown window and checks what it
 * draws, which options end up selected and what its Solved signal carries. The fixture fills the
 * item with a question, four captions and solution index 2. A handler on Solved records the state,
 * the status cell's picture and the selection at the moment the signal fires, so each test can
 * prove those change before the signal. Clicks go through ClickOption and ClickStatus at fixed
 * points, Clean resets the item between loop rounds, and Shown both reads the dots and checks that
 * they agree with Locked.
 */
#include "controls/Uc4Choice.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/Uc2LineHeader.h"
#include "controls/UcRadioButton.h"

#include "AnswerItemTestSupport.h"
#include "ChoiceItemTestSupport.h"
#include "ControlTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using choicetest::ClickAt;
using itemtest::ExpectedCell;
using itemtest::SameImage;

namespace {

// Where a click lands on an option: its caption, or its ring (anywhere else on it).
enum class On { Caption, Ring };

// Holds the window and the item for each test; the item is parented to the window, so it is never
// deleted by hand. The three InHandler fields keep their Open or empty defaults unless Solved
// fires.
class Uc4ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 100);
        item = new Uc4Choice(&window);
        item->move(10, 10);
        item->setNumber(5);
        item->setQuestion(QStringLiteral("She ___ to school every day."));
        item->setSolution(QStringLiteral("2"));
        item->setSolution0(QStringLiteral("go"));
        item->setSolution1(QStringLiteral("going"));
        item->setSolution2(QStringLiteral("goes"));
        item->setSolution3(QStringLiteral("gone"));
        window.show();
        // The window is made active so that focus requests on the item, as in the SetFocus test,
        // can take effect, since Qt gives keyboard focus only inside the active window.
        QApplication::setActiveWindow(&window);
        // What the item shows and which options are selected while the screen's handler runs.
        QObject::connect(item, &Uc4Choice::Solved, item, [this] {
            stateInHandler = item->State();
            pictureInHandler = Cell()->Picture();
            selectedInHandler = Selected();
        });
    }

    // Finds the status cell by type among the item's descendants and takes the first match.
    ItemStatusCell* Cell() const { return item->findChild<ItemStatusCell*>(); }

    void ClickOption(int index, On on = On::Caption) {
        // Points are in the option's own coordinates: x 26 lands on the caption and x 8 on the
        // ring, both at mid height 11.
        ClickAt(item->Option(index), on == On::Caption ? QPoint(26, 11) : QPoint(8, 11));
    }
    // Clicks near the middle of the status cell, which reveals the solution while the item is
    // still unsolved.
    void ClickStatus() { ClickAt(Cell(), QPoint(13, 11)); }

    // The selected options (Locked); the options show their dots only when they repaint after the click.
    std::vector<int> Selected() const {
        std::vector<int> selected;
        for (int i = 0; i < 4; ++i) {
            if (item->Option(i)->Locked()) selected.push_back(i);
        }
        return selected;
    }
    // The options that show their dot, when they are settled: as Locked says.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            // A mismatch fails the running test here, so every call also checks that the dots have
            // repainted to match the selection.
            EXPECT_EQ(item->Option(i)->Locked(), item->Option(i)->DotShown()) << "option " << i;
            if (item->Option(i)->DotShown()) shown.push_back(i);
        }
        return shown;
    }

    bool CellShows(ItemState state, bool white) const {
        // Compares the cell's rendering with a reference picture of a 27 by 38 cell. The white
        // flag picks the white background seen for Right and Corrected over the blue-grey one seen
        // for Open and Wrong.
        return SameImage(Picture(Cell()), ExpectedCell(QSize(27, 38), 0, state, white));
    }

    QWidget window;
    Uc4Choice* item = nullptr;
    ItemState stateInHandler = ItemState::Open;
    ItemState pictureInHandler = ItemState::Open;
    std::vector<int> selectedInHandler;
};

} // namespace

TEST_F(Uc4ChoiceTest, IsTheLargeHeaderOverOneRowOfFourOptionsOnLightGrey) {
    item->resize(300, 300);
    // The requested 300 by 300 is ignored: the item keeps 643 by 70, with the header in the top 40
    // rows and the options at y 44, 24 pixels high.
    EXPECT_EQ(item->size(), QSize(643, 70));
    EXPECT_EQ(item->findChild<Uc2LineHeader*>()->geometry(), QRect(0, 0, 643, 40));
    // Option lefts step by 154, 153 and 154 pixels, and each option is 152 wide.
    const int lefts[] = {28, 182, 335, 489};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(item->Option(i)->geometry(), QRect(lefts[i], 44, 152, 24)) << "option " << i;
    }
    const QImage picture = Picture(item);
    // Samples the left margin, the bottom-right corner, the gap between header and options, and a
    // point inside the option row; all must be light grey.
    for (const QPoint p : {QPoint(2, 45), QPoint(642, 69), QPoint(100, 41), QPoint(300, 68)}) {
        EXPECT_EQ(picture.pixelColor(p), Bgr(Palette::LightGrey)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(itemtest::ShowsText(picture, QRect(32, 3, 582, 16))) << "the question";

    // Writing a shorter caption after setup narrows option 1 to fit it but leaves its x at 182.
    // The getters that follow check that the write touched only Solution1.
    item->setSolution1(QStringLiteral("went"));
    EXPECT_LT(item->Option(1)->width(), 152) << "a caption written later sizes its option";
    EXPECT_EQ(item->Option(1)->x(), 182) << "and keeps its place";
    EXPECT_EQ(item->Solution1(), QStringLiteral("went"));
    EXPECT_EQ(item->Solution0(), QStringLiteral("go")) << "reading a caption changes no other";
    EXPECT_EQ(item->Solution2(), QStringLiteral("goes"));
    EXPECT_EQ(item->Solution3(), QStringLiteral("gone"));
    EXPECT_EQ(item->Number(), 5);
    EXPECT_EQ(item->Question(), QStringLiteral("She ___ to school every day."));
    EXPECT_EQ(item->Solution(), QStringLiteral("2"));

    // The factory builds a fresh item from its registered name. It has no parent, so the
    // unique_ptr owns and deletes it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.Uc4Choice")));
    auto* fresh = qobject_cast<Uc4Choice*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Number(), 0) << "no number yet";
    EXPECT_EQ(fresh->State(), ItemState::Open);
}

TEST_F(Uc4ChoiceTest, ARightFirstClickIsRightAndLaterClicksAreUndoneQuietly) {
    // Runs once per click place; Clean at the top of each round makes the second round a first try
    // again.
    for (const On on : {On::Caption, On::Ring}) {
        item->Clean();
        QSignalSpy solved(item, &Uc4Choice::Solved);
        ClickOption(2, on);
        // Each Solved entry is a pair. The first flag is true when the clicked option is the
        // solution, and the second is true on every raise these tests see.
        EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{true, true}}));
        EXPECT_EQ(stateInHandler, ItemState::Right) << "the state changes before choicetest::Solved";
        EXPECT_EQ(pictureInHandler, ItemState::Right);
        EXPECT_EQ(selectedInHandler, std::vector<int>{2});
        EXPECT_TRUE(CellShows(ItemState::Right, true)) << "on a white cell";

        // After a right answer, every later click on either spot of any option, the right one
        // included, is undone, so option 2 alone keeps its dot.
        for (const int other : {0, 1, 3, 2}) {
            ClickOption(other, On::Caption);
            ClickOption(other, On::Ring);
            EXPECT_EQ(Shown(), std::vector<int>{2}) << "after a click on option " << other;
        }
        // A status click after Right raises nothing and leaves the state as it is.
        ClickStatus();
        EXPECT_EQ(solved.count(), 1) << "nothing more is raised, the Right picture does not reveal";
        EXPECT_EQ(item->State(), ItemState::Right);
    }
}

TEST_F(Uc4ChoiceTest, AWrongClickShowsWrongAndKeepsTheOptionSelectedUntilAnotherTry) {
    QSignalSpy solved(item, &Uc4Choice::Solved);
    // Option 0 is wrong because the solution is index 2.
    ClickOption(0);
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}})) << "MoveOn also after a wrong answer";
    EXPECT_EQ(stateInHandler, ItemState::Wrong);
    EXPECT_EQ(pictureInHandler, ItemState::Wrong);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_TRUE(CellShows(ItemState::Wrong, false)) << "on a blue-grey cell";

    // A second wrong try moves the selection to option 3 and raises again with the same flags.
    ClickOption(3, On::Ring);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}, {false, true}}));
    // Choosing the right option after wrong tries gives Corrected rather than Right, while Solved
    // still reports its first flag true.
    ClickOption(2);
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}, {false, true}, {true, true}}));
    EXPECT_EQ(stateInHandler, ItemState::Corrected) << "the Corrected picture shows before choicetest::Solved";
    EXPECT_EQ(pictureInHandler, ItemState::Corrected);
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
    EXPECT_EQ(Shown(), std::vector<int>{2});
    // Once the item is corrected, further clicks are undone and raise nothing, so the count stays
    // at 3.
    ClickOption(1);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    EXPECT_EQ(solved.count(), 3);
}

TEST_F(Uc4ChoiceTest, TheQuestionMarkAndTheWrongPictureShowTheSolution) {
    struct Case {
        const char* what;
        std::vector<int> clicksBefore;
    };
    // The same checks run with no earlier click and after one wrong click on option 1, with Clean
    // resetting between them.
    for (const Case& c : {Case{"before any answer", {}}, Case{"after a wrong answer", {1}}}) {
        item->Clean();
        for (const int option : c.clicksBefore) ClickOption(option);
        QSignalSpy solved(item, &Uc4Choice::Solved);
        // The status click reveals the solution: the state becomes Corrected and only option 2 is
        // selected. Solved carries a false first flag because no option was picked.
        ClickStatus();
        EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}})) << c.what;
        EXPECT_EQ(stateInHandler, ItemState::Corrected) << c.what;
        EXPECT_EQ(pictureInHandler, ItemState::Corrected) << c.what;
        EXPECT_EQ(selectedInHandler, std::vector<int>{2}) << c.what << ": the right option alone";
        EXPECT_TRUE(CellShows(ItemState::Corrected, true)) << c.what;

        // Once the solution is shown, a second status click and clicks on a wrong option and then
        // the right one change nothing.
        ClickStatus();
        ClickOption(0);
        ClickOption(2);
        EXPECT_EQ(solved.count(), 1) << c.what << ": solved, nothing more checks";
        EXPECT_EQ(Shown(), std::vector<int>{2}) << c.what;
    }
}

TEST_F(Uc4ChoiceTest, TheWorkedExampleIsAnOrdinaryWrongIndex) {
    QSignalSpy solved(item, &Uc4Choice::Solved);
    // A worked-example pick goes through check like any wrong index: the state becomes Wrong and
    // Solved is raised once, yet no option gets a dot.
    item->check(ChoiceItemModel::Pick::Example());
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}}));
    EXPECT_EQ(item->State(), ItemState::Wrong);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Uc4ChoiceTest, CleanLetsTheItemBeAnsweredAgainFromTheStart) {
    // Clicking 1 and then 2 leaves the item Corrected before Clean.
    ClickOption(1);
    ClickOption(2);
    item->setCounted(true);
    item->setReference(QStringLiteral("R12"));
    // Clean resets State and Counted and clears the dots, but keeps Reference and Solution.
    item->Clean();
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_FALSE(item->Counted());
    EXPECT_EQ(item->Reference(), QStringLiteral("R12"));
    EXPECT_EQ(item->Solution(), QStringLiteral("2"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(PixelAt(Cell(), QPoint(1, 1)), Bgr(Palette::BlueGrey)) << "the \"?\" again";

    QSignalSpy solved(item, &Uc4Choice::Solved);
    // With the item reset, a right first click counts as a first-try Right again.
    ClickOption(2);
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{true, true}}));
    EXPECT_EQ(item->State(), ItemState::Right) << "the first-try Right again";
}

TEST_F(Uc4ChoiceTest, TurningThePageAwayAndBackKeepsTheAnswerAndItsLock) {
    // The item is moved onto a page widget, so hiding and showing the page mimics turning away and
    // back.
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 700, 100);
    item->setParent(page);
    page->show();
    item->show();
    ClickOption(0);
    ClickOption(2);
    // The spy starts only after the answer, so it counts just the raises caused by the page change
    // and the later clicks; none are expected.
    QSignalSpy solved(item, &Uc4Choice::Solved);
    page->hide();
    page->show();
    EXPECT_EQ(item->State(), ItemState::Corrected);
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
    ClickOption(0);
    ClickOption(3, On::Ring);
    ClickStatus();
    EXPECT_EQ(solved.count(), 0);
    EXPECT_EQ(Shown(), std::vector<int>{2});
}

TEST_F(Uc4ChoiceTest, SetFocusLeavesTheFocusWhereItIsWhileTheItemIsOutOfView) {
    auto* elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    elsewhere->show();
    elsewhere->setFocus();
    ASSERT_TRUE(elsewhere->hasFocus());
    // While the item is hidden, SetFocus must not take the focus from the other widget; once the
    // item is shown, it must take it.
    item->hide();
    item->SetFocus();
    EXPECT_TRUE(elsewhere->hasFocus());
    item->show();
    item->SetFocus();
    EXPECT_TRUE(item->hasFocus());
}
