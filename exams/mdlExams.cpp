#include "exams/mdlExams.h"

#include <QStringList>

#include <iterator>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "exams/PaperReview.h"
#include "platform/Clock.h"

namespace mdlExams {

PaperRun gPaperRun;

namespace {

// The papers of an exam, 1 to 5.
struct ExamPaperRule {
    // The field of a result that takes the paper's points, and its column in ExamResults; a paper without one is
    // not scored and counts as done. The exam is complete when every paper is done.
    std::optional<qint32> ExamResult::*points;
    const char* column;
    qint32 minutes;
};

constexpr ExamPaperRule kPaperRules[] = {
    {&ExamResult::Paper1Result, "Paper1Result", 75},
    {nullptr, nullptr, 90},
    {&ExamResult::Paper3Result, "Paper3Result", 75},
    {&ExamResult::Paper4Result, "Paper4Result", 40},
    {nullptr, nullptr, 15},
};
constexpr qint32 kPapersInExam = qint32(std::size(kPaperRules));

bool IsPaperOfExam(qint32 paperNr) { return paperNr >= 1 && paperNr <= kPapersInExam; }

std::optional<qint32> ExamResult::*PointsField(qint32 paperNr) {
    return IsPaperOfExam(paperNr) ? kPaperRules[paperNr - 1].points : nullptr;
}

QVariant Stored(const std::optional<qint32>& points) { return points ? QVariant(*points) : QVariant(); }

std::optional<qint32> Points(const platform::FieldValue& field) {
    if (field.IsNull()) return std::nullopt;
    return qint32(field.ToInt());
}

} // namespace

QString PointsText(qint32 points) { return QString::number(points) + (points == 1 ? " point" : " points"); }

platform::Database& LearnersConnection() {
    mdlGlobalConst::EnsureDBOpen();
    return *mdlGlobalConst::gDatabase;
}

QString PaperRun::LearnersFilePath() { return mdlGlobalConst::LearnersDatabasePath(); }

QString PaperRun::CurrentAccount() { return mdlGlobalConst::gCurrentUser; }

QWidget* PaperRun::FrontWindow() { return Forms::Front(); }

void SaveExamResult(platform::Database& db, const QString& account, ExamResult& result, qint32 paperNr,
                    const QString& answers) {
    const char* column = IsPaperOfExam(paperNr) ? kPaperRules[paperNr - 1].column : nullptr;
    if (!column) mdlCommon::RaiseError("SaveExamResult", "Paper " + QString::number(paperNr) + " is not scored");
    const QString fullName = mdlUser::GetUserFullName(db, account);
    const QString dated = (result.ExamDate.isNull() ? platform::Now() : result.ExamDate).toString(Qt::ISODate);
    // The row is the exam's complete once the paper's points are in and every other scored paper has its own.
    QStringList others{"1"};
    for (qint32 other = 1; other <= kPapersInExam; ++other) {
        if (other != paperNr && kPaperRules[other - 1].column)
            others << QString(kPaperRules[other - 1].column) + " IS NOT NULL";
    }
    // One statement checks and writes the row, so another program's write between the paper's start and its end
    // (another copy's paper, a tool's change) comes before or after it, never between: the row is continued
    // only while it is still this account's, of this exam and without points of this paper, and only the
    // paper's points, the name and the date are written, so that every other paper keeps what the row holds.
    QString update = "UPDATE ExamResults SET Username = ?, ExamDate = CASE WHEN ExamDate IS NULL AND " +
                     others.join(" AND ") + " THEN ? ELSE ExamDate END";
    QVariantList values{fullName, dated};
    // The paper's answers go with its points, in the same statement.
    const QVariant keptAnswers = answers.isEmpty() ? QVariant() : QVariant(answers);
    update += QString(", ") + column + " = ?, " + PaperReview::Column(paperNr) + " = ?";
    values << Stored(PaperPoints(result, paperNr)) << keptAnswers;
    update += QString(" WHERE ID = ? AND Account = ? AND ExamNr = ? AND ") + column + " IS NULL";
    values << result.ID << account << result.ExamNr;
    platform::Recordset stored = db.OpenRecordset(update + " RETURNING *", values);
    if (stored.RecordCount() == 0) {
        // The row is gone, or another run stored its points of this paper: both results are kept, this one in
        // a row of its own.
        ExamResult alone;
        alone.ExamNr = result.ExamNr;
        if (const std::optional<qint32> own = PaperPoints(result, paperNr)) SetPaperPoints(alone, paperNr, *own);
        const QString insert = "INSERT INTO ExamResults (Account, Username, ExamNr, ExamDate, Paper1Result, "
                               "Paper3Result, Paper4Result, " +
                               PaperReview::Column(paperNr) + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING *";
        QVariantList row{account,
                         fullName,
                         result.ExamNr,
                         IsExamComplete(alone) ? QVariant(dated) : QVariant(),
                         Stored(alone.Paper1Result),
                         Stored(alone.Paper3Result),
                         Stored(alone.Paper4Result),
                         keptAnswers};
        stored = db.OpenRecordset(insert, row);
    }
    if (stored.RecordCount() != 1) mdlCommon::RaiseError("SaveExamResult", "The result row was not written");
    result = ExamResultOfRow(stored);
}

qint32 PaperLength(qint32 PaperNr) { return IsPaperOfExam(PaperNr) ? kPaperRules[PaperNr - 1].minutes * 60 : 0; }

bool IsPaperScored(qint32 paperNr) { return PointsField(paperNr) != nullptr; }

void SetPaperPoints(ExamResult& result, qint32 paperNr, qint32 points) {
    if (const auto field = PointsField(paperNr)) result.*field = points;
}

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

namespace {

// The columns ExamResultOfRow reads: a row's kept answers are read only by its review.
const QString kResultColumns =
    QStringLiteral("ID, ExamNr, ExamDate, Paper1Result, IsPaper2Done, Paper3Result, Paper4Result, IsPaper5Done");

} // namespace

QList<ExamResult> ReadExamResults(platform::Database& db, const QString& Account) {
    platform::Recordset rows =
        db.OpenRecordset("SELECT " + kResultColumns + " FROM ExamResults WHERE Account = ? ORDER BY ID", {Account});
    QList<ExamResult> results;
    for (; !rows.IsEOF(); rows.MoveNext()) results << ExamResultOfRow(rows);
    return results;
}

std::optional<ExamResult> LatestExamResult(platform::Database& db, const QString& Account, qint32 ExamNr) {
    platform::Recordset rows = db.OpenRecordset("SELECT " + kResultColumns +
                                                    " FROM ExamResults WHERE Account = ? AND ExamNr = ?"
                                                    " ORDER BY ID DESC LIMIT 1",
                                                {Account, ExamNr});
    if (rows.IsEOF()) return std::nullopt;
    return ExamResultOfRow(rows);
}

} // namespace mdlExams
