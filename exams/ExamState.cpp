#include "exams/ExamState.h"

namespace mdlExams {

ExamState gExamState;

ExamState GetExamState() { return gExamState; }

namespace {

// The navigation reads exam mode from this record. Every program with the exam model names it so before
// main, since a test, too, may run a paper without the program's start.
[[maybe_unused]] const bool kExamModeReaderSet = (mdlMenu::SetExamModeReader(GetExamState), true);

} // namespace

} // namespace mdlExams
