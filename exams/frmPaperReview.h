#pragma once

#include <QList>
#include <QString>

#include "app/BorderlessDialog.h"
#include "exams/PaperReview.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class UcButton;
class UcStdHeader;

// The review of a scored paper, read only: the paper's points out of its most, then page by page each part's
// questions with the learner's answer beside the right one and the points each earned, the part's points out of
// its most above them. "Next" and "Previous" (PageDown and PageUp) turn the pages; "Close", the title
// bar's close mark and Escape close it.
class frmPaperReview : public BorderlessDialog {
    Q_OBJECT

public:
    // Title names the paper ("Use of English, practice exam 1"); Lines holds its review.
    frmPaperReview(QWidget* parent, const QString& Title, const QList<PaperReview::Line>& Lines);

    static constexpr int kLinesPerPage = 8;

    QLabel* Total() const { return total_; }
    QLabel* PageHeading() const { return pageHeading_; }
    QTableView* Lines() const { return lines_; }
    UcButton* cmdPrevious() const { return previous_; }
    UcButton* cmdNext() const { return next_; }
    UcButton* cmdClose() const { return close_; }
    int CurrentPage() const { return current_; }
    int PageCount() const { return int(pages_.size()); }
    // The texts of the page shown, a line a question: number, question, answer, right answer, points.
    QList<QStringList> ShownLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void CleanControls() override;

private:
    void ShowPage(int page);

    QList<PaperReview::Page> pages_;
    int current_ = 0;
    UcStdHeader* header_;
    QLabel* total_;
    QLabel* pageHeading_;
    QStandardItemModel* model_;
    QTableView* lines_;
    UcButton* previous_;
    UcButton* next_;
    UcButton* close_;
};
