#pragma once

#include <QString>

#include <memory>

#include "app/BorderlessDialog.h"

class ExamResultsModel;
class QLabel;
class QTableView;
class UcButton;
class UcStdHeader;

// The learner's stored exam results, read only: one line per exam with the points of the three scored
// papers and the date the exam was completed, opened at the newest. Older lines are read as the list is
// scrolled up to them. "Close", the title bar's close mark and Escape close it.
class frmExamResults : public BorderlessDialog {
    Q_OBJECT

public:
    // Results holds at least one line; the list takes it.
    frmExamResults(QWidget* parent, const QString& Learner, std::unique_ptr<ExamResultsModel> Results);

    UcStdHeader* Header() const { return header_; }
    QLabel* Heading() const { return heading_; }
    QTableView* Lines() const { return lines_; }
    ExamResultsModel* Results() const { return results_; }
    UcButton* cmdClose() const { return close_; }

protected:
    void CleanControls() override;

private:
    // Reads the lines before the oldest one read once the list is scrolled to within a screenful of it (a
    // dragged handle once it is let go); the lines in view stay where they are.
    void ReadOlderNearTop();

    ExamResultsModel* results_;
    UcStdHeader* header_;
    QLabel* heading_;
    QTableView* lines_;
    UcButton* close_;
};
