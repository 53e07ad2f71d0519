#include "exams/ExamResultsModel.h"

#include <QDateTime>
#include <QVariant>

#include <utility>

#include "common/mdlExamsCommon.h"
#include "platform/Database.h"

namespace {

QString PointsText(const std::optional<qint32>& points) {
    return points ? QString::number(*points) : QStringLiteral("-");
}

} // namespace

ExamResultsModel::ExamResultsModel(platform::Database& Db, QString Account, Reach Reach, int PageLines, QObject* parent)
    : QAbstractTableModel(parent),
      db_(&Db),
      account_(std::move(Account)),
      pageLines_(Reach == Reach::Latest ? 1 : PageLines),
      latestOnly_(Reach == Reach::Latest),
      columns_(int(Headings().size())) {
    Page newest = Read(std::nullopt);
    for (QStringList& line : newest.Lines) lines_.push_front(std::move(line));
    oldest_ = newest.Oldest;
    hasOlder_ = newest.More && !latestOnly_;
}

QStringList ExamResultsModel::Headings() {
    QStringList headings{"Exam"};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) headings << mdlExamsCommon::PaperName(paperNr);
    return headings << "Completed";
}

QStringList ExamResultsModel::LineOf(const ExamResult& Result) {
    QStringList line{"Exam " + QString::number(Result.ExamNr)};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) line << PointsText(mdlExams::PaperPoints(Result, paperNr));
    return line << (Result.ExamDate.isNull() ? QStringLiteral("not yet")
                                             : Result.ExamDate.toString("yyyy-MM-dd hh:mm"));
}

int ExamResultsModel::ReadOlder() {
    if (!hasOlder_) return 0;
    Page older = Read(oldest_);
    hasOlder_ = older.More;
    if (older.Lines.empty()) return 0;
    beginInsertRows({}, 0, int(older.Lines.size()) - 1);
    for (QStringList& line : older.Lines) lines_.push_front(std::move(line));
    oldest_ = older.Oldest;
    endInsertRows();
    return int(older.Lines.size());
}

auto ExamResultsModel::Read(std::optional<qint32> Before) const -> Page {
    // The account's rows are found by the index on Account, which holds them in ID order, so each page
    // starts at its key wherever it stands.
    QString sql = QStringLiteral("SELECT * FROM ExamResults WHERE Account = ?");
    QVariantList params{account_};
    if (Before) {
        sql += QStringLiteral(" AND ID < ?");
        params << *Before;
    }
    sql += QStringLiteral(" ORDER BY ID DESC LIMIT ?");
    params << pageLines_ + 1;
    platform::Recordset rows = db_->OpenRecordset(sql, params);
    Page page;
    for (; !rows.IsEOF() && int(page.Lines.size()) < pageLines_; rows.MoveNext()) {
        const ExamResult result = mdlExams::ExamResultOfRow(rows);
        page.Lines.push_back(LineOf(result));
        page.Oldest = result.ID;
    }
    page.More = !rows.IsEOF();
    return page;
}

int ExamResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

int ExamResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ExamResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return lines_[std::size_t(index.row())].value(index.column());
    case Qt::TextAlignmentRole:
        return int(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ExamResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Headings().value(section);
}
