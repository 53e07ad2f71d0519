#include "exams/mdlExams.h"

#include <QStringList>

#include <cstdio>
#include <exception>
#include <iterator>
#include <utility>

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "exams/UnstoredResults.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Clock.h"

namespace mdlExams {

std::unique_ptr<clsPaper> gCurrentPaper;
ExamResult gExamResult;

namespace {

// The papers of an exam, 1 to 5.
struct ExamPaperRule {
    // The field of a result that takes the paper's points; a paper without one is not scored and counts
    // as done. The exam is complete when every paper is done.
    std::optional<qint32> ExamResult::*points;
    qint32 minutes;
};

constexpr ExamPaperRule kPaperRules[] = {
    {&ExamResult::Paper1Result, 75}, {nullptr, 90}, {&ExamResult::Paper3Result, 75},
    {&ExamResult::Paper4Result, 40}, {nullptr, 15},
};
constexpr qint32 kPapersInExam = qint32(std::size(kPaperRules));

bool IsPaperOfExam(qint32 paperNr) { return paperNr >= 1 && paperNr <= kPapersInExam; }

std::optional<qint32> ExamResult::*PointsField(qint32 paperNr) {
    return IsPaperOfExam(paperNr) ? kPaperRules[paperNr - 1].points : nullptr;
}

const QString kEndPaperProcedure = QStringLiteral("Tolvane.mdlExams.EndPaper");

// A paper is being ended: the learner is asked or told, or it is being scored.
bool gEnding = false;
// The paper is being scored and stored.
bool gScoring = false;
// The result of a paper of this run could not be stored.
bool gResultLost = false;
// How long one try to store a result waits for another program to let go of the learners' file: short
// enough that the window never looks dead, long enough to outlast another program's brief write.
int gStoreWaitMs = 500;

// How a failure on the way is made known: through the error report while the learner is there, on the
// standard error stream while the program is being ended.
using FailureReport = void (*)(const QString& procedure, const QString& detail);
// Whether to try again to store a result that could not be stored, given what failed and the points.
using TryAgain = bool (*)(const QString& trouble, const QString& points);

void ReportOnStandardError(const QString& procedure, const QString& detail) {
    const QString report = mdlError::BuildErrorReport(procedure, detail, std::current_exception());
    std::fprintf(stderr, "%s\n", qPrintable(report));
}

platform::Database& LearnersConnection() {
    mdlGlobalConst::EnsureDBOpen();
    return *mdlGlobalConst::gDatabase;
}

// While it lives, the connection waits at most the given time for another program's hold on a file,
// instead of its usual wait.
class BriefWait {
public:
    BriefWait(platform::Database& db, int ms) : db_(db), usual_(WaitOf(db)) { SetWait(db, ms); }
    ~BriefWait() {
        mdlError::IgnoringFailure([this] { SetWait(db_, usual_); });
    }
    BriefWait(const BriefWait&) = delete;
    BriefWait& operator=(const BriefWait&) = delete;

private:
    static int WaitOf(platform::Database& db) { return db.OpenRecordset("PRAGMA busy_timeout").Fields(0).ToInt(); }
    static void SetWait(platform::Database& db, int ms) {
        db.OpenRecordset("PRAGMA busy_timeout = " + QString::number(ms));
    }

