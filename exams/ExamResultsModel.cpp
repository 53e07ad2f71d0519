/*
 * A table model that reads an account's ExamResults rows backwards by ID, a page at a time. Read
 * fetches up to pageLines_ rows below a given ID, newest first. The constructor and ReadOlder push
 * those rows onto the front of lines_, so lines_ stays oldest first. Each line's texts are built
 * once, as its row is read, with what each exam's papers are worth cached in mostPoints_. A
 * paper's review is read separately, from its own column, by the line's ID and account.
 */
#include "exams/ExamResultsModel.h"

#include <QDateTime>
#include <QVariant>

#include <utility>

#include "common/mdlExamsCommon.h"
#include "exams/clsPaper.h"
#include "platform/Database.h"

namespace {

// With points 14 and most 38 this gives "14 of 38"; with most 0 (unknown) just "14"; with no
// points "-".
QString PointsText(const std::optional<qint32>& points, qint32 most) {
    if (!points) return QStringLiteral("-");
    return most > 0 ? QStringLiteral("%1 of %2").arg(*points).arg(most) : QString::number(*points);
}

// The columns a line reads: every column of the result but the answers, and whether each scored paper has
// them.
QString LineColumns() {
    QString columns = QStringLiteral("ID, ExamNr, ExamDate, Paper1Result, IsPaper2Done, Paper3Result, Paper4Result, "
                                     "IsPaper5Done");
    // Each scored paper adds a boolean alias, Reviewed<paper number>, so Read learns whether
    // answers were stored without reading them.
    for (const qint32 paperNr : mdlExams::ScoredPapers()) {
        columns += QStringLiteral(", %1 IS NOT NULL AS Reviewed%2").arg(PaperReview::Column(paperNr)).arg(paperNr);
    }
    return columns;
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
    // Read gives newest first, and pushing each line to the front reverses them: IDs 9, 8, 7
    // become 7, 8, 9 in lines_.
    for (Line& line : newest.Lines) lines_.push_front(std::move(line));
    oldest_ = newest.Oldest;
    // Latest never offers older lines, even when more rows exist.
    hasOlder_ = newest.More && !latestOnly_;
}

QStringList ExamResultsModel::Headings() {
    QStringList headings{"Exam"};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) headings << mdlExamsCommon::PaperName(paperNr);
    return headings << "Completed";
}

QStringList ExamResultsModel::LineOf(const ExamResult& Result, const MostPointsOf& Most) {
    QStringList line{"Exam " + QString::number(Result.ExamNr)};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) {
        line << PointsText(mdlExams::PaperPoints(Result, paperNr), Most ? Most(Result.ExamNr, paperNr) : 0);
    }
    return line << (Result.ExamDate.isNull() ? QStringLiteral("not yet")
                                             : Result.ExamDate.toString("yyyy-MM-dd hh:mm"));
}

qint32 ExamResultsModel::CatalogueMostPoints(qint32 examNr, qint32 paperNr) {
    // A paper made only to ask what it is worth.
    clsPaper paper;
    paper.setExamNr(examNr);
    paper.setPaperNr(paperNr);
    return paper.MostPoints();
}

qint32 ExamResultsModel::MostPoints(qint32 examNr, qint32 paperNr) const {
    const auto known = mostPoints_.find({examNr, paperNr});
    if (known != mostPoints_.end()) return known->second;
    const qint32 most = CatalogueMostPoints(examNr, paperNr);
    // A result of 0 is cached too, so the catalogue is asked once per exam and paper.
    mostPoints_[{examNr, paperNr}] = most;
    return most;
}

std::optional<qint32> ExamResultsModel::PaperOfColumn(int Column) {
    const QList<qint32> papers = mdlExams::ScoredPapers();
    // Column 0 is the exam and the last is the completion date; columns 1 to N follow the order of
    // ScoredPapers.
    if (Column < 1 || Column > papers.size()) return std::nullopt;
    return papers.at(Column - 1);
}

