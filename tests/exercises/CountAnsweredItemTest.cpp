/*
 * Checks mdlExercises::CountAnsweredItem and mdlExercises::FocusFirstQuestion against four
 * FakeItem objects whose flags the tests set directly. Each FakeItem writes its own index into one
 * optional shared with the fixture when it gets the focus, so a test reads that optional to see
 * where the focus went. The fixture keeps the items in a deque and hands the functions a vector of
 * AnswerItem pointers to them. Cases that switch on the global exam state depend on TearDown to
 * reset it afterwards.
 */
#include "controls/AnswerItemContract.h"
#include "controls/TolvaneMenu.h"
#include "exams/ExamState.h"
#include "exercises/mdlExercises.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include <QList>

namespace {

// An answer item that notes where the focus went.
class FakeItem : public AnswerItem {
public:
    // Every item holds a reference to the same optional, so the item focused last overwrites any
    // earlier index.
    FakeItem(int index, std::optional<int>& focused) : index_(index), focused_(focused) {}
    bool Counted() const override { return counted; }
    void setCounted(bool Counted) override { counted = Counted; }
    bool Shown() const override { return shown; }
    bool IsExample() const override { return example; }
    void SetFocus() override { focused_ = index_; }

    // Public so tests can mark an item as counted, hidden or a worked example without going
    // through the overrides.
    bool counted = false;
    bool shown = true;
    bool example = false;

private:
    int index_;
    std::optional<int>& focused_;
};

class CountAnsweredItemTest : public ::testing::Test {
protected:
    // A deque keeps references to existing elements valid across emplace_back, so the pointers
    // taken on earlier passes still point at live items.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            items.emplace_back(i, focused);
            pointers.push_back(&items.back());
        }
    }
    // Cases set gExamState.IsActive on the global state, so it is reset here to keep exam mode
    // from carrying into the next test.
    void TearDown() override { mdlExams::gExamState = ExamState{}; }

    void Report(int index, bool correct, bool moveOn) {
        mdlExercises::CountAnsweredItem(bar, pointers, index, correct, moveOn);
    }

    TolvaneMenu bar;
    std::optional<int> focused;
    std::deque<FakeItem> items;
    std::vector<AnswerItem*> pointers;
};

// Item 1 first reports wrong, which gives one mistake and marks it counted, so its later right
// answer adds nothing. Item 0 twice plus item 2 once leaves Ok at 2.
TEST_F(CountAnsweredItemTest, OnlyTheFirstResultOfAnItemCounts) {
    Report(1, false, false);
    Report(1, true, true);
    EXPECT_EQ(bar.Mistakes(), 1);
    EXPECT_EQ(bar.Ok(), 0);
    EXPECT_TRUE(items[1].counted);

    Report(0, true, true);
    Report(0, true, true);
    Report(2, true, true);
    EXPECT_EQ(bar.Ok(), 2);
    EXPECT_EQ(bar.Mistakes(), 1);
}

TEST_F(CountAnsweredItemTest, TheFocusMovesOnWhenAskedOrDuringAnExam) {
    const struct {
        int index;
        bool moveOn;
        bool exam;
        bool nextHidden;
        std::optional<int> focus;
        const char* what;
    } cases[] = {
        {0, true, false, false, 1, "asked to move on"},
        {0, false, false, false, 0, "asked to stay"},
        {0, false, true, false, 1, "always during an exam"},
        {3, true, false, false, 3, "the last item keeps the focus"},
        {3, false, true, false, 3, "also during an exam"},
        {1, true, false, true, 1, "a next item the learner cannot see leaves the focus on this one"},
        {1, false, true, true, 1, "also during an exam"},
    };
    for (const auto& c : cases) {
        // Clearing the focus, and showing every item again after each case, keeps the cases
        // independent of one another.
        focused.reset();
        mdlExams::gExamState.IsActive = c.exam;
        if (c.nextHidden) {
            items[c.index + 1].shown = false;
        }
        Report(c.index, true, c.moveOn);
        EXPECT_EQ(focused, c.focus) << c.what;
        for (FakeItem& item : items) {
            item.shown = true;
        }
    }
}