    platform::Database& db_;
    int usual_;
};

QVariant Stored(const std::optional<qint32>& points) { return points ? QVariant(*points) : QVariant(); }

std::optional<qint32> Points(const platform::FieldValue& field) {
    if (field.IsNull()) return std::nullopt;
    return qint32(field.ToInt());
}

// The points of a scored paper, then each part's.
QString ScoreText(clsPaper& paper) {
    const QString name = mdlExamsCommon::PaperName(paper.PaperNr());
    if (!IsPaperScored(paper.PaperNr())) return "The " + name + " paper is not scored.";
    QStringList lines{name + ": " + PointsText(paper.CountPoints())};
    for (qint32 part = 1; part <= paper.PartCount(); ++part) {
        lines << "Part " + QString::number(part) + ": " + PointsText(paper.Parts(part).CountPoints());
    }
    return lines.join("\r\n");
}

void StorePoints(ExamResult& result, qint32 paperNr, qint32 points) {
    if (const auto field = PointsField(paperNr)) result.*field = points;
}

// The answers of the screen that shows a part go to that part of the paper. When they cannot be taken, the
// answers given on that screen since it was opened are missing from the paper: that is reported, and the
// paper is scored with what it holds.
void FetchShownAnswers(FailureReport report) {
    try {
        gCurrentPaper->FetchAnswers();
    } catch (...) {
        report(kEndPaperProcedure, mdlError::LineDetail());
    }
}

// Scores the running paper into gExamResult: the text of its points, or nothing when it could not be scored
// (reported; gExamResult is left as it was).
std::optional<QString> ScorePaper(FailureReport report) {
    const ExamResult before = gExamResult;
    try {
        gCurrentPaper->Check();
        const QString points = ScoreText(*gCurrentPaper);
        StorePoints(gExamResult, gCurrentPaper->PaperNr(), gCurrentPaper->CountPoints());
        if (IsExamComplete(gExamResult)) gExamResult.ExamDate = platform::Now();
        return points;
    } catch (...) {
        gExamResult = before;
        report(kEndPaperProcedure, mdlError::LineDetail());
        return std::nullopt;
    }
}

// One try to write gExamResult to the learners' file: empty when it is stored, otherwise what to tell the
// learner. A failure that is not one of the file itself (a fault of the program) goes to report as well.
QString TryToStore(FailureReport report) {
    try {
        const BriefWait wait(LearnersConnection(), gStoreWaitMs);
        SaveExamResult(gExamResult);
        return {};
    } catch (const platform::AppError& e) {
        if (QString trouble = LearnersFile::Trouble(e); !trouble.isEmpty()) return trouble;
        report(kEndPaperProcedure, mdlError::LineDetail());
    } catch (...) {
        report(kEndPaperProcedure, mdlError::LineDetail());
    }
    return LearnersFile::Told(platform::DataFault::Other);
}

// The result of the running paper is given up, with the points gExamResult holds of it: the program's exit
// code will say so, the standard error stream at once, and the next start from a note kept for it, since
// a program being ended may have no window left to tell it in and a desktop session throws away the rest.
void GiveUp(const QString& why) {
    gResultLost = true;
    const qint32 paperNr = gCurrentPaper->PaperNr();
    const QString said = "Tolvane: the result of the " + mdlExamsCommon::PaperName(paperNr) + " paper was not stored. ";
    std::fprintf(stderr, "%s\n", qPrintable(said + why));
    UnstoredResults::Keep({mdlGlobalConst::gCurrentUser, gCurrentPaper->ExamNr(), paperNr, platform::Now(),
                           PaperPoints(gExamResult, paperNr)});
}

// Takes the answers in front, scores the paper, ends exam mode and stores the result, trying again as long
// as tryAgain says so; what to tell the learner. A result given up leaves gExamResult as it was stored.
QString FinishPaper(FailureReport report, TryAgain tryAgain) {
    gScoring = true;
    struct Done {
        ~Done() { gScoring = false; }
    } done;
    FetchShownAnswers(report);
    const ExamResult stored = gExamResult;
    const std::optional<QString> points = ScorePaper(report);
    gExamState.IsActive = false;
    if (!points) {
        GiveUp("It could not be scored.");
        return "Tolvane could not score this paper, so no result was stored. The error report shown before this "
               "message has the details.";
    }
    for (;;) {
        const QString trouble = TryToStore(report);
        if (trouble.isEmpty()) return "Your result has been stored.\r\n\r\n" + *points;
        if (!tryAgain(trouble, *points)) {
            GiveUp(trouble);
            gExamResult = stored;
            return "Your result for this paper was not stored and is lost.\r\n\r\n" + *points;
        }
    }
}

// The learner decides: Yes tries again; No, Escape and the close mark give the result up, which the
// learner is then told.
bool AskToTryAgain(const QString& trouble, const QString& points) {
    return mdlCommon::ShowMessage(Forms::Front(),
                                  trouble +
                                      "\r\n\r\nYour result for this paper is not stored yet. Do you want to try "
                                      "again to store it? If you answer No, it is lost.\r\n\r\n" +
                                      points,
                                  {}, {.yes = true, .no = true}) == platform::MsgYes;
}

bool NeverTryAgain(const QString&, const QString&) { return false; }

} // namespace

void EndPaper(bool askFirst) {
    if (gEnding || !gExamState.IsActive || !gCurrentPaper) return;
    gEnding = true;
    struct Done {
        ~Done() { gEnding = false; }
    } done;

    if (askFirst) {
        if (mdlCommon::ShowMessage(Forms::Front(), "Do you want to close this paper?", {},
                                   {.yes = true, .no = true, .focusNo = true}) != platform::MsgYes) {
            return;
        }
    } else {
        mdlCommon::ShowMessage(Forms::Front(), "You have reached the time limit for this paper.");
    }
    // The program may have been ended while the message was up; the paper was ended with it.
    if (!gExamState.IsActive) return;

    const QString told = FinishPaper(mdlError::ReportError, AskToTryAgain);
    mdlCommon::ShowMessage(Forms::Front(), told);
    // The screen's bar would go on raising EndExam; the main screen has no exam clock.
    mdlMenu::ReturnToMainScreen(Forms::Front());
}

void EndPaperAtExit() {
    if (!gCurrentPaper) return;
    // Ended from a window the paper's own end opened (the error report's Exit): that end cannot go on.
    if (gScoring) return GiveUp("The program was ended before the result could be stored.");
    if (!gExamState.IsActive) return;
    FinishPaper(ReportOnStandardError, NeverTryAgain);
}

bool ResultLost() { return gResultLost; }

QString PointsText(qint32 points) { return QString::number(points) + (points == 1 ? " point" : " points"); }

int SetStoreWait(int ms) { return std::exchange(gStoreWaitMs, ms); }

void SaveExamResult(ExamResult& result) {
    platform::Database& db = LearnersConnection();
    const QVariantList values{mdlGlobalConst::gCurrentUser,
                              mdlUser::GetUserFullName(),
                              result.ExamNr,
                              result.ExamDate.isNull() ? QVariant() : QVariant(result.ExamDate.toString(Qt::ISODate)),
                              Stored(result.Paper1Result),
                              result.IsPaper2Done,
                              Stored(result.Paper3Result),
                              Stored(result.Paper4Result),
                              result.IsPaper5Done};
    if (db.OpenRecordset("SELECT ID FROM ExamResults WHERE ID = ?", {result.ID}).RecordCount() == 0) {
        const platform::Recordset added = db.OpenRecordset(
            "INSERT INTO ExamResults (Account, Username, ExamNr, ExamDate, Paper1Result, IsPaper2Done, "
            "Paper3Result, Paper4Result, IsPaper5Done) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID",
            values);
        if (added.RecordCount() != 1) mdlCommon::RaiseError("SaveExamResult", "The result row was not added");
        result.ID = added.Fields("ID").ToInt();
        return;
    }
    const long changed =
        db.Execute("UPDATE ExamResults SET Account = ?, Username = ?, ExamNr = ?, ExamDate = ?, Paper1Result = ?, "
                   "IsPaper2Done = ?, Paper3Result = ?, Paper4Result = ?, IsPaper5Done = ? WHERE ID = ?",
                   values + QVariantList{result.ID});
    if (changed != 1) mdlCommon::RaiseError("SaveExamResult", "The result row was not written");
}

qint32 PaperLength(qint32 PaperNr) { return IsPaperOfExam(PaperNr) ? kPaperRules[PaperNr - 1].minutes * 60 : 0; }

bool IsPaperScored(qint32 paperNr) { return PointsField(paperNr) != nullptr; }

QList<qint32> ScoredPapers() {
    QList<qint32> papers;
    for (qint32 paperNr = 1; paperNr <= kPapersInExam; ++paperNr) {
        if (IsPaperScored(paperNr)) papers << paperNr;
    }
    return papers;
}

std::optional<qint32> PaperPoints(const ExamResult& result, qint32 paperNr) {
    const auto field = PointsField(paperNr);
    return field ? result.*field : std::nullopt;
}

bool IsPaperDone(const ExamResult& result, qint32 paperNr) {
    if (!IsPaperOfExam(paperNr)) return false;
    return !IsPaperScored(paperNr) || PaperPoints(result, paperNr).has_value();
}

bool IsExamComplete(const ExamResult& result) {
    for (qint32 paperNr = 1; paperNr <= kPapersInExam; ++paperNr) {
        if (!IsPaperDone(result, paperNr)) return false;
    }
    return true;
}

ExamResult ExamResultOfRow(const platform::Recordset& Row) {
    ExamResult result;
    result.ID = Row.Fields("ID").ToInt();
    result.ExamNr = Row.Fields("ExamNr").ToInt();
    const platform::FieldValue date = Row.Fields("ExamDate");
    if (!date.IsNull()) result.ExamDate = QDateTime::fromString(date.ToString(), Qt::ISODate);
    result.Paper1Result = Points(Row.Fields("Paper1Result"));
    result.IsPaper2Done = Row.Fields("IsPaper2Done").ToBool();
    result.Paper3Result = Points(Row.Fields("Paper3Result"));
    result.Paper4Result = Points(Row.Fields("Paper4Result"));
    result.IsPaper5Done = Row.Fields("IsPaper5Done").ToBool();
    return result;
}

QList<ExamResult> ReadExamResults(const QString& Account) {
    platform::Recordset rows =
        LearnersConnection().OpenRecordset("SELECT * FROM ExamResults WHERE Account = ? ORDER BY ID", {Account});
    QList<ExamResult> results;
    for (; !rows.IsEOF(); rows.MoveNext()) results << ExamResultOfRow(rows);
    return results;
}

} // namespace mdlExams
