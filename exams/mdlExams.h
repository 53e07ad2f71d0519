#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "exams/ExamState.h"
#include "exams/PaperReview.h"
#include "exams/UnstoredResults.h"
#include "exams/clsPaper.h"

class QWidget;
namespace platform {
class Database;
class Recordset;
} // namespace platform

// The stored result of one exam: one row of the learners' ExamResults. Papers 1, 3 and 4 are scored; a
// paper's points are empty until it has been scored (0 points is a result). Papers 2 and 5 have only
// their done flags, which nothing sets.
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

// The running exam paper, its results and their rules; its end is PaperEnd.h.
// mdlExams keeps the name its callers know.
namespace mdlExams {

// The program's connection to the learners' file, opened when it is not open. A failure raises AppError.
platform::Database& LearnersConnection();

// The running paper and what its end keeps: one object, which the steps of its end share (PaperEnd.h).
struct PaperRun {
    // The paper being answered; empty before the first paper. It stays after its end until the next start.
    std::unique_ptr<clsPaper> paper;
    // The result of the exam the running or last paper belongs to.
    ExamResult result;
    // The review of the paper being ended, made as it is scored and stored with its points: each scored
    // question with the learner's answer and the right one.
    QList<PaperReview::Line> review;
    // The paper is being ended: the learner is asked or told, or it is being scored.
    bool ending = false;
    // The paper is being scored and stored.
    bool scoring = false;
    // Whether the result of the paper being ended was given up, and whether a note keeps it for the next
    // start, one whose folder could not be synced, or none. Given up by the program's end from a window that end
    // opened, the end stops at its next step, and the result is not given up twice.
    enum class GivenUp { No, KeptForTheNextStart, KeptNotSynced, KeptNowhere };
    GivenUp givenUp = GivenUp::No;
    // For KeptNowhere: why each folder refused a note of it.
    QList<UnstoredResults::Refusal> refused;
    // The result of a paper of this run could not be stored.
    bool resultLost = false;
    // The results given up in this run that no note could keep: the program's end tells them once more where
    // a window may still show them, since the end may have closed the message that told them first.
    QList<UnstoredResults::UnkeptResult> keptNowhere;
    // How long one try to store a result waits for another program to let go of the learners' file: short
    // enough that the window never looks dead, long enough to outlast another program's brief write (tests
    // shorten it).
    int storeWaitMs = 500;
    // What the steps from the start to the stored result work with besides the paper, the program's own
    // unless a run names its own: the open connection to the learners' file and that file's path (the notes
    // of results not stored are kept beside it), the user name of the account the result belongs to, the
    // exam mode the start turns on and the end off, and the window the learner is told and asked over.
    std::function<platform::Database&()> connection = LearnersConnection;
    std::function<QString()> learnersFile = LearnersFilePath;
    std::function<QString()> account = CurrentAccount;
    ExamState* examMode = &gExamState;
    std::function<QWidget*()> front = FrontWindow;

private:
    static QString LearnersFilePath();
    static QString CurrentAccount();
    static QWidget* FrontWindow();
};
extern PaperRun gPaperRun;

// Stores the points result holds of paper paperNr (none for a paper that is not scored) in the learners' file
// through db for the account named (with its full name): into result's row while that row is still the
// account's, of result's exam and without points of that paper, as the paper's start found it; else, the row
// gone or its points of that paper stored meanwhile by another run, into a new row of the exam, so that both
// results are kept. Nothing else of a row is written over: its other papers keep the points it holds. The row
// is dated (result's date, or now) once every scored paper has points. result becomes the row as stored. A
// failed write raises AppError.
// The paper's answers, as its review keeps them (PaperReview::Stored; empty: none), are written with its
// points in the same statement. Only a scored paper has a result to store: another raises AppError.
void SaveExamResult(platform::Database& db, const QString& account, ExamResult& result, qint32 paperNr,
                    const QString& answers);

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
// Gives a scored paper its points; a paper that is not scored keeps none.
void SetPaperPoints(ExamResult& result, qint32 paperNr, qint32 points);
// A scored paper is done once it has points; papers 2 and 5 always are; any other number never is.
bool IsPaperDone(const ExamResult& result, qint32 paperNr);
// Every paper of the exam is done (so papers 1, 3 and 4 have points).
bool IsExamComplete(const ExamResult& result);

// The result in the current row of a read of ExamResults (the columns of a result's points and date).
ExamResult ExamResultOfRow(const platform::Recordset& Row);
// The rows of the account Account (a user name) in the learners' file open on db, oldest first.
QList<ExamResult> ReadExamResults(platform::Database& db, const QString& Account);
// The account's newest row of exam ExamNr, if it has one.
std::optional<ExamResult> LatestExamResult(platform::Database& db, const QString& Account, qint32 ExamNr);

} // namespace mdlExams
