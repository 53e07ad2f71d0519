#pragma once

#include "navigation/MenuExamMode.h"

// Whether an exam paper is running, since when and for how long: the record the navigation reads of it
// (navigation/MenuExamMode.h), held here by the exam model.
using ExamState = mdlMenu::ExamMode;

// mdlExams keeps the name its callers know; the rest of it, the exam model, is in this folder.
namespace mdlExams {

// The one exam-mode record of the process; all fields zero at start. Ending a paper clears only IsActive.
extern ExamState gExamState;

// A copy of gExamState.
ExamState GetExamState();

} // namespace mdlExams
