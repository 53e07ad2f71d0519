#include "ErrorCorrectionPage.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcErrorCorrection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Margin = 8;
constexpr int NoteWidth = 170;
constexpr int RowGap = 4;

const QString Line = QStringLiteral("I have went gone to the station to meet my aunt ");

using Looks = std::vector<std::function<void()>>;

void Type(UcErrorCorrection* item, const QString& text) {
    item->TextBox()->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(item->TextBox(), &enter);
}

void ClickStatus(UcErrorCorrection* item) {
    QWidget* cell = item->findChild<ItemStatusCell*>();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPoint pos(13, 10);
        QMouseEvent event(type, pos, cell->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &event);
    }
}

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
        {"right: the word struck through", Line, "went", false, [](UcErrorCorrection* i) { Type(i, "went"); }},
        {"wrong", Line, "went", false, [](UcErrorCorrection* i) { Type(i, "gone"); }},
        {"corrected: wrong, then right", Line, "went", false,
         [](UcErrorCorrection* i) {
             Type(i, "to");
             Type(i, "went");
         }},
        {"solution shown (\"?\" clicked)", Line, "went", false, [](UcErrorCorrection* i) { ClickStatus(i); }},
        {"a right line, empty box: \"-\"", "We met at the station and went home together ", "0", false,
         [](UcErrorCorrection* i) { Type(i, ""); }},
        {"check(99)", Line, "went", false, [](UcErrorCorrection* i) { i->check(UcErrorCorrection::ShowRight); }},
        {"word not in the line: at 2 px", Line, "Went;gone", false, [](UcErrorCorrection* i) { ClickStatus(i); }},
        {"covered (HideRightSide)", "Dear Aunt Nell, ", "-1", false,
         [](UcErrorCorrection* i) { i->setHideRightSide(true); }},
        {"font tag, setfont", "<csm>" + Line, "went", false, [](UcErrorCorrection* i) { i->setfont(); }},
        {"exam mode, open", Line, "went", true, [](UcErrorCorrection*) {}},
        {"exam mode, right answer", Line, "went", true, [](UcErrorCorrection* i) { Type(i, "went"); }},
        {"exam mode, empty box: \"-\"", Line, "0", true, [](UcErrorCorrection* i) { Type(i, "  "); }},
        {"markup, right", markup, "so", false, [](UcErrorCorrection* i) { Type(i, "so"); }},
        {"very long line", QStringLiteral("a very long line ").repeated(200), "line", false,
         [](UcErrorCorrection* i) { Type(i, "line"); }},
    };

    int top = Margin;
    for (const Row& row : rows) {
        auto* item = new UcErrorCorrection(page);
        item->setIsInExamMode(row.Exam);
        item->setQuestion(row.Question);
        item->setSolution(row.Solution);
        item->setReference(QStringLiteral("1"));
        auto* note = new QLabel(QString::fromUtf8(row.Note), page);
        note->setFont(VerdanaFont(7));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setGeometry(Margin, top, NoteWidth - 4, item->height());
        item->move(Margin + NoteWidth, top);
        top += item->height() + RowGap;
        looks->push_back([item, look = row.Look] { look(item); });
    }
    page->resize(Margin + NoteWidth + 688 + Margin, top + Margin);
    return {page, [looks] {
                for (const auto& look : *looks) look();
            }};
}
