#pragma once

#include <QDateTime>
#include <QtGlobal>

// Whether an exam paper is running, since when and for how long.
struct ExamState {
    bool IsActive = false;
    // When the running paper started, date and time, so that a paper running past midnight ends on time.
    // Null before any paper has run.
    QDateTime StartTime;
    // The paper's length in seconds.
    qint32 TimeLimit = 0;
    // Key of the running exam among the entries of the exam menu "3".
    qint32 ExamMenuKey = 0;
    // Key of the running paper among the entries of menu "3:1".
    qint32 PaperMenuKey = 0;
};

namespace mdlExams {

// The one exam-mode record of the process; all fields zero at start. Ending a paper clears only IsActive.
extern ExamState gExamState;

// A copy of gExamState.
ExamState GetExamState();

} // namespace mdlExams
