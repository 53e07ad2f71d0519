/*
 * Exercises UcMultiCloze, a cloze gap whose four options sit in a white frame between a
 * Uc2LineHeaderSmall header's number cell and its status cell, through layout, clicks, the status
 * cell, the worked example, exam mode and the Answer property. The fixture builds the item in a
 * window and fills it in Show as the cloze screen would. Tests then drive it by clicking fixed
 * points on an option or on the status cell. A Solved handler records State and Answer at the
 * moment of emission, so the tests can check what has already changed when the signal arrives.
 * Helpers compare each option's Locked with DotShown and match the cell's image against an
 * ExpectedCell picture.
 */
#include "controls/UcMultiCloze.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/Uc2LineHeaderSmall.h"
#include "controls/UcRadioSmall.h"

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

class UcMultiClozeTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 60);
        item = new UcMultiCloze(&window);
        item->move(10, 10);
    }

    // Filled as the cloze screen fills a gap; exam mode is written before the first show.
    void Show(bool exam = false) {
        item->setIsInExamMode(exam);
        item->setNumber(4);
        // Solution "1" names option 1 ("in") as the right one, so every test treats a click on
        // option 1 as right and any other option as wrong.
        item->setSolution(QStringLiteral("1"));
        item->setSolution0(QStringLiteral("on"));
        item->setSolution1(QStringLiteral("in"));
        item->setSolution2(QStringLiteral("at"));
        item->setSolution3(QStringLiteral("by"));
        window.show();
        QApplication::setActiveWindow(&window);
        // The handler is connected once per Show and stays connected for the item's life, so each
        // Solved overwrites both recorded values with what the item reports during emission.
        QObject::connect(item, &UcMultiCloze::Solved, item, [this] {
            stateInHandler = item->State();
            answerInHandler = item->Answer();
        });
    }

    ItemStatusCell* Cell() const { return item->findChild<ItemStatusCell*>(); }
    void ClickOption(int index, bool onCaption = true) {
        // Both points are in option coordinates: (24, 9) falls on the caption and (8, 11) on the
        // ring. Tests use both to show that either part of an option acts the same.
        ClickAt(item->Option(index), onCaption ? QPoint(24, 9) : QPoint(8, 11));
    }
    // (13, 11) lies inside the 27x22 status cell, on its picture.
    void ClickStatus() { ClickAt(Cell(), QPoint(13, 11)); }

    // The options showing their dot; a cloze option shows Locked at once.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            // An EXPECT inside the helper makes every call to Shown also check that no option
            // shows a dot without being locked, or the reverse.
            EXPECT_EQ(item->Option(i)->Locked(), item->Option(i)->DotShown()) << "option " << i;
            if (item->Option(i)->DotShown()) shown.push_back(i);
        }
        return shown;
    }
    bool CellShows(ItemState state, bool white) const {
        // The 27x22 size matches the cell's own geometry. `white` is true for Right and Corrected
        // here and false for Wrong, which is the look the tests expect in each state.
        return SameImage(Picture(Cell()), ExpectedCell(QSize(27, 22), 0, state, white));
    }
    // Every option clicked on its caption and its ring; how many choicetest::Solved that raised.
    int ClickEveryOption() {
        // The spy is local, so the count covers only these eight clicks, a caption click and a
        // ring click per option. Tests on a locked item expect 0.
        QSignalSpy solved(item, &UcMultiCloze::Solved);
        for (int i = 0; i < 4; ++i) {
            ClickOption(i, true);
            ClickOption(i, false);
        }
        return int(solved.count());
    }

    QWidget window;
    UcMultiCloze* item = nullptr;
    ItemState stateInHandler = ItemState::Open;
    // -2 differs from every value Answer is expected to return (-1 when nothing is chosen, 0 to 3
    // otherwise), so a handler that never ran stays visible.
    int answerInHandler = -2;
};

} // namespace

