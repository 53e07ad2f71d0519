#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "exams/PaperReview.h"
#include "exams/mdlExams.h"

namespace platform {
class Database;
}

// An account's stored exam results as the results list shows them: one line per exam, oldest first, with
// the points of the three scored papers out of what each is worth, the date the exam was completed, and the
// review of each paper stored with its answers (read when asked for). The list opens at its end, so
// the lines are read a page at a time by key, backwards: the newest page at once, then the page before the
// oldest line read whenever the list is scrolled near it. Opening costs the same however many results are
// stored, and nothing counts them: the list knows only whether older lines remain.
class ExamResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Every result, or the newest alone.
    enum class Reach { All, Latest };
    // Lines read at a time: several times the lines the list shows, so that a page read while scrolling
    // leaves the learner a screenful of lines above.
    static constexpr int kPageLines = 32;

    // Reads the newest page of Account's results (a user name, in any letter case); a failure of the read
    // raises AppError.
    ExamResultsModel(platform::Database& Db, QString Account, Reach Reach, int PageLines = kPageLines,
                     QObject* parent = nullptr);

    // The most points paper paperNr of exam examNr is worth; 0 where it is not known.
    using MostPointsOf = std::function<qint32(qint32 examNr, qint32 paperNr)>;
    // The column headings and the texts of one line: the exam, the points of papers 1, 3 and 4 ("-" while
    // not scored; "14 of 38" where Most knows what the paper is worth) and the completion date ("not yet"
    // while the exam is not complete).
    static QStringList Headings();
    static QStringList LineOf(const ExamResult& Result, const MostPointsOf& Most = {});
    // The most points a paper of an exam of the catalogue is worth, by the rules that score it.
    static qint32 CatalogueMostPoints(qint32 examNr, qint32 paperNr);

    // The paper of column Column (none for a column that shows no paper's points).
    static std::optional<qint32> PaperOfColumn(int Column);
    // Whether the paper paperNr of line Row was stored with its answers, so that it has a review.
    bool HasReview(int Row, qint32 paperNr) const;
    // The exam number of line Row.
    qint32 ExamOf(int Row) const;
    // The review of paper paperNr of line Row, read from the learners' file; nothing where it was stored
    // without its answers. A failure of the read raises AppError.
    std::optional<QList<PaperReview::Line>> Review(int Row, qint32 paperNr) const;

    // Whether results older than the oldest line read remain.
    bool HasOlder() const { return hasOlder_; }
    // Reads the page before the oldest line and puts it above the lines read; returns how many lines came.
    // A failure of the read raises AppError and leaves the lines as they were.
    int ReadOlder();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Up to pageLines_ lines before the line with ID Before (from the newest when empty), newest first,
    // with the ID of the last and whether older ones remain.
    // One line: its texts, its result's key and exam, and the papers stored with their answers.
    struct Line {
        QStringList Texts;
        qint32 ID = 0;
        qint32 ExamNr = 0;
        QList<qint32> Reviewed;
    };
    struct Page {
        std::vector<Line> Lines;
        std::optional<qint32> Oldest;
        bool More = false;
    };
    Page Read(std::optional<qint32> Before) const;

    platform::Database* db_;
    QString account_;
    int pageLines_;
    bool latestOnly_;
    int columns_;
    // What each exam's papers are worth, read from the catalogue once.
    qint32 MostPoints(qint32 examNr, qint32 paperNr) const;
    mutable std::map<std::pair<qint32, qint32>, qint32> mostPoints_;
    std::deque<Line> lines_;       // oldest first
    std::optional<qint32> oldest_; // the ID of the oldest line read
    bool hasOlder_ = false;
};
