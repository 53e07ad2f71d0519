#pragma once

#include <QtGlobal>

#include <optional>

// Whether an exam paper is running, since when and for how long.
struct ExamState {
    bool IsActive = false;
    // When the running paper started: the steady clock's reading in milliseconds (platform::CurrentClock()
    // .MonotonicMs()), which a change of the system time does not move. Empty before any paper has run.
    std::optional<qint64> StartTime;
    // The paper's length in seconds.
    qint32 TimeLimit = 0;
    // Key of the running exam among the entries of the exam menu "3".
    qint32 ExamMenuKey = 0;
    // Key of the running paper among the entries of menu "3:1".
    qint32 PaperMenuKey = 0;
};

// mdlExams keeps the name its callers know; the rest of it, the exam model, is in exams/. The record is here
// because the navigation, below exams/, reads it.
namespace mdlExams {

// The one exam-mode record of the process; all fields zero at start. Ending a paper clears only IsActive.
extern ExamState gExamState;

// A copy of gExamState.
ExamState GetExamState();

} // namespace mdlExams