TEST_F(UcMultiClozeTest, IsTheSmallHeaderWithFourOptionsInAWhiteFrameOverItsQuestionBox) {
    Show();
    // The resize asks for a height of 60, but the item keeps a height of 24.
    item->resize(632, 60);
    EXPECT_EQ(item->size(), QSize(632, 24));
    EXPECT_EQ(item->findChild<Uc2LineHeaderSmall*>()->geometry(), QRect(0, 0, 632, 24));
    QWidget* frame = item->Option(0)->parentWidget();
    EXPECT_EQ(frame->geometry(), QRect(33, 1, 569, 22));
    // Each option is 140 wide; the lefts leave gaps of 2, 2 and 3 pixels across the 569-wide
    // frame.
    const int lefts[] = {0, 142, 284, 427};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(item->Option(i)->geometry(), QRect(lefts[i], 0, 140, 22)) << "option " << i;
    }
    const QImage picture = Picture(item);
    // Grey at x 0, 29, 603 and 631 marks the vertical grid lines on both sides of the number cell
    // and of the status cell. The white points are the frame's corners.
    for (const int x : {0, 29, 603, 631}) EXPECT_EQ(picture.pixelColor(x, 12), Bgr(Palette::Grey)) << x;
    for (const QPoint p : {QPoint(30, 1), QPoint(174, 21), QPoint(601, 1), QPoint(602, 22)}) {
        EXPECT_EQ(picture.pixelColor(p), Bgr(Palette::White)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(itemtest::ShowsText(picture, QRect(1, 3, 28, 19))) << "the gap number";
    EXPECT_EQ(item->Number(), 4);
    EXPECT_EQ(PixelAt(Cell(), QPoint(1, 1)), Bgr(Palette::BlueGrey)) << "the \"?\"";

    // Setting one caption must leave the other solutions unchanged. The test also expects option
    // 2's width to drop below 140 after the change.
    item->setSolution2(QStringLiteral("across"));
    EXPECT_EQ(item->Solution2(), QStringLiteral("across"));
    EXPECT_EQ(item->Solution0(), QStringLiteral("on")) << "reading a caption changes no other";
    EXPECT_LT(item->Option(2)->width(), 140);
    EXPECT_EQ(item->Solution(), QStringLiteral("1"));

    // The factory builds the control from its type-name string. A freshly built item reports
    // Answer -1.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcMultiCloze")));
    auto* fresh = qobject_cast<UcMultiCloze*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Answer(), -1);
}

TEST_F(UcMultiClozeTest, ARightChoiceLocksEveryOption) {
    Show();
    QSignalSpy solved(item, &UcMultiCloze::Solved);
    ClickOption(1);
    // A right first choice raises Solved exactly once, and any later click on any option raises
    // nothing.
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{true, true}}));
    EXPECT_EQ(stateInHandler, ItemState::Right) << "the state changes before choicetest::Solved";
    EXPECT_TRUE(CellShows(ItemState::Right, true));
    EXPECT_EQ(ClickEveryOption(), 0);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(item->Answer(), 1);
}

TEST_F(UcMultiClozeTest, AWrongChoiceLeavesTheOptionsClickableAndTheRightOneThenCorrects) {
    Show();
    QSignalSpy solved(item, &UcMultiCloze::Solved);
    // A wrong choice made on the ring still locks and shows only that option, yet leaves the
    // others clickable. The cell shows Wrong with `white` false.
    ClickOption(3, false);
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}}));
    EXPECT_EQ(stateInHandler, ItemState::Wrong);
    EXPECT_TRUE(CellShows(ItemState::Wrong, false));
    EXPECT_EQ(Shown(), std::vector<int>{3});
    ClickOption(0);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    ClickOption(1);
    // Each choice raises its own Solved: two wrong ones, then the right one. A right choice after
    // a wrong one ends in Corrected rather than Right.
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{false, true}, {false, true}, {true, true}}));
    EXPECT_EQ(stateInHandler, ItemState::Corrected) << "Corrected shows before choicetest::Solved";
    EXPECT_EQ(answerInHandler, 1);
    EXPECT_TRUE(CellShows(ItemState::Corrected, true));
    EXPECT_EQ(ClickEveryOption(), 0);
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

