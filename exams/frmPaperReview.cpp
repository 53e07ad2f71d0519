/*
 * Shows one paper's reviewed answers page by page. The lines are split once by PaperReview::Pages
 * into pages of kLinesPerPage, and ShowPage refills a single QStandardItemModel with the page
 * shown. current_ holds that page's index; Next, Previous, PageDown and PageUp all go through
 * ShowPage, which ignores pages out of range. The total label sums the points of all lines, while
 * the page heading gives the points of the part on the page shown. ShownLines reads the current
 * page back as text, cell by cell.
 */
#include "exams/frmPaperReview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <iterator>
#include <utility>

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "platform/Colour.h"

namespace {

constexpr int kReviewWidth = 760;
constexpr int kReviewMargin = 20;
constexpr int kReviewTotalTop = 36;
constexpr int kReviewPageHeadingTop = 62;
constexpr int kReviewLinesTop = 88;
// Fixed row height for every row; with word wrap on, long question text wraps inside it rather
// than growing the row.
constexpr int kReviewLineHeight = 44;
constexpr int kReviewButtonGap = 16;
// Widths of the columns but the question's, which takes the rest.
constexpr int kReviewNumberWidth = 40;
constexpr int kReviewAnswerWidth = 150;
constexpr int kReviewPointsWidth = 70;
// The number of headings also sets the model's column count.
const QStringList kReviewHeadings{"No.", "Question", "Your answer", "Right answer", "Points"};

} // namespace

// pages_ is built from Lines once; the dialog keeps no other copy of Lines.
frmPaperReview::frmPaperReview(QWidget* parent, const QString& Title, const QList<PaperReview::Line>& Lines)
    : BorderlessDialog(parent, QStringLiteral("frmPaperReview")),
      pages_(PaperReview::Pages(Lines, kLinesPerPage)),
      header_(new UcStdHeader(this)),
      total_(new QLabel(this)),
      pageHeading_(new QLabel(this)),
      model_(new QStandardItemModel(0, int(kReviewHeadings.size()), this)),
      lines_(new QTableView(this)),
      previous_(new UcButton(this)),
      next_(new UcButton(this)),
      close_(new UcButton(this)) {
    setWindowTitle("Tolvane - Review of " + Title);
    DrawTitleRule();

    header_->setObjectName("UcHeader");
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(kReviewWidth - 2));
    header_->setCaption("Review of " + Title);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);

    // Totals over every line of every page: lines worth 1, 2 and 2 points that earned 1, 2 and 0
    // give 3 out of 5.
    qint32 points = 0;
    qint32 most = 0;
    for (const PaperReview::Line& line : Lines) {
        points += line.Points;
        most += line.MostPoints;
    }
    total_->setObjectName("lblTotal");
    total_->setText(Title + ": " + PaperReview::PointsOutOf(points, most));
    total_->setFont(QFont("Verdana", 10, QFont::Bold));
    SetTextColour(total_, Palette::Navy);
    total_->setGeometry(kReviewMargin, kReviewTotalTop, kReviewWidth - 2 * kReviewMargin, 22);

    pageHeading_->setObjectName("lblPage");
    pageHeading_->setFont(QFont("Verdana", 9, QFont::Bold));
    SetTextColour(pageHeading_, Palette::Navy);
    pageHeading_->setGeometry(kReviewMargin, kReviewPageHeadingTop, kReviewWidth - 2 * kReviewMargin, 22);

    model_->setHorizontalHeaderLabels(kReviewHeadings);
    lines_->setObjectName("lstReview");
    lines_->setAccessibleName("Your answers and the right ones");
    lines_->setModel(model_);
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setWordWrap(true);
    // Tab reaches the table, so that a screen reader can walk its cells; a click leaves the focus on the buttons.
    lines_->setFocusPolicy(Qt::TabFocus);
    lines_->setFont(QFont("Verdana", 9));
    lines_->horizontalHeader()->setFont(QFont("Verdana", 9, QFont::Bold));
    const int tableWidth = kReviewWidth - 2 * kReviewMargin;
    lines_->setColumnWidth(0, kReviewNumberWidth);
    // A page shows whole: its lines fit the table, which never scrolls.
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * lines_->frameWidth();
    // The question column takes what the other columns leave: 720 - 40 - 300 - 70 = 310 less the
    // frame on both sides, so 308 for a one-pixel frame.
    lines_->setColumnWidth(1, tableWidth - frame - kReviewNumberWidth - 2 * kReviewAnswerWidth - kReviewPointsWidth);
    lines_->setColumnWidth(2, kReviewAnswerWidth);
    lines_->setColumnWidth(3, kReviewAnswerWidth);
    lines_->horizontalHeader()->setStretchLastSection(true);
    lines_->verticalHeader()->setDefaultSectionSize(kReviewLineHeight);
    QPalette table = lines_->palette();
    table.setColor(QPalette::Text, platform::BgrColor(Palette::Navy));
    table.setColor(QPalette::Base, platform::BgrColor(Palette::White));
    lines_->setPalette(table);
    // Tall enough for the header and exactly kLinesPerPage rows plus the frame, so a full page
    // shows without the scroll bars turned off above.
    const int linesHeight = lines_->horizontalHeader()->sizeHint().height() + kLinesPerPage * kReviewLineHeight + frame;
    lines_->setGeometry(kReviewMargin, kReviewLinesTop, tableWidth, linesHeight);

    const int buttonTop = kReviewLinesTop + linesHeight + kReviewButtonGap;
    // Each button is placed by its right edge, so its own width sets its left edge.
    const auto place = [&](UcButton* button, const char* name, const QString& caption, int right) {
        button->setObjectName(name);
        button->Move(TwipsX(right - button->width()), TwipsY(buttonTop));
        button->setCaption(caption);
        button->setStatus(UcButton::Look::Standard);
    };
    place(close_, "cmdClose", "Close", kReviewWidth - kReviewMargin);
    place(next_, "cmdNext", "Next", kReviewWidth - kReviewMargin - close_->width() - kReviewButtonGap);
    // Previous's right edge is two close widths and two gaps in from the right margin.
    place(previous_, "cmdPrevious", "Previous",
          kReviewWidth - kReviewMargin - 2 * (close_->width() + kReviewButtonGap));
    // Next and Previous are enabled or disabled by ShowPage.
    close_->setEnabled(true);
    connect(close_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(next_, &UcButton::ClickButton, this, [this] { ShowPage(current_ + 1); });
    connect(previous_, &UcButton::ClickButton, this, [this] { ShowPage(current_ - 1); });

    resize(kReviewWidth, buttonTop + close_->height() + kReviewButtonGap);
    // With no pages ShowPage returns at once, and the table and page heading stay empty.
    ShowPage(0);
    // Enter turns the page while there is one to turn to.
    (PageCount() > 1 ? next_ : close_)->setFocus();
}

