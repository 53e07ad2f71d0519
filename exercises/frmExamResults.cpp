/*
 * Builds a read-only dialog that lists a learner's exam results. Headings and LineOf turn each
 * ExamResult into texts: the exam number, one column per paper from mdlExams::ScoredPapers, and
 * the completion date. The constructor places a header, a heading, a table of these lines and a
 * Close button, then sizes the table and the window to the number of results. Close and the
 * header's cancel click both end in reject.
 */
#include "exercises/frmExamResults.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

#include "common/mdlExamsCommon.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "platform/Colour.h"

namespace {

constexpr int kWidth = 560;
constexpr int kMargin = 20;
constexpr int kHeadingTop = 36;
constexpr int kLinesTop = 64;
constexpr int kLineHeight = 22;
constexpr int kMostLinesShown = 12;
constexpr int kButtonGap = 16;
// Widths of the columns before the last, which takes the rest.
constexpr int kColumnWidths[] = {70, 85, 125, 90};

// A paper with no points shows "-" rather than 0, so an unscored paper is told apart from a zero
// score.
QString Points(const std::optional<qint32>& points) { return points ? QString::number(*points) : QStringLiteral("-"); }

} // namespace

QStringList frmExamResults::Headings() {
    QStringList headings{"Exam"};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) headings << mdlExamsCommon::PaperName(paperNr);
    return headings << "Completed";
}

// Cells follow the order of Headings, since both walk ScoredPapers, so each paper's points fall
// under its own heading.
QStringList frmExamResults::LineOf(const ExamResult& Result) {
    QStringList line{"Exam " + QString::number(Result.ExamNr)};
    for (const qint32 paperNr : mdlExams::ScoredPapers()) line << Points(mdlExams::PaperPoints(Result, paperNr));
    return line << (Result.ExamDate.isNull() ? QStringLiteral("not yet")
                                             : Result.ExamDate.toString("yyyy-MM-dd hh:mm"));
}

frmExamResults::frmExamResults(QWidget* parent, const QString& Learner, const QList<ExamResult>& Results)
    : BorderlessDialog(parent, QStringLiteral("frmExamResults")),
      header_(new UcStdHeader(this)),
      heading_(new QLabel(this)),
      lines_(new QTableWidget(this)),
      close_(new UcButton(this)) {
    setWindowTitle("Tolvane - Exam results");
    DrawTitleRule();
    const QColor navy = platform::BgrColor(Palette::Navy);

    header_->setObjectName("UcHeader");
    // The header is placed and sized through TwipsX/TwipsY with a one-unit margin at each side,
    // whereas the heading, table and window below take plain geometry.
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(kWidth - 2));
    header_->setCaption("Exam results");
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);

    heading_->setObjectName("lblHeading");
    // A blank or all-space learner name falls back to the generic heading.
    heading_->setText(Learner.trimmed().isEmpty() ? QStringLiteral("Your exam results")
                                                  : "Exam results of " + Learner.trimmed());
    heading_->setFont(QFont("Verdana", 10, QFont::Bold));
    SetTextColour(heading_, Palette::Navy);
    heading_->setGeometry(kMargin, kHeadingTop, kWidth - 2 * kMargin, kLineHeight);

    const QStringList headings = Headings();
    lines_->setObjectName("lstResults");
    lines_->setColumnCount(int(headings.size()));
    lines_->setRowCount(int(Results.size()));
    lines_->setHorizontalHeaderLabels(headings);
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setFocusPolicy(Qt::NoFocus);
    lines_->setShowGrid(false);
    lines_->setFont(QFont("Verdana", 9));
    lines_->horizontalHeader()->setFont(QFont("Verdana", 9, QFont::Bold));
    // Only the first four columns get fixed widths; the last column stretches over whatever width
    // remains.
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column) {
        lines_->setColumnWidth(column, kColumnWidths[column]);
    }
    lines_->horizontalHeader()->setStretchLastSection(true);
    lines_->verticalHeader()->setDefaultSectionSize(kLineHeight);
    QPalette table = lines_->palette();
    table.setColor(QPalette::Text, navy);
    table.setColor(QPalette::Base, platform::BgrColor(Palette::White));
    lines_->setPalette(table);
    for (int row = 0; row < Results.size(); ++row) {
        const QStringList cells = LineOf(Results[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            lines_->setItem(row, column, item);
        }
    }
    // The table shows between one and twelve lines before it scrolls. With no results it keeps the
    // height of one empty line. With 20 results it is the header height plus 12 × 22 + 2 pixels,
    // and the rest scrolls.
    const int shown = std::clamp(int(Results.size()), 1, kMostLinesShown);
    const int linesHeight = lines_->horizontalHeader()->sizeHint().height() + shown * kLineHeight + 2;
    lines_->setGeometry(kMargin, kLinesTop, kWidth - 2 * kMargin, linesHeight);
    // The view opens on the last rows of the list.
    if (!Results.isEmpty()) lines_->scrollToBottom();

    close_->setObjectName("cmdClose");
    const int buttonTop = kLinesTop + linesHeight + kButtonGap;
    // The button is right-aligned to the margin: a button 90 wide would sit at x 450.
    close_->Move(TwipsX(kWidth - kMargin - close_->width()), TwipsY(buttonTop));
    close_->setCaption("Close");
    close_->setEnabled(true);
    close_->setStatus(UcButton::Look::Standard);
    connect(close_, &UcButton::ClickButton, this, &QDialog::reject);

    // The window height follows the table, leaving the same 16-pixel gap below the button as above
    // it.
    resize(kWidth, buttonTop + close_->height() + kButtonGap);
}

// Only the header and the button are cleaned; the heading label and the table have no Clean step
// here.
void frmExamResults::CleanControls() {
    header_->Clean();
    close_->Clean();
}
