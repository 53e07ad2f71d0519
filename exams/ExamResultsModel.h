#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

#include "exams/mdlExams.h"

namespace platform {
class Database;
}

// An account's stored exam results as the results list shows them: one line per exam, oldest first, with
// the points of the three scored papers and the date the exam was completed. The list opens at its end, so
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

    // The column headings and the texts of one line: the exam, the points of papers 1, 3 and 4 ("-" while
    // not scored) and the completion date ("not yet" while the exam is not complete).
    static QStringList Headings();
    static QStringList LineOf(const ExamResult& Result);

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
    struct Page {
        std::vector<QStringList> Lines;
        std::optional<qint32> Oldest;
        bool More = false;
    };
    Page Read(std::optional<qint32> Before) const;

    platform::Database* db_;
    QString account_;
    int pageLines_;
    bool latestOnly_;
    int columns_;
    std::deque<QStringList> lines_; // oldest first
    std::optional<qint32> oldest_;  // the ID of the oldest line read
    bool hasOlder_ = false;
};