void frmPaperReview::ShowPage(int page) {
    // Out-of-range pages are ignored, so the buttons and keys can ask for the page before the
    // first or after the last.
    if (page < 0 || page >= PageCount()) return;
    current_ = page;
    const PaperReview::Page& shown = pages_.at(page);
    // For the second of three pages the heading ends with "(page 2 of 3)".
    pageHeading_->setText(PaperReview::PartPointsText(shown.Part, shown.PartPoints, shown.PartMostPoints) +
                          QStringLiteral("   (page %1 of %2)").arg(page + 1).arg(PageCount()));
    // All rows of the page before are removed before the new page's rows are appended.
    model_->removeRows(0, model_->rowCount());
    for (const PaperReview::Line& line : shown.Lines) {
        QList<QStandardItem*> cells;
        // Cells follow the heading order; the points cell reads as "1 / 2" for one point out of
        // two.
        for (const QString& text : {line.Number, line.Question, PaperReview::AnswerShown(line), line.Right,
                                    QString::number(line.Points) + " / " + QString::number(line.MostPoints)}) {
            cells << new QStandardItem(text);
        }
        model_->appendRow(cells);
    }
    // Previous is enabled after the first page and Next before the last: with three pages, page
    // index 2 disables Next.
    for (const auto& [button, enabled] : {std::pair{previous_, page > 0}, std::pair{next_, page + 1 < PageCount()}}) {
        button->setEnabled(enabled);
        if (enabled) button->setStatus(UcButton::Look::Standard);
    }
}

// The cells of the page shown, row by row, as the model holds them.
QList<QStringList> frmPaperReview::ShownLines() const {
    QList<QStringList> shown;
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model_->columnCount(); ++column) cells << model_->item(row, column)->text();
        shown << cells;
    }
    return shown;
}

void frmPaperReview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) return ShowPage(current_ + 1);
    if (event->key() == Qt::Key_PageUp) return ShowPage(current_ - 1);
    // Any key but PageDown and PageUp goes to the base dialog's handling.
    BorderlessDialog::keyPressEvent(event);
}

// Only the custom controls are cleaned; the labels and table are plain Qt widgets.
void frmPaperReview::CleanControls() {
    header_->Clean();
    previous_->Clean();
    next_->Clean();
    close_->Clean();
}
