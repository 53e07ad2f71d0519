#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "app/BorderlessDialog.h"

class ExamResultsModel;
class QLabel;
class QTableView;
class UcButton;
class UcStdHeader;

// The learner's stored exam results, read only: one line per exam with the points of the three scored
// papers out of what each is worth and the date the exam was completed, opened at the newest. Older lines
// are read as the list is scrolled up to them. The points of a paper chosen in the list (the newest line's
// first paper with a review at the start) open its review with "Review", Enter or a double click, where the
// paper was stored with its answers; otherwise a line under the list says why there is none. "Close", the
// title bar's close mark and Escape close it.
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
    UcButton* cmdReview() const { return review_; }
    QLabel* ReviewNote() const { return reviewNote_; }

protected:
    void CleanControls() override;

private:
    // Reads the lines before the oldest one read once the list is scrolled to within a screenful of it (a
    // dragged handle once it is let go); the lines in view stay where they are.
    void ReadOlderNearTop();
    // The paper of the points chosen, and whether it has a review; the button and the note say so.
    std::optional<qint32> ChosenPaper() const;
    void ShowWhetherReviewed();
    // Opens the review of the paper chosen, where it has one.
    void OpenReview();

    ExamResultsModel* results_;
    UcStdHeader* header_;
    QLabel* heading_;
    QTableView* lines_;
    QLabel* reviewNote_;
    UcButton* review_;
    UcButton* close_;
};
