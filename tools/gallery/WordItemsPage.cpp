/*
 * Builds two columns of labelled rows: the left holds both letter-box word items, and the right
 * holds both clue-row puzzles and three solution tiles. Column adds a note and a control per row
 * and stores that row's look in the shared Looks list. ActivePage returns the page with a function
 * that runs those looks after showing. Each word row is first refilled with the same word by
 * FillWord, and each clue row by FillClue, so rows differ only in their own step. Typing goes to
 * whichever widget holds the focus, so it relies on focus moving from box to box.
 */
#include "WordItemsPage.h"

#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcLetter.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/UcWordAssociation.h"
#include "controls/UcWordPuzzle.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"

#include <QApplication>
#include <QLabel>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

constexpr int WordNoteWidth = 130;
constexpr int WordRowHeight = 24;
// The right column starts past the note, the 633-pixel item and two margins.
constexpr int WordColumnWidth = WordNoteWidth + 633 + 2 * Margin;

// Keys as typed: each to the widget that holds the focus when it arrives.
void TypeIntoFocus(const QString& text) {
    // The focus widget is looked up again for every character, since a typed letter can move the
    // focus; a character that arrives with no focus widget is dropped.
    for (const QChar c : text) {
        if (QWidget* focused = QApplication::focusWidget()) Type(focused, QString(c));
    }
}

// A word item filled as the listening screen fills it: solution "Rabbit", pattern "r_bb__".
template <class Item>
void FillWord(Item* item, short number) {
    // Clean comes first, so each fill starts from an empty item.
    item->Clean();
    item->setReference(QStringLiteral("7"));
    item->setNumber(number);
    item->setQuestion(QStringLiteral("a small animal with long ears"));
    item->setSolution(QStringLiteral("Rabbit"));
    // Against "Rabbit", the open boxes are 2, 5 and 6 counting from 1, and they take a, i and t.
    item->setPartString(QStringLiteral("r_bb__"));
}

template <class Item>
void AddWordItems(Column& column, const QString& heading,
                  std::vector<std::pair<QString, std::function<void(Item*)>>> own) {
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
        TypeIntoFocus(QStringLiteral("a"));
    });
    row(QStringLiteral("right"), [](Item* item) {
        item->SetFocus();
        // "ait" fills the three open boxes to spell "rabbit".
        TypeIntoFocus(QStringLiteral("ait"));
    });
    row(QStringLiteral("wrong: boxes stay open"), [](Item* item) {
        item->SetFocus();
        // "oot" gives "roboot", with o in boxes 2 and 5 and t in box 6.
        TypeIntoFocus(QStringLiteral("oot"));
    });
    row(QStringLiteral("corrected: wrong, then one letter retyped"), [](Item* item) {
        item->SetFocus();
        TypeIntoFocus(QStringLiteral("oot"));
        // Box 2 is retyped with a and box 5 with i, which turns "roboot" into "rabbit".
        item->UcLetter1(2)->setFocus();
        TypeIntoFocus(QStringLiteral("a"));
        item->UcLetter1(5)->setFocus();
        TypeIntoFocus(QStringLiteral("i"));
    });
    row(QStringLiteral("solution shown from \"?\""), [](Item* item) { ClickStatus(item); });
    row(QStringLiteral("given blank and marks; 13 boxes; disabled"), [](Item* item) {
        // 13 characters; the pattern leaves open only the o after "cl" and the o in "now", and
        // gives the apostrophe, spaces and dash.
        item->setSolution(QStringLiteral("o'clock - now"));
        item->setPartString(QStringLiteral("o'cl_ck - n_w"));
        item->setEnabled(false);
    });
    row(QStringLiteral("long solution shown: the first 13"), [](Item* item) {
        item->setSolution(QStringLiteral("Extraordinarily"));
        // "e" plus 12 underscores makes 13 boxes for a 15-letter solution.
        item->setPartString(QStringLiteral("e") + QStringLiteral("_").repeated(12));
        ClickStatus(item);
    });
    // Rows specific to the item type come after the eight shared rows.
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
    row(QStringLiteral("right at the first try"),
        [](Row* item) { item->DragDropCheck(1, QStringLiteral("the bank")); });
    // "The bank" differs from the solution only in its capital T.
    row(QStringLiteral("wrong: \"The bank\""), [](Row* item) { item->DragDropCheck(2, QStringLiteral("The bank")); });
    row(QStringLiteral("corrected: wrong, then right"), [](Row* item) {
        item->DragDropCheck(2, QStringLiteral("The bank"));
        item->DragDropCheck(1, QStringLiteral("the bank"));
    });
    row(QStringLiteral("revealed with \"?\""), [](Row* item) { ClickStatus(item); });
    row(QStringLiteral("wrong after the reveal"), [](Row* item) {
        ClickStatus(item);
        // The text differs from the solution only by a trailing space.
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

    Column left(page, *looks, Margin, WordNoteWidth, WordRowHeight);
    AddWordItems<UcWordAssociation>(
        left, QStringLiteral("UcWordAssociation: 633 x 24; solution \"Rabbit\", pattern \"r_bb__\""),
        {{QStringLiteral("markup prompt"),
          [](UcWordAssociation* item) { item->setQuestion(Markup + QLatin1Char(' ') + LongText); }}});
    AddWordItems<UcSndWordAssociation>(
        left, QStringLiteral("UcSndWordAssociation: 315 x 24, play button; Question shown nowhere"),
        {{QStringLiteral("play under the pointer"),
          [](UcSndWordAssociation* item) { PointerMove(item, QPoint(274, 12)); }}});

    Column right(page, *looks, WordColumnWidth + Margin, WordNoteWidth, WordRowHeight);
    AddClueRows<UcWordPuzzleLarge>(right, QStringLiteral("UcWordPuzzleLarge: 638 x 40; solution \"the bank\""));
    AddClueRows<UcWordPuzzle>(right, QStringLiteral("UcWordPuzzle: 643 x 24; the status back stays blue-grey"));
    right.Heading(QStringLiteral("WordPuzzleSolution: 121 x 24 tiles"));
    right.Row<WordPuzzleSolution>(QStringLiteral("new: \"Label1\""), [](WordPuzzleSolution*) {});
    right.Row<WordPuzzleSolution>(QStringLiteral("\"the bank\""),
                                  [](WordPuzzleSolution* tile) { tile->setSolution(QStringLiteral("the bank")); });
    right.Row<WordPuzzleSolution>(QStringLiteral("markup, long"), [](WordPuzzleSolution* tile) {
        tile->setSolution(Markup + QLatin1Char(' ') + LongText);
    });

    // The width holds the right column's start, its notes, the 643-pixel widest clue row and the
    // margins; the height is that of the taller column.
    page->resize(WordColumnWidth + WordNoteWidth + 643 + 3 * Margin, std::max(left.Bottom(), right.Bottom()));
    return ActivePage(page, looks);
}