bool ExamResultsModel::HasReview(int Row, qint32 paperNr) const {
    // Rows out of range have no review.
    return Row >= 0 && Row < rowCount() && lines_[std::size_t(Row)].Reviewed.contains(paperNr);
}

qint32 ExamResultsModel::ExamOf(int Row) const {
    return Row >= 0 && Row < rowCount() ? lines_[std::size_t(Row)].ExamNr : 0;
}

std::optional<QList<PaperReview::Line>> ExamResultsModel::Review(int Row, qint32 paperNr) const {
    if (!HasReview(Row, paperNr)) return std::nullopt;
    // The query also checks the account, so a line's ID reads only this account's row.
    const platform::Recordset kept =
        db_->OpenRecordset("SELECT " + PaperReview::Column(paperNr) + " FROM ExamResults WHERE ID = ? AND Account = ?",
                           {lines_[std::size_t(Row)].ID, account_});
    // A row gone or a column cleared since the page was read gives nothing, though HasReview said
    // yes.
    if (kept.IsEOF() || kept.Fields(0).IsNull()) return std::nullopt;
    return PaperReview::FromStored(kept.Fields(0).ToString());
}

int ExamResultsModel::ReadOlder() {
    if (!hasOlder_) return 0;
    Page older = Read(oldest_);
    // hasOlder_ is updated even when the page comes back empty, so an empty page stops further
    // reads.
    hasOlder_ = older.More;
    if (older.Lines.empty()) return 0;
    // The rows are announced at the top, 0 to n−1, before lines_ changes, as views require.
    beginInsertRows({}, 0, int(older.Lines.size()) - 1);
    for (Line& line : older.Lines) lines_.push_front(std::move(line));
    oldest_ = older.Oldest;
    endInsertRows();
    return int(older.Lines.size());
}

auto ExamResultsModel::Read(std::optional<qint32> Before) const -> Page {
    // The account's rows are found by the index on Account, which holds them in ID order, so each page
    // starts at its key wherever it stands.
    QString sql = "SELECT " + LineColumns() + " FROM ExamResults WHERE Account = ?";
    QVariantList params{account_};
    if (Before) {
        sql += QStringLiteral(" AND ID < ?");
        params << *Before;
    }
    sql += QStringLiteral(" ORDER BY ID DESC LIMIT ?");
    // One row more than a page is asked for: with pageLines_ 32, 33 rows stop the loop at 32 with
    // a row left, so More is true; 20 rows reach EOF, so More is false.
    params << pageLines_ + 1;
    platform::Recordset rows = db_->OpenRecordset(sql, params);
    Page page;
    for (; !rows.IsEOF() && int(page.Lines.size()) < pageLines_; rows.MoveNext()) {
        const ExamResult result = mdlExams::ExamResultOfRow(rows);
        Line line{LineOf(result, [this](qint32 examNr, qint32 paperNr) { return MostPoints(examNr, paperNr); }),
                  result.ID,
                  result.ExamNr,
                  {}};
        for (const qint32 paperNr : mdlExams::ScoredPapers()) {
            if (rows.Fields(QStringLiteral("Reviewed%1").arg(paperNr)).ToBool()) line.Reviewed << paperNr;
        }
        page.Lines.push_back(std::move(line));
        // Rows come in descending ID, so the last one kept holds the smallest ID, where the next
        // page starts below.
        page.Oldest = result.ID;
    }
    page.More = !rows.IsEOF();
    return page;
}

// A flat table: a valid parent has no children.
int ExamResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

int ExamResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ExamResultsModel::data(const QModelIndex& index, int role) const {
    // An index outside the lines or columns gives an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        // QStringList::value gives an empty string for a column past a line's texts.
        return lines_[std::size_t(index.row())].Texts.value(index.column());
    case Qt::TextAlignmentRole:
        return int(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ExamResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Headings().value(section);
}
