/*
 * Builds the gallery page that shows each typed answer item in a range of states, side by side in
 * two columns. MakeAnswerItemsPage makes the page and one shared Looks, and lays out two Column
 * objects over it. For each item kind, AddKind puts a heading, the six states every typed item
 * shows, then the kind's own states, and then a gap. Each row's callback first runs the kind's
 * fill, then its look, so every look starts from the same filled item. The page is sized to the
 * taller column and handed to ActivePage together with the Looks.
 */
#include "AnswerItemsPage.h"

#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UCDico.h"
#include "controls/UCpast.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcSingleLine.h"
#include "controls/UcSndNormal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

// Width of the note beside each row; it is passed as the last argument of both columns.
constexpr int AnswerNoteWidth = 150;
// The 634 matches the widest item named in the headings (UcPastLong1Line, 634 x 24). A column is
// therefore 784 plus two margins wide.
constexpr int AnswerColumnWidth = AnswerNoteWidth + 634 + 2 * Margin;

// One item kind: how a row is filled, a right and a wrong answer, and the looks of its own.
template <class Item>
struct Kind {
    // Shown above the kind's rows, with its size and solution, so the states can be read against
    // it.
    QString heading;
    // Sets number, question or present, and solution; it runs before every look of the kind.
    std::function<void(Item*)> fill;
    // Typed for the right, corrected and similar rows; its case or trailing space can differ from
    // the solution.
    QString right;
    QString wrong;
    // Pairs of note and look, added after the six shared rows in the order given.
    std::vector<std::pair<QString, std::function<void(Item*)>>> ownLooks;
};

// The looks every typed answer item shows, then the kind's own.
template <class Item>
void AddKind(Column& column, const Kind<Item>& kind) {
    column.Heading(kind.heading);
    // fill and look are captured by value, so the row callback keeps no reference to kind or to
    // this frame.
    const auto row = [&](const QString& note, std::function<void(Item*)> look) {
        column.Row<Item>(note, [fill = kind.fill, look](Item* item) {
            fill(item);
            look(item);
        });
    };
    // Copied out so the lambdas below hold their own strings rather than a reference into kind.
    const QString right = kind.right;
    const QString wrong = kind.wrong;
    row(QStringLiteral("open"), [](Item*) {});
    row(QStringLiteral("right"), [right](Item* item) {
        Type(item->TextBox(), right);
        Enter(item->TextBox());
    });
    row(QStringLiteral("wrong"), [wrong](Item* item) {
        Type(item->TextBox(), wrong);
        Enter(item->TextBox());
    });
    // Shows an item whose wrong answer was entered and then replaced: the box is cleared between
    // the two entries, so the right text is not appended to the wrong one.
    row(QStringLiteral("corrected"), [right, wrong](Item* item) {
        Type(item->TextBox(), wrong);
        Enter(item->TextBox());
        item->TextBox()->clear();
        Type(item->TextBox(), right);
        Enter(item->TextBox());
    });
    // Reached through ClickStatus alone, with nothing typed first.
    row(QStringLiteral("solution shown"), [](Item* item) { ClickStatus(item); });
    // The wrong text is typed but never entered, so the disabled look shows unjudged text.
    row(QStringLiteral("disabled"), [wrong](Item* item) {
        Type(item->TextBox(), wrong);
        item->setEnabled(false);
    });
    // Each own look still runs after fill through row, like the shared ones.
    for (const auto& [note, look] : kind.ownLooks) row(note, look);
    column.Gap();
}

} // namespace

