#include "WordItemsPage.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcLetter.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/UcWordAssociation.h"
#include "controls/UcWordPuzzle.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Margin = 8;
constexpr int NoteWidth = 130;
constexpr int HeadingHeight = 18;
constexpr int RowGap = 4;
constexpr int WordColumnWidth = NoteWidth + 633 + 2 * Margin;

const QString Markup = QStringLiteral("<b>bold</b> & <i>markup</i> stay text");
const QString LongText = QStringLiteral("a very long clue ").repeated(100);

using Looks = std::vector<std::function<void()>>;

void Send(QWidget* target, QEvent::Type type, QPoint pos) {
    QMouseEvent event(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void Click(QWidget* target, QPoint pos) {
    Send(target, QEvent::MouseButtonPress, pos);
    Send(target, QEvent::MouseButtonRelease, pos);
}

void ClickStatus(QWidget* item) {
    auto* cell = item->findChild<ItemStatusCell*>();
    Click(cell, cell->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(14, 10));
}

// Keys as typed: each to the widget that holds the focus when it arrives.
void Type(const QString& text) {
    for (const QChar c : text) {
        if (QWidget* focused = QApplication::focusWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focused, &press);
        }
    }
}

class Column {
public:
    Column(QWidget* page, Looks& looks, int left) : page_(page), looks_(looks), left_(left) {}

    int Bottom() const { return top_; }

    void Heading(const QString& text) {
        auto* label = new QLabel(text, page_);
        label->setFont(VerdanaFont(8));
        label->setTextFormat(Qt::PlainText);
        label->move(left_, top_);
        top_ += HeadingHeight;
    }

    // A control of kind Control under a note; look runs once the page is shown.
    template <class Control>
    void Row(const QString& note, std::function<void(Control*)> look) {
        auto* control = new Control(page_);
        auto* label = new QLabel(note, page_);
        label->setFont(VerdanaFont(7));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setGeometry(left_, top_, NoteWidth - 4, std::max(control->height(), 24));
        control->move(left_ + NoteWidth, top_);
        top_ += std::max(control->height(), 24) + RowGap;
        looks_.push_back([control, look] { look(control); });
    }

    void Gap() { top_ += Margin; }

private:
    QWidget* page_;
    Looks& looks_;
    int left_;
    int top_ = Margin;
};

// A word item filled as the listening screen fills it: solution "Rabbit", pattern "r_bb__".
template <class Item>
void FillWord(Item* item, short number) {
    item->Clean();
    item->setReference(QStringLiteral("7"));
    item->setNumber(number);
    item->setQuestion(QStringLiteral("a small animal with long ears"));
    item->setSolution(QStringLiteral("Rabbit"));
    item->setPartString(QStringLiteral("r_bb__"));
}

template <class Item>
void AddWordItems(Column& column, const QString& heading, std::vector<std::pair<QString, std::function<void(Item*)>>> own) {
    column.Heading(heading);
    const auto row = [&column](const QString& note, std::function<void(Item*)> look) {
        column.Row<Item>(note, [look](Item* item) {
            FillWord(item, 4);
            look(item);
        });
    };
    row(QStringLiteral("open, as filled"), [](Item*) {});
    row(QStringLiteral("typed in part, focus in box 5"), [](Item* item) {
        item->SetFocus();
        Type(QStringLiteral("a"));
    });
    row(QStringLiteral("right"), [](Item* item) {
        item->SetFocus();
        Type(QStringLiteral("ait"));
    });
    row(QStringLiteral("wrong: boxes stay open"), [](Item* item) {
        item->SetFocus();
        Type(QStringLiteral("oot"));
    });
    row(QStringLiteral("corrected: wrong, then one letter retyped"), [](Item* item) {
        item->SetFocus();
        Type(QStringLiteral("oot"));
        item->UcLetter1(2)->setFocus();
        Type(QStringLiteral("a"));
        item->UcLetter1(5)->setFocus();
        Type(QStringLiteral("i"));
    });
    row(QStringLiteral("solution shown from \"?\""), [](Item* item) { ClickStatus(item); });
    row(QStringLiteral("given blank and marks; 13 boxes; disabled"), [](Item* item) {
        item->setSolution(QStringLiteral("o'clock - now"));
        item->setPartString(QStringLiteral("o'cl_ck - n_w"));
        item->setEnabled(false);
    });
    row(QStringLiteral("long solution shown: the first 13"), [](Item* item) {
        item->setSolution(QStringLiteral("Extraordinarily"));
        item->setPartString(QStringLiteral("e") + QStringLiteral("_").repeated(12));
        ClickStatus(item);
    });
    for (const auto& [note, look] : own) row(note, look);
    column.Gap();
}

template <class Row>
void FillClue(Row* row) {
    row->Clean();
    row->show();
    row->setNumber(3);
    row->setReference(QStringLiteral("41"));
    row->setQuestion(QStringLiteral("She keeps her money in"));
    row->setSolution(QStringLiteral("the bank"));
}

template <class Row>
void AddClueRows(Column& column, const QString& heading) {
    column.Heading(heading);
    const auto row = [&column](const QString& note, std::function<void(Row*)> look) {
        column.Row<Row>(note, [look](Row* item) {
            FillClue(item);
            look(item);
        });
    };
    row(QStringLiteral("open"), [](Row*) {});
    row(QStringLiteral("right at the first try"), [](Row* item) { item->DragDropCheck(1, QStringLiteral("the bank")); });
    row(QStringLiteral("wrong: \"The bank\""), [](Row* item) { item->DragDropCheck(2, QStringLiteral("The bank")); });
    row(QStringLiteral("corrected: wrong, then right"), [](Row* item) {
        item->DragDropCheck(2, QStringLiteral("The bank"));
        item->DragDropCheck(1, QStringLiteral("the bank"));
    });
    row(QStringLiteral("revealed with \"?\""), [](Row* item) { ClickStatus(item); });
    row(QStringLiteral("wrong after the reveal"), [](Row* item) {
        ClickStatus(item);
        item->DragDropCheck(2, QStringLiteral("the bank "));
    });
    row(QStringLiteral("markup, long clue and solution shown"), [](Row* item) {
        item->setQuestion(Markup + QLatin1Char(' ') + LongText);
        item->setSolution(Markup + QLatin1Char(' ') + LongText);
        ClickStatus(item);
    });
    column.Gap();
}

} // namespace

