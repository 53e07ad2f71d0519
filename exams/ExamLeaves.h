#pragma once

// The leaves of the "Exam" menu and of "exam results" in the first menu.
//
// "Exam": a part of a paper starts that paper when none runs (after the learner agrees; a paper always
// begins with part 1) and, while it runs, opens that part with the answers given so far; "close this
// paper" ends the running paper after asking. "exam results": the learner's stored results, all of them
// or the latest, in a read-only list.
// mdlExams keeps the name its callers know.
namespace mdlExams {

// Makes the menus run these leaves (start-up calls it once).
void RegisterExamLeaves();

} // namespace mdlExams
