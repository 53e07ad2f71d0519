#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "app/ExamState.h"
#include "exams/clsPaper.h"

// The stored result of one exam: one row of the learners' ExamResults. Papers 1, 3 and 4 are scored; a
// paper's points are empty until it has been scored (0 points is a result). Papers 2 and 5 have only
// their done flags, which nothing sets.
namespace platform {
class Recordset;
}

struct ExamResult {
    qint32 ID = 0; // 0 until the row exists
    qint32 ExamNr = 0;
    QDateTime ExamDate; // null until the exam is complete
    std::optional<qint32> Paper1Result;
    bool IsPaper2Done = false;
    std::optional<qint32> Paper3Result;
    std::optional<qint32> Paper4Result;
    bool IsPaper5Done = false;
};

// The running exam paper and the end of it. gExamState (the exam-mode record) is declared with the core.
namespace mdlExams {

// The paper being answered; empty before the first paper. It stays after its end until the next start.
extern std::unique_ptr<clsPaper> gCurrentPaper;
// The result of the exam the running or last paper belongs to.
extern ExamResult gExamResult;

// Ends the running paper, once: with askFirst the learner is asked "Do you want to close this paper?" and
// anything but Yes changes nothing; without, the learner is told the time is up. Then the answers of the
// screen that shows a part go to it, the paper is scored, exam mode ends, its points go into gExamResult
// (papers 1, 3, 4), the exam's date is set when it is complete, and the row is saved. The learner is told
// the points part by part. When the row cannot be written, the learner is told what failed and what to do
// and may try again as often as they like; a result given up (the learner says No or closes the question)
// is told as not stored, kept for the next start to tell (ResultLost), and gExamResult keeps what was stored
// before. Failures that are not the file's
// and answers of the screen that shows a part that cannot be taken go to the error report; the paper is then scored
// with what it holds. The main screen comes to the front. Does nothing when no paper runs or the paper is
// already being ended.
void EndPaper(bool askFirst);

// Ends the running paper as the clock would, without a word to the learner, because the program is being
// ended: answers of the screen that shows a part taken, the paper scored and stored, exam mode over, with a single
// try to store it. Failures go to the standard error stream, since no window can be answered any more, and a
// result that cannot be stored is kept for the next start to tell (ResultLost). Called while the paper's own
// end is under way (from a window that end opened), the result is given up.
// Does nothing when no paper runs.
void EndPaperAtExit();

// Whether the result of a paper of this run could not be stored: then the program's end says so in its
// exit code, kResultNotStoredExitCode, the standard error stream has said which paper and why, and a note
// kept for the next start tells the learner which paper of which day and its points (UnstoredResults).
bool ResultLost();
inline constexpr int kResultNotStoredExitCode = 3;

// How long, in milliseconds, one try to store a result waits for another program to let go of the
// learners' file (tests shorten it); returns the wait it replaces.
int SetStoreWait(int ms);

// Writes result to its row of the learners' file for the current account (with the learner's full name),
// adding the row (and setting result.ID) when ID names none. A failed write raises AppError.
void SaveExamResult(ExamResult& result);

// A number of points as the learner is told it: "1 point", "7 points".
QString PointsText(qint32 points);

// The paper's length in seconds; 0 for a number outside 1 to 5.
qint32 PaperLength(qint32 PaperNr);
// Papers 1, 3 and 4 are scored; 2, 5 and any other number are not.
bool IsPaperScored(qint32 paperNr);
// The numbers of the scored papers, in order.
QList<qint32> ScoredPapers();
// The points of a scored paper once it has been scored; empty before and for a paper that is not scored.
std::optional<qint32> PaperPoints(const ExamResult& result, qint32 paperNr);
// A scored paper is done once it has points; papers 2 and 5 always are; any other number never is.
bool IsPaperDone(const ExamResult& result, qint32 paperNr);
// Every paper of the exam is done (so papers 1, 3 and 4 have points).
bool IsExamComplete(const ExamResult& result);

// The result in the current row of a read of ExamResults (every column of the table selected).
ExamResult ExamResultOfRow(const platform::Recordset& Row);
// The rows of the account Account (a user name), oldest first.
QList<ExamResult> ReadExamResults(const QString& Account);

} // namespace mdlExams
