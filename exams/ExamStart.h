#pragma once

#include <QtGlobal>

#include "exams/mdlExams.h"

class ExerciseScreen;

// Starting a paper of an exam.
// mdlExams keeps the name its callers know.
namespace mdlExams {

// The result a paper of exam ExamNr adds to for run's account in run's learners' file: its latest row of
// that exam while that row has no points of this paper yet (the unscored papers never have), else a new
// result.
ExamResult ResultToContinue(const PaperRun& run, qint32 ExamNr, qint32 PaperNr);

// Starts paper PaperNr of exam ExamNr in the running paper gPaperRun, whose end (PaperEnd.h) takes it from
// there; the menus list it under the keys ExamMenuKey and PaperMenuKey: the run's exam mode from now for the
// paper's length, a new paper, its result from ResultToContinue, and part 1 on its screen, switched to from
// From. When part 1 cannot be shown, everything is as it was before (the main
// screen in front if the switch got under way) and the failure goes to the caller, unless the screen switch has
// reported it already. A process that ends through exit() while the paper runs stores it on the way out.
void StartPaper(qint32 ExamNr, qint32 PaperNr, qint32 ExamMenuKey, qint32 PaperMenuKey, ExerciseScreen& From);

} // namespace mdlExams
