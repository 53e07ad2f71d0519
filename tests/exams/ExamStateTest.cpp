#include "exams/ExamState.h"

#include <gtest/gtest.h>

#include "navigation/MenuExamMode.h"

namespace {

TEST(ExamState, IsIdleAndZeroBeforeAnyPaperHasRun) {
    const ExamState state = mdlExams::GetExamState();
    EXPECT_FALSE(state.IsActive);
    EXPECT_FALSE(state.StartTime.has_value());
    EXPECT_EQ(state.TimeLimit, 0);
    EXPECT_EQ(state.ExamMenuKey, 0);
    EXPECT_EQ(state.PaperMenuKey, 0);
}

// The menus and the screen switch lie below the exam model: they see a running paper, its clock and its menu
// keys only through the record's reader, which the model names before any paper can start.
TEST(ExamState, TheNavigationReadsTheRunningPaperAndItsEnd) {
    const ExamState before = mdlExams::gExamState;
    const qint64 start = 86'400'000;
    mdlExams::gExamState = ExamState{true, start, 5400, 7, 12};

    const mdlMenu::ExamMode running = mdlMenu::CurrentExamMode();
    EXPECT_TRUE(running.IsActive);
    EXPECT_EQ(running.StartTime, start);
    EXPECT_EQ(running.TimeLimit, 5400);
    EXPECT_EQ(running.ExamMenuKey, 7);
    EXPECT_EQ(running.PaperMenuKey, 12);

    // A paper's end clears only IsActive.
    mdlExams::gExamState.IsActive = false;
    EXPECT_FALSE(mdlMenu::CurrentExamMode().IsActive);
    mdlExams::gExamState = before;
}

} // namespace