GalleryPage MakeWordItemsPage() {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Word items"));
    page->setAutoFillBackground(true);
    auto looks = std::make_shared<Looks>();

    Column left(page, *looks, Margin);
    AddWordItems<UcWordAssociation>(
        left, QStringLiteral("UcWordAssociation: 633 x 24; solution \"Rabbit\", pattern \"r_bb__\""),
        {{QStringLiteral("markup prompt"), [](UcWordAssociation* item) { item->setQuestion(Markup + QLatin1Char(' ') + LongText); }}});
    AddWordItems<UcSndWordAssociation>(
        left, QStringLiteral("UcSndWordAssociation: 315 x 24, play button; Question shown nowhere"),
        {{QStringLiteral("play under the pointer"),
          [](UcSndWordAssociation* item) { Send(item, QEvent::MouseMove, QPoint(274, 12)); }}});

    Column right(page, *looks, WordColumnWidth + Margin);
    AddClueRows<UcWordPuzzleLarge>(right, QStringLiteral("UcWordPuzzleLarge: 638 x 40; solution \"the bank\""));
    AddClueRows<UcWordPuzzle>(right, QStringLiteral("UcWordPuzzle: 643 x 24; the status back stays blue-grey"));
    right.Heading(QStringLiteral("WordPuzzleSolution: 121 x 24 tiles"));
    right.Row<WordPuzzleSolution>(QStringLiteral("new: \"Label1\""), [](WordPuzzleSolution*) {});
    right.Row<WordPuzzleSolution>(QStringLiteral("\"the bank\""),
                                  [](WordPuzzleSolution* tile) { tile->setSolution(QStringLiteral("the bank")); });
    right.Row<WordPuzzleSolution>(QStringLiteral("markup, long"), [](WordPuzzleSolution* tile) {
        tile->setSolution(Markup + QLatin1Char(' ') + LongText);
    });

    page->resize(WordColumnWidth + NoteWidth + 643 + 3 * Margin, std::max(left.Bottom(), right.Bottom()));
    return {page, [page, looks] {
                QApplication::setActiveWindow(page);
                for (const auto& look : *looks) look();
            }};
}
