/*
 * Shows the learner's stored exam results from an ExamResultsModel in a read-only table opened at
 * its last row, and opens a frmPaperReview for the paper of the chosen cell. The constructor
 * stacks header, heading, table, note and buttons from the top, each placed from the bottom of the
 * one above, so the dialog's height follows the number of rows shown. Scrolling near the top asks
 * the model for older rows through ReadOlderNearTop. A new current cell runs ShowWhetherReviewed,
 * and the Review button and cell activation both reach OpenReview. The model is parented to the
 * dialog, which deletes it.
 */
#include "exams/frmExamResults.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <iterator>

#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/mdlCommon.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "exams/ExamResultsModel.h"
#include "exams/frmPaperReview.h"
#include "platform/Colour.h"

namespace {

constexpr int kWidth = 560;
constexpr int kMargin = 20;
constexpr int kHeadingTop = 36;
constexpr int kLinesTop = 64;
constexpr int kLineHeight = 22;
// The table's height counts at most this many rows, and more rows scroll; ReadOlderNearTop also
// reads older rows once the top visible row is within this many rows of the first.
constexpr int kMostLinesShown = 12;
constexpr int kButtonGap = 16;
// Widths of the columns before the last, which takes the rest.
constexpr int kColumnWidths[] = {70, 85, 125, 90};

} // namespace

frmExamResults::frmExamResults(QWidget* parent, const QString& Learner, std::unique_ptr<ExamResultsModel> Results)
    : BorderlessDialog(parent, QStringLiteral("frmExamResults")),
      results_(Results.release()),
      header_(new UcStdHeader(this)),
      heading_(new QLabel(this)),
      lines_(new QTableView(this)),
      reviewNote_(new QLabel(this)),
      review_(new UcButton(this)),
      close_(new UcButton(this)) {
    setWindowTitle("Tolvane - Exam results");
    DrawTitleRule();
    const QColor navy = platform::BgrColor(Palette::Navy);

    header_->setObjectName("UcHeader");
    // The custom controls are placed through TwipsX and TwipsY, the plain Qt widgets by
    // setGeometry in the dialog's own units.
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(kWidth - 2));
    header_->setCaption("Exam results");
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);

    heading_->setObjectName("lblHeading");
    // A name of blanks only counts as no name; a name with blanks around it is shown trimmed.
    heading_->setText(Learner.trimmed().isEmpty() ? QStringLiteral("Your exam results")
                                                  : "Exam results of " + Learner.trimmed());
    heading_->setFont(QFont("Verdana", 10, QFont::Bold));
    SetTextColour(heading_, Palette::Navy);
    heading_->setGeometry(kMargin, kHeadingTop, kWidth - 2 * kMargin, kLineHeight);

    // The model was released from its unique_ptr in the initializer list; from here the dialog's
    // object tree owns and deletes it.
    results_->setParent(this);
    lines_->setObjectName("lstResults");
    lines_->setModel(results_);
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setSelectionBehavior(QAbstractItemView::SelectItems);
    lines_->setAccessibleName("Your exam results");
    lines_->setShowGrid(false);
    lines_->setFont(QFont("Verdana", 9));
    lines_->horizontalHeader()->setFont(QFont("Verdana", 9, QFont::Bold));
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column) {
        lines_->setColumnWidth(column, kColumnWidths[column]);
    }
    lines_->horizontalHeader()->setStretchLastSection(true);
    lines_->verticalHeader()->setDefaultSectionSize(kLineHeight);
    QPalette table = lines_->palette();
    table.setColor(QPalette::Text, navy);
    table.setColor(QPalette::Base, platform::BgrColor(Palette::White));
    lines_->setPalette(table);
    // One row to twelve: 0 rows still leave room for one line, and 30 rows give 12, so with a
    // 24-pixel header and 5 rows the height is 24 + 110 + 2 = 136.
    const int shown = std::clamp(results_->rowCount(), 1, kMostLinesShown);
    const int linesHeight = lines_->horizontalHeader()->sizeHint().height() + shown * kLineHeight + 2;
    lines_->setGeometry(kMargin, kLinesTop, kWidth - 2 * kMargin, linesHeight);
    // The newest exam is the last row, so the list opens at it.
    lines_->scrollToBottom();
    // valueChanged fires on every step, including during a drag, where ReadOlderNearTop declines;
    // sliderReleased gives it a second chance once the handle is let go.
    connect(lines_->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmExamResults::ReadOlderNearTop);
    connect(lines_->verticalScrollBar(), &QScrollBar::sliderReleased, this, &frmExamResults::ReadOlderNearTop);

    const int noteTop = kLinesTop + linesHeight + kButtonGap / 2;
    reviewNote_->setObjectName("lblReviewNote");
    reviewNote_->setFont(QFont("Verdana", 8));
    reviewNote_->setWordWrap(true);
    SetTextColour(reviewNote_, Palette::Navy);
    reviewNote_->setGeometry(kMargin, noteTop, kWidth - 2 * kMargin, 2 * kLineHeight);

    close_->setObjectName("cmdClose");
    const int buttonTop = noteTop + 2 * kLineHeight + kButtonGap / 2;
    // Close is aligned to the right margin, and Review sits a button gap to its left.
    close_->Move(TwipsX(kWidth - kMargin - close_->width()), TwipsY(buttonTop));
    close_->setCaption("Close");
    close_->setEnabled(true);
    close_->setStatus(UcButton::Look::Standard);
    connect(close_, &UcButton::ClickButton, this, &QDialog::reject);

    review_->setObjectName("cmdReview");
    review_->Move(TwipsX(kWidth - kMargin - close_->width() - kButtonGap - review_->width()), TwipsY(buttonTop));
    review_->setCaption("Review");
    review_->setStatus(UcButton::Look::Standard);
    connect(review_, &UcButton::ClickButton, this, &frmExamResults::OpenReview);
    connect(lines_, &QAbstractItemView::activated, this, &frmExamResults::OpenReview);
    connect(lines_->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmExamResults::ShowWhetherReviewed);
    // Picks the newest row's first column, from column 1 on, whose paper has a review; columns
    // PaperOfColumn gives no paper for are passed over, and column 1 is chosen when none
    // qualifies.
    const int newest = results_->rowCount() - 1;
    int chosenColumn = 1;
    for (int column = 1; column < results_->columnCount(); ++column) {
        const std::optional<qint32> paper = ExamResultsModel::PaperOfColumn(column);
        if (paper && results_->HasReview(newest, *paper)) {
            chosenColumn = column;
            break;
        }
    }
    lines_->setCurrentIndex(results_->index(newest, chosenColumn));
    // Called directly as well, so the button and note are set even if setting the current index
    // emits no change.
    ShowWhetherReviewed();

    resize(kWidth, buttonTop + close_->height() + kButtonGap);
}

