/*
 * Holds the process's one exam-mode record and hands out copies.
 */
#include "app/ExamState.h"

namespace mdlExams {

ExamState gExamState;

ExamState GetExamState() { return gExamState; }

} // namespace mdlExams
