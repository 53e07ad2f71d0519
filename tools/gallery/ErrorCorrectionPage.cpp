/*
 * Builds a page of error-correction lines, one per table row, each with a note beside it and a
 * look run once the page is shown. Every line gets its exam mode, question, solution and a
 * reference of "1" before it is placed. The rows stack down the page by their items' heights. The
 * looks go into one list that runs in order, without making the page the active window.
 */
#include "ErrorCorrectionPage.h"

#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcErrorCorrection.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

constexpr int CorrectionNoteWidth = 170;

const QString Line = QStringLiteral("I have went gone to the station to meet my aunt ");

// The answer put in the box and checked with Enter.
void Correct(UcErrorCorrection* item, const QString& text) {
    // The text is put straight into the box, and Enter is then sent to it, so the check comes from
    // the Return key rather than from a call on the item.
    item->TextBox()->setText(text);
    Enter(item->TextBox());
}

// One table row: the note, what the line is filled with, whether it is in exam mode, and the look
// run after the show.
struct Row {
    const char* Note;
    QString Question;
    QString Solution;
    bool Exam;
    std::function<void(UcErrorCorrection*)> Look;
};

} // namespace

GalleryPage MakeErrorCorrectionPage() {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Error-correction line"));
    page->setAutoFillBackground(true);
    auto looks = std::make_shared<Looks>();

    const QString markup = QStringLiteral("<b>bold</b> & <i>markup</i> stay text, and so ");
    const std::vector<Row> rows = {
        {"open", Line, "went", false, [](UcErrorCorrection*) {}},
        {"right: the word struck through", Line, "went", false, [](UcErrorCorrection* i) { Correct(i, "went"); }},
        {"wrong", Line, "went", false, [](UcErrorCorrection* i) { Correct(i, "gone"); }},
        {"corrected: wrong, then right", Line, "went", false,
         [](UcErrorCorrection* i) {
             // The wrong "to" comes first and "went" second, so the row shows a corrected answer.
             Correct(i, "to");
             Correct(i, "went");
         }},
        {"solution shown (\"?\" clicked)", Line, "went", false, [](UcErrorCorrection* i) { ClickStatus(i); }},
        {"a right line, empty box: \"-\"", "We met at the station and went home together ", "0", false,
         [](UcErrorCorrection* i) { Correct(i, ""); }},
        {"shown right", Line, "went", false,
         [](UcErrorCorrection* i) { i->check(UcErrorCorrection::Button::ShowRight); }},
        {"word not in the line: at 2 px", Line, "Went;gone", false, [](UcErrorCorrection* i) { ClickStatus(i); }},
        {"covered (HideRightSide)", "Dear Aunt Nell, ", "-1", false,
         [](UcErrorCorrection* i) { i->setHideRightSide(true); }},
        {"font tag, setfont", "<csm>" + Line, "went", false, [](UcErrorCorrection* i) { i->setfont(); }},
        {"exam mode, open", Line, "went", true, [](UcErrorCorrection*) {}},
        {"exam mode, right answer", Line, "went", true, [](UcErrorCorrection* i) { Correct(i, "went"); }},
        {"exam mode, empty box: \"-\"", Line, "0", true, [](UcErrorCorrection* i) { Correct(i, "  "); }},
        {"markup, right", markup, "so", false, [](UcErrorCorrection* i) { Correct(i, "so"); }},
        {"very long line", QStringLiteral("a very long line ").repeated(200), "line", false,
         [](UcErrorCorrection* i) { Correct(i, "line"); }},
    };

    int top = Margin;
    for (const Row& row : rows) {
        auto* item = new UcErrorCorrection(page);
        // Exam mode is set before the question and solution, in the same order for every row.
        item->setIsInExamMode(row.Exam);
        item->setQuestion(row.Question);
        item->setSolution(row.Solution);
        item->setReference(QStringLiteral("1"));
        auto* note = new QLabel(QString::fromUtf8(row.Note), page);
        note->setFont(VerdanaFont(7));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        // The note is as high as its item, so it wraps beside it; 4 pixels less than its column
        // keep it off the item.
        note->setGeometry(Margin, top, CorrectionNoteWidth - 4, item->height());
        item->move(Margin + CorrectionNoteWidth, top);
        top += item->height() + RowGap;
        // Each look is copied into its closure, because rows is a local vector that is gone once
        // this function returns.
        looks->push_back([item, look = row.Look] { look(item); });
    }
    // The width is the note column plus 688 pixels for the lines, with a margin on each side: 8 +
    // 170 + 688 + 8 = 874.
    page->resize(Margin + CorrectionNoteWidth + 688 + Margin, top + Margin);
    return {page, [looks] {
                for (const auto& look : *looks) look();
            }};
}
