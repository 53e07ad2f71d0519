/*
 * Keeps the program's one exam state; GetExamState hands out a copy of it.
 */
#include "exercises/mdlExams.h"

namespace mdlExams {

ExamState gExamState;

ExamState GetExamState() { return gExamState; }

} // namespace mdlExams
