#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "exams/mdlExams.h"

class QWidget;

// The end of a running paper: EndPaper and EndPaperAtExit, and the steps they take over the one PaperRun,
// score, store, tell and leave, each of which can be run and tested on its own.
// mdlExams keeps the name its callers know.
namespace mdlExams {

// Ends the running paper (gPaperRun), once: with askFirst the learner is asked "Do you want to close this paper?" and
// anything but Yes changes nothing; without, the learner is told the time is up. Then the answers of the
// screen that shows a part go to it, the paper is scored, exam mode ends, its points go into the run's
// result (papers 1, 3, 4), the exam's date is set when it is complete, and the row is saved. The learner is told
// the points part by part. When the row cannot be written, the learner is told what failed and what to do
// and may try again as often as they like; a result given up (the learner says No or closes the question)
// is told as not stored and kept for the next start to tell (ResultLost), or, where no note could keep it, as
// kept nowhere, with its points to write down; the run's result keeps what was stored before. Failures that
// are not the file's
// and answers of the screen that shows a part that cannot be taken go to the error report; the paper is then scored
// with what it holds. The main screen comes to the front. Does nothing when no paper runs or the paper is
// already being ended.
void EndPaper(bool askFirst);

// Whether the program's end may still show the learner a window: an end run from the event loop may (one a
// signal asks for, the error report's Exit, a session's end whose manager lets the program speak to the
// learner); one run by exit() as the display goes may not, and the standard error stream alone is left.
enum class EndWindow { MayShow, Gone };

// Ends the running paper as the clock would, without a word to the learner, because the program is being
// ended: answers of the screen that shows a part taken, the paper scored and stored, exam mode over, with a single
// try to store it. Failures go to the standard error stream, since no window can be answered any more, and a
// result that cannot be stored is kept for the next start to tell (ResultLost). Called while the paper's own
// end is under way (from a window that end opened), the result is given up. Where window is MayShow, every
// result of this run that no note could keep is told then in a message (UnstoredResults::ToldKeptNowhere), to
// be written down: nothing else keeps it, and the message that told it first may have been closed by this end.
void EndPaperAtExit(EndWindow window);

// Whether the result of a paper of this run could not be stored: then the program's end says so in its
// exit code, kResultNotStoredExitCode, the standard error stream has said which paper and why, and a note
// kept for the next start tells the learner which paper of which day and its points (UnstoredResults).
bool ResultLost();
inline constexpr int kResultNotStoredExitCode = 3;

// The steps, in the order the ends take them.

// How a failure on the way is made known: through the error report while the learner is there, on the
// standard error stream while the program is being ended.
using FailureReport = std::function<void(const QString& procedure, const QString& detail)>;
void ReportOnStandardError(const QString& procedure, const QString& detail);

// Score: the answers of the screen that shows a part go to that part of the paper; when they cannot be
// taken, that is reported and the paper is scored with what it holds. The paper is scored, its points go
// into run.result (papers 1, 3, 4) and the exam is dated when it is complete. Gives the text of the points
// as the learner is told them, or nothing when the paper could not be scored (reported; run.result is left
// as it was).
std::optional<QString> ScorePaper(PaperRun& run, const FailureReport& report);

// Whether to try again to store a result that could not be stored, given what failed and the points.
using TryAgain = std::function<bool(const QString& trouble, const QString& points)>;
// The learner decides, asked over the window front: Yes tries again; No, Escape and the close mark give the
// result up.
bool AskToTryAgain(QWidget* front, const QString& trouble, const QString& points);

// How a paper's end went, as the learner is told it: stored, nothing to store (a paper that is not scored),
// not scored for a failure, or given up and kept for the next start, kept in a note whose folder could not be
// synced, or kept nowhere.
enum class PaperEnding { Stored, NothingStored, NotScored, Lost, LostNotSynced, LostKeptNowhere };

// Store: writes run.result to the learners' file through run.connection for run.account, each try waiting
// run.storeWaitMs for another program's hold, and tries again as long as tryAgain says so. A failure that is not one of
// the file itself (a fault of the program) goes to report as well. A result given up (GiveUp), here or already by the
// program's end, is not tried again and puts run.result back to stored, the result as it was stored before this paper
// was scored. Gives Stored, or how the result given up was kept: Lost, LostNotSynced or LostKeptNowhere.
PaperEnding StoreResult(PaperRun& run, const ExamResult& stored, const QString& points, const FailureReport& report,
                        const TryAgain& tryAgain);

// The result of run's paper is given up, with the points run.result holds of it: run.resultLost is
// set for the program's exit code, the standard error stream says which paper and why at once, and a note
// is kept for the next start (UnstoredResults), since a program being ended may have no window left to tell
// it in and a desktop session throws away the rest. run.givenUp says whether a note keeps it; one that no
// note could keep joins run.keptNowhere with why each folder refused it (run.refused), and the standard error
// stream says that too, with its points and why, as it says of a note whose folder could not be synced. A result
// already given up is not given up again.
void GiveUp(PaperRun& run, const QString& why);

// Tell: what the learner is told of a paper's end, with the text of its points (empty when not scored), and for
// LostKeptNowhere, why each folder refused a note of it (UnstoredResults::Keep).
QString ToldOfEnd(PaperEnding ending, const QString& points, const QList<UnstoredResults::Refusal>& refused);

// Leave: the main screen comes in place of run's front window. The screen's bar would go on raising
// EndExam; the main screen has no exam clock.
void LeavePaper(const PaperRun& run);

} // namespace mdlExams