// The appended nullptr becomes index 4, so -1 (before the start), 4 (a null item) and 5 (past the
// end) each have to leave the counters and the focus untouched.
TEST_F(CountAnsweredItemTest, AnIndexOutsideTheItemsOrAMissingItemChangesNothing) {
    pointers.push_back(nullptr);
    for (const int index : {-1, 4, 5}) {
        Report(index, true, true);
    }
    EXPECT_EQ(bar.Ok(), 0);
    EXPECT_FALSE(focused.has_value());

    Report(3, true, true);
    EXPECT_EQ(bar.Ok(), 1) << "item 3 is no longer the last element";
    EXPECT_EQ(focused, 3) << "the missing next item takes no focus: it stays on this one";
}

TEST_F(CountAnsweredItemTest, AnyRangeOfItemPointersIsCountedWhereItsIndexPoints) {
    // A screen's own controls, not AnswerItem pointers, past a first element that is no item.
    QList<FakeItem*> controls;
    for (FakeItem& item : items) controls.append(&item);
    // The view skips items[0], so range index 0 means items[1], and index 2, the last one, means
    // items[3].
    const auto answerItems = std::views::drop(controls, 1);

    mdlExercises::CountAnsweredItem(bar, answerItems, 0, false, true);
    EXPECT_TRUE(items[1].counted);
    EXPECT_FALSE(items[0].counted);
    EXPECT_EQ(bar.Mistakes(), 1);
    EXPECT_EQ(focused, 2) << "the item after it in the range";

    focused.reset();
    mdlExercises::CountAnsweredItem(bar, answerItems, 2, true, true);
    EXPECT_TRUE(items[3].counted);
    EXPECT_EQ(focused, 3) << "the last of the range keeps the focus";
    mdlExercises::CountAnsweredItem(bar, answerItems, 3, true, true);
    EXPECT_EQ(bar.Ok(), 1) << "index 3 is past the end of the range";
}

TEST_F(CountAnsweredItemTest, TheFirstQuestionIsTheFirstItemInViewThatIsNoWorkedExample) {
    const struct {
        std::vector<int> hidden;
        std::vector<int> examples;
        std::optional<int> focus;
        const char* what;
    } cases[] = {
        {{}, {}, 0, "the first item"},
        {{}, {0}, 1, "past the example"},
        {{}, {0, 1}, 2, "past two examples"},
        {{0}, {1}, 2, "past an item out of view and an example"},
        {{0, 1, 2, 3}, {}, std::nullopt, "no item in view"},
        {{2, 3}, {0, 1}, std::nullopt, "nothing but examples in view"},
    };
    for (const auto& c : cases) {
        focused.reset();
        for (FakeItem& item : items) {
            item.shown = true;
            item.example = false;
        }
        // The index is converted to std::size_t before it is used to subscript the deque.
        for (const int i : c.hidden) items[std::size_t(i)].shown = false;
        for (const int i : c.examples) items[std::size_t(i)].example = true;
        mdlExercises::FocusFirstQuestion(pointers);
        EXPECT_EQ(focused, c.focus) << c.what;
    }
}

TEST_F(CountAnsweredItemTest, CountersStopAtTheirLargestValue) {
    constexpr short largest = std::numeric_limits<short>::max();
    // Both counters start at the largest short value, so one more right answer and one more wrong
    // answer would overflow them if they were not capped.
    bar.setOk(largest);
    bar.setMistakes(largest);
    Report(0, true, false);
    Report(1, false, false);
    EXPECT_EQ(bar.Ok(), largest);
    EXPECT_EQ(bar.Mistakes(), largest);
}

} // namespace