GalleryPage MakeAnswerItemsPage() {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Answer items"));
    page->setAutoFillBackground(true);
    // Both columns take a reference to this object, and ActivePage gets the shared pointer, so it
    // is not tied to this function's lifetime.
    auto looks = std::make_shared<Looks>();

    // The left column starts one margin in from the page edge.
    Column left(page, *looks, Margin, AnswerNoteWidth);
    AddKind(left,
            Kind<UCDico>{QStringLiteral("UCDico: 633 x 24, white status cell when solved; solution \"<u>to go; walk\""),
                         [](UCDico* item) {
                             item->setNumber(1);
                             item->setPresent(QStringLiteral("gehen (verb)"));
                             item->setSolution(QStringLiteral("<u>to go; walk"));
                         },
                         QStringLiteral("walk"),
                         QStringLiteral("run"),
                         {{QStringLiteral("ShowAllSolution, right"),
                           [](UCDico* item) {
                               item->setShowAllSolution(true);
                               Type(item->TextBox(), QStringLiteral("walk"));
                               Enter(item->TextBox());
                           }},
                          {QStringLiteral("markup, curly apostrophe, tab"), [](UCDico* item) {
                               // The present is swapped for Markup after fill has set it; the
                               // typed answer mixes a curly apostrophe and a tab.
                               item->setPresent(Markup);
                               Type(item->TextBox(), QStringLiteral("isn\u2019t\tit"));
                               Enter(item->TextBox());
                           }}}});
    AddKind(left,
            Kind<UcPastLong>{QStringLiteral("UcPastLong: 632 x 40; solution \"0\": no word (typed \"-\" or nothing)"),
                             [](UcPastLong* item) {
                                 item->setNumber(12);
                                 item->setQuestion(QStringLiteral(
                                     "She ___ (live) in Dublin since 2000, and she still likes the city a lot."));
                                 item->setSolution(QStringLiteral("has lived; <u>has been living"));
                             },
                             QStringLiteral("has lived"),
                             QStringLiteral("lived"),
                             {{QStringLiteral("right, then Enter: line break"),
                               [](UcPastLong* item) {
                                   // The second Enter follows an answer already entered, and the
                                   // "x" is typed after it, so the row shows what further keys do
                                   // once the item is judged.
                                   Type(item->TextBox(), QStringLiteral("has been living"));
                                   Enter(item->TextBox());
                                   Enter(item->TextBox());
                                   Type(item->TextBox(), QStringLiteral("x"));
                               }},
                              {QStringLiteral("\"-\" right for \"0\""),
                               [](UcPastLong* item) {
                                   // Question and solution are both replaced, and Enter is pressed
                                   // on an empty box against the "0" solution.
                                   item->setQuestion(QStringLiteral("I have ___ money left."));
                                   item->setSolution(QStringLiteral("0"));
                                   Enter(item->TextBox());
                               }},
                              {QStringLiteral("\"0;not\" and \"10\" shown"),
                               [](UcPastLong* item) {
                                   // Three alternatives, so the shown solution lists more than
                                   // one.
                                   item->setSolution(QStringLiteral("0;not;10"));
                                   ClickStatus(item);
                               }},
                              {QStringLiteral("markup, long text"), [](UcPastLong* item) {
                                   // Markup is joined to LongText by a space, and the answer
                                   // starts with an HTML-like tag and entity, to show how both
                                   // render.
                                   item->setQuestion(Markup + QLatin1Char(' ') + LongText);
                                   Type(item->TextBox(), QStringLiteral("<b>&amp;</b> ") + LongText);
                                   Enter(item->TextBox());
                               }}}});
    AddKind(left,
            Kind<UcSingleLine>{QStringLiteral("UcSingleLine: 632 x 24; question \"Name, age\" shows its first part"),
                               [](UcSingleLine* item) {
                                   item->setNumber(3);
                                   item->setQuestion(QStringLiteral("Name, age"));
                                   item->setSolution(QStringLiteral("Mira"));
                                   item->TextBox()->clear();
                               },
                               QStringLiteral("mira"),
                               QStringLiteral("Mara"),
                               {{QStringLiteral("Enable False"),
                                 [](UcSingleLine* item) {
                                     // setEnable (a member of the item) differs from the
                                     // setEnabled used by the shared disabled row.
                                     item->setQuestion(QStringLiteral("Text shown, no input"));
                                     item->setEnable(false);
                                 }},
                                {QStringLiteral("header look, exam cover (as the reading screen)"),
                                 [](UcSingleLine* item) {
                                     // Header and exam mode are both set on, the state the note
                                     // calls the reading screen's.
                                     item->setQuestion(QStringLiteral("Questions 1 - 5: which paragraph says this?"));
                                     item->setIsHeader(false);
                                     item->setIsHeader(true);
                                     item->setExamMode(true);
                                 }},
                                {QStringLiteral("markup, tab, long"), [](UcSingleLine* item) {
                                     item->setQuestion(Markup + QStringLiteral("\t") + LongText);
                                 }}}});

    // Starts one full column width plus a margin in, so the right column begins where the left one
    // ends plus its gap.
    Column right(page, *looks, AnswerColumnWidth + Margin, AnswerNoteWidth);
    AddKind(right, Kind<UcPastLong1Line>{
                       QStringLiteral("UcPastLong1Line: 634 x 24, one capital letter; solution \"C\""),
                       [](UcPastLong1Line* item) {
                           // This kind's number is given as text, not as an integer like the other
                           // kinds.
                           item->setNumber(QStringLiteral("7"));
                           item->setQuestion(QStringLiteral("The writer recommends booking early."));
                           item->setSolution(QStringLiteral("C"));
                       },
                       QStringLiteral("c"),
                       QStringLiteral("b"),
                       {{QStringLiteral("empty Enter, wrong: \"-\" taken away"),
                         [](UcPastLong1Line* item) { Enter(item->TextBox()); }},
                        {QStringLiteral("empty Enter, right for \"0\""),
                         [](UcPastLong1Line* item) {
                             item->setSolution(QStringLiteral("0"));
                             Enter(item->TextBox());
                         }},
                        {QStringLiteral("SetSol: the worked example"), [](UcPastLong1Line* item) { item->SetSol(); }},
                        {QStringLiteral("ExamMode cover, IsHeader"),
                         [](UcPastLong1Line* item) {
                             item->setIsHeader(true);
                             item->setExamMode(true);
                         }},
                        {QStringLiteral("markup"), [](UcPastLong1Line* item) {
                             item->setQuestion(Markup + QLatin1Char(' ') + LongText);
                             Type(item->TextBox(), QStringLiteral("&"));
                         }}}});
    AddKind(right, Kind<UCpast>{QStringLiteral("UCpast: 292 x 24; solution \"went; has gone\""),
                                [](UCpast* item) {
                                    item->setNumber(4);
                                    item->setPresent(QStringLiteral("go"));
                                    item->setSolution(QStringLiteral("went; has gone"));
                                },
                                QStringLiteral("Went "),
                                QStringLiteral("goed"),
                                {{QStringLiteral("markup, curly apostrophe, long"), [](UCpast* item) {
                                      item->setPresent(Markup);
                                      Type(item->TextBox(), QStringLiteral("didn\u2019t ") + LongText);
                                      Enter(item->TextBox());
                                  }}}});
    AddKind(right, Kind<UcSndNormal>{QStringLiteral("UcSndNormal: 431 x 24, play button; solution \"thirteen\""),
                                     [](UcSndNormal* item) {
                                         item->setNumber(9);
                                         item->setSolution(QStringLiteral("thirteen"));
                                     },
                                     QStringLiteral("Thirteen"),
                                     QStringLiteral("thirty"),
                                     {{QStringLiteral("play under the pointer"),
                                       [](UcSndNormal* item) { PointerMove(item, QPoint(390, 12)); }},
                                      {QStringLiteral("markup, tab"), [](UcSndNormal* item) {
                                           Type(item->TextBox(), QStringLiteral("<b>\t&"));
                                           Enter(item->TextBox());
                                       }}}});

    // The width runs to the right column's end: it starts at AnswerColumnWidth + Margin and is
    // AnswerColumnWidth wide. With a Margin of 10 that is 804 + 804 = 1608. The height is
    // whichever column reaches lower.
    page->resize(2 * AnswerColumnWidth + Margin, std::max(left.Bottom(), right.Bottom()));
    return ActivePage(page, looks);
}