TEST_F(UcMultiClozeTest, TheWorkedExampleAndTheQuestionMarkSelectTheRightOptionAndLock) {
    struct Case {
        const char* what;
        bool example; // else the status cell is clicked
        bool wrongFirst;
        ItemState state;
        choicetest::Solved raised;
    };
    const Case cases[] = {
        {"the worked example", true, false, ItemState::Right, {}},
        {"the worked example after a wrong choice", true, true, ItemState::Right, {}},
        {"the \"?\"", false, false, ItemState::Corrected, {{false, true}}},
        {"the Wrong picture", false, true, ItemState::Corrected, {{false, true}}},
    };
    Show();
    for (const Case& c : cases) {
        item->Clean();
        // The wrong click comes before the spy is made, so its Solved is not in c.raised; only the
        // example pick or the status click is counted.
        if (c.wrongFirst) ClickOption(2);
        QSignalSpy solved(item, &UcMultiCloze::Solved);
        if (c.example) {
            // Picking the example raises nothing and ends in Right. Clicking the status cell
            // raises one Solved and ends in Corrected. In every case option 1 is shown and locked.
            item->check(ChoiceItemModel::Pick::Example());
        } else {
            ClickStatus();
        }
        EXPECT_EQ(choicetest::Raised(solved), c.raised) << c.what;
        EXPECT_EQ(item->IsExample(), c.example) << c.what;
        EXPECT_EQ(item->State(), c.state) << c.what;
        EXPECT_TRUE(CellShows(c.state, true)) << c.what;
        EXPECT_EQ(Shown(), std::vector<int>{1}) << c.what;
        EXPECT_EQ(ClickEveryOption(), 0) << c.what;
        EXPECT_EQ(Shown(), std::vector<int>{1}) << c.what;
    }
    // Clean clears the shown option, the example flag and the state, and makes the options
    // clickable again.
    item->Clean();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(item->IsExample());
    EXPECT_EQ(item->State(), ItemState::Open);
    QSignalSpy solved(item, &UcMultiCloze::Solved);
    ClickOption(1);
    EXPECT_EQ(choicetest::Raised(solved), (choicetest::Solved{{true, true}}))
        << "Clean made the options clickable again";
}

TEST_F(UcMultiClozeTest, InExamModeEveryClickIsRaisedNothingShowsAndAnswerKeepsTheLastChoice) {
    Show(true);
    QSignalSpy solved(item, &UcMultiCloze::Solved);
    // Each pair is an option and whether that click is right; only option 1 is right. Even options
    // are clicked on the caption and odd ones on the ring.
    const std::pair<int, bool> clicks[] = {{2, false}, {1, true}, {1, true}, {0, false}, {3, false}};
    choicetest::Solved expected;
    for (const auto& [option, right] : clicks) {
        SCOPED_TRACE(testing::Message() << "option " << option);
        ClickOption(option, option % 2 == 0);
        expected.emplace_back(right, true);
        EXPECT_EQ(item->Answer(), option);
        EXPECT_EQ(Shown(), std::vector<int>{option});
        const QImage picture = Picture(item);
        // In exam mode no status cell is drawn: its area holds no BlueGrey and shows the white
        // question box instead. Every click raises Solved, and only the last choice is shown.
        EXPECT_FALSE(Shows(picture, QRect(603, 1, 29, 22), Bgr(Palette::BlueGrey))) << "after option " << option;
        EXPECT_EQ(picture.pixelColor(617, 11), Bgr(Palette::White)) << "the question box lies where the cell was";
    }
    EXPECT_EQ(choicetest::Raised(solved), expected);

    // Neither the status click nor the example pick raises Solved, and the option 3 click after
    // the example raises nothing either, so the count stays at the five clicks above.
    ClickStatus();
    item->check(ChoiceItemModel::Pick::Example());
    EXPECT_EQ(item->Answer(), 1) << "the example shows its right option";
    ClickOption(3);
    EXPECT_EQ(item->Answer(), 1) << "and takes no other";
    EXPECT_EQ(solved.count(), 5);
}

TEST_F(UcMultiClozeTest, WritingAnswerSelectsThatOptionAloneAndChecksNothing) {
    Show();
    QSignalSpy solved(item, &UcMultiCloze::Solved);
    EXPECT_EQ(item->Answer(), -1) << "a fresh item";
    // Writing Answer shows exactly that option, or none for -1, and never raises Solved or changes
    // the state or the cell.
    for (const int answer : {2, 0, 3, -1, 1}) {
        item->setAnswer(answer);
        EXPECT_EQ(item->Answer(), answer);
        EXPECT_EQ(Shown(), answer < 0 ? std::vector<int>{} : std::vector<int>{answer});
    }
    EXPECT_EQ(solved.count(), 0);
    EXPECT_EQ(item->State(), ItemState::Open);
    EXPECT_EQ(PixelAt(Cell(), QPoint(1, 1)), Bgr(Palette::BlueGrey));
    // 7 is beyond the four options, so nothing is selected and Answer reads -1.
    item->setAnswer(7);
    EXPECT_EQ(item->Answer(), -1) << "a value past the options selects none";
    item->setAnswer(2);
    item->setCounted(true);
    // Clean resets both the written answer and Counted.
    item->Clean();
    EXPECT_EQ(item->Answer(), -1);
    EXPECT_FALSE(item->Counted());
}
