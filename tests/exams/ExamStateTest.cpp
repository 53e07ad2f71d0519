#include "exams/ExamState.h"

#include <gtest/gtest.h>

namespace {

TEST(ExamState, IsIdleAndZeroBeforeAnyPaperHasRun) {
    const ExamState state = mdlExams::GetExamState();
    EXPECT_FALSE(state.IsActive);
    EXPECT_FALSE(state.StartTime.has_value());
    EXPECT_EQ(state.TimeLimit, 0);
    EXPECT_EQ(state.ExamMenuKey, 0);
    EXPECT_EQ(state.PaperMenuKey, 0);
}

TEST(ExamState, GetExamStateHandsOutACopyOfTheRecord) {
    const ExamState before = mdlExams::gExamState;
    const qint64 start = 86'400'000;
    mdlExams::gExamState = ExamState{true, start, 5400, 7, 12};

    ExamState copy = mdlExams::GetExamState();
    EXPECT_TRUE(copy.IsActive);
    EXPECT_EQ(copy.StartTime, start);
    EXPECT_EQ(copy.TimeLimit, 5400);
    EXPECT_EQ(copy.ExamMenuKey, 7);
    EXPECT_EQ(copy.PaperMenuKey, 12);

    copy.IsActive = false;
    copy.TimeLimit = 1;
    EXPECT_TRUE(mdlExams::gExamState.IsActive) << "writing the copy leaves the record alone";
    EXPECT_EQ(mdlExams::gExamState.TimeLimit, 5400);
    mdlExams::gExamState = before;
}

} // namespace