// rowAt(0) is the row at the top of the viewport, or -1 when no row is there.
void frmExamResults::ReadOlderNearTop() {
    const int top = lines_->rowAt(0);
    // While the scroll bar's handle is dragged, the lines read would pull it away from the pointer: they are
    // read when it is let go.
    if (!results_->HasOlder() || top >= kMostLinesShown || lines_->verticalScrollBar()->isSliderDown()) return;
    int read = 0;
    // read is only set when ReadOlder returns, so a read that is cut short leaves it 0 and the
    // view untouched.
    mdlError::Guarded("lstResults_Scroll", mdlError::FormDetail(objectName()),
                      [&] { LearnersFile::Telling(this, [&] { read = results_->ReadOlder(); }); });
    if (read == 0) return;
    // The scroll bar takes its new range from the layout, which the view would otherwise lay out later.
    lines_->doItemsLayout();
    // The rows read are inserted above the old ones, so the old top line has moved down by read
    // rows: with row 3 at the top and 20 rows read, row 23 is scrolled to the top.
    lines_->scrollTo(results_->index(std::max(top, 0) + read, 0), QAbstractItemView::PositionAtTop);
}

// No paper when there is no current cell or its column is not a paper's.
std::optional<qint32> frmExamResults::ChosenPaper() const {
    const QModelIndex chosen = lines_->currentIndex();
    if (!chosen.isValid()) return std::nullopt;
    return ExamResultsModel::PaperOfColumn(chosen.column());
}

void frmExamResults::ShowWhetherReviewed() {
    const std::optional<qint32> paper = ChosenPaper();
    const int row = lines_->currentIndex().row();
    // The button is enabled only for a cell whose paper has a review in that row.
    const bool reviewed = paper && results_->HasReview(row, *paper);
    review_->setEnabled(reviewed);
    if (reviewed) review_->setStatus(UcButton::Look::Standard);
    if (!paper) {
        reviewNote_->setText("Choose the points of a paper to review its answers.");
    } else if (reviewed) {
        reviewNote_->setText("Review shows your answers to the " + mdlExamsCommon::PaperName(*paper) +
                             " paper beside the right ones.");
    } else if (lines_->currentIndex().data().toString() == QStringLiteral("-")) {
        reviewNote_->setText("This paper has not been scored yet, so it has no review.");
    } else {
        reviewNote_->setText("This result was stored without its answers, so it has no review.");
    }
}

// Cell activation reaches here for any cell, so the paper and its review are checked again before
// anything is read.
void frmExamResults::OpenReview() {
    const std::optional<qint32> paper = ChosenPaper();
    const int row = lines_->currentIndex().row();
    if (!paper || !results_->HasReview(row, *paper)) return;
    std::optional<QList<PaperReview::Line>> lines;
    bool read = false;
    mdlError::Guarded("cmdReview_Click", mdlError::FormDetail(objectName()),
                      [&] { read = LearnersFile::Telling(this, [&] { lines = results_->Review(row, *paper); }); });
    // When Telling returns false nothing more is shown here; when it succeeds but the model
    // returns no lines, the learner is told the answers could not be read.
    if (!read) return;
    if (!lines) {
        mdlCommon::ShowMessage(this, "The answers kept with this result could not be read, so it has no review.");
        return;
    }
    // Modal review titled from the paper and the exam of the chosen row.
    OwnedDialog<frmPaperReview> review(this, PaperReview::Title(*paper, results_->ExamOf(row)), *lines);
    review->exec();
}

// Only the custom controls are cleaned; the labels and table are plain Qt widgets.
void frmExamResults::CleanControls() {
    header_->Clean();
    review_->Clean();
    close_->Clean();
}
