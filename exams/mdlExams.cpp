#include "exams/mdlExams.h"

#include <iterator>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"

namespace mdlExams {

PaperRun gPaperRun;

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

void SaveExamResult(platform::Database& db, const QString& account, ExamResult& result) {
    const QVariantList values{account,
                              mdlUser::GetUserFullName(db, account),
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

QList<ExamResult> ReadExamResults(platform::Database& db, const QString& Account) {
    platform::Recordset rows = db.OpenRecordset("SELECT * FROM ExamResults WHERE Account = ? ORDER BY ID", {Account});
    QList<ExamResult> results;
    for (; !rows.IsEOF(); rows.MoveNext()) results << ExamResultOfRow(rows);
    return results;
}

} // namespace mdlExams
