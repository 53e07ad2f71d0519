/*
 * Builds the choice-items gallery page as two columns of controls. Each row's control is created
 * and filled at once, and its look is deferred. Column::Row records each look in a shared Looks
 * list, and ActivePage runs that list only once the page is shown and active. AddStates gives both
 * item types the same six basic states from one fill function and the indices of a right and a
 * wrong option. The other rows override texts or exam mode in their fill or look, and the two
 * headers follow the cloze rows in the right column.
 */
#include "ChoiceItemsPage.h"

#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/RadioOption.h"
#include "controls/Uc2LineHeader.h"
#include "controls/Uc2LineHeaderSmall.h"
#include "controls/Uc4Choice.h"
#include "controls/UcMultiCloze.h"

#include <QApplication>
#include <QLabel>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

// Width of the note beside each row. The column adds the 643-pixel Uc4Choice and a margin on each
// side: 150 + 643 + 2 * 8 = 809 pixels.
constexpr int ChoiceNoteWidth = 150;
constexpr int ChoiceColumnWidth = ChoiceNoteWidth + 643 + 2 * Margin;

// Clicks the option of the given index at a fixed point inside it, so the indices used on this
// page count as Option() counts them.
void ClickOption(ChoiceItem* item, int index) { Click(item->Option(index), QPoint(8, 11)); }

// The states every choice item shows, given how to fill a row.
template <class Item>
void AddStates(Column& column, const std::function<void(Item*)>& fill, int right, int wrong) {
    // Every state is a fresh control built by the same fill, so the rows differ only in what their
    // look clicks; the open row's look does nothing.
    column.Row<Item>(QStringLiteral("open"), fill, [](Item*) {});
    column.Row<Item>(QStringLiteral("right"), fill, [right](Item* item) { ClickOption(item, right); });
    column.Row<Item>(QStringLiteral("wrong: stays selected"), fill, [wrong](Item* item) { ClickOption(item, wrong); });
    // The wrong option is clicked first, so this row shows an answer changed to the right one
    // rather than a right answer alone.
    column.Row<Item>(QStringLiteral("corrected: wrong, then right"), fill, [right, wrong](Item* item) {
        ClickOption(item, wrong);
        ClickOption(item, right);
    });
    column.Row<Item>(QStringLiteral("solution shown (\"?\" clicked)"), fill, [](Item* item) { ClickStatus(item); });
    // The wrong click comes before disabling, so the disabled look is shown over a wrong answer.
    column.Row<Item>(QStringLiteral("disabled, after a wrong answer"), fill, [wrong](Item* item) {
        ClickOption(item, wrong);
        item->setEnabled(false);
    });
}

// Option 2 is "had", which matches solution "2", so AddStates is given 2 as right and 0 as wrong.
void FillFourChoice(Uc4Choice* item) {
    item->setNumber(3);
    item->setQuestion(QStringLiteral("By the time we arrived, the film ___ already started, so we waited outside."));
    item->setSolution(QStringLiteral("2"));
    item->setSolution0(QStringLiteral("has"));
    item->setSolution1(QStringLiteral("was"));
    item->setSolution2(QStringLiteral("had"));
    item->setSolution3(QStringLiteral("have been"));
}

// The cloze fill sets no question text. Solution "1" is "in", so the states use 1 as right and 3
// ("by") as wrong.
void FillCloze(UcMultiCloze* item) {
    item->setNumber(7);
    item->setSolution(QStringLiteral("1"));
    item->setSolution0(QStringLiteral("on"));
    item->setSolution1(QStringLiteral("in"));
    item->setSolution2(QStringLiteral("at"));
    item->setSolution3(QStringLiteral("by"));
}

} // namespace

GalleryPage MakeChoiceItemsPage() {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Choice items"));
    page->setAutoFillBackground(true);
    // The columns keep a reference to this list, and ActivePage keeps the shared pointer, so the
    // looks outlive both columns once this function returns.
    auto looks = std::make_shared<Looks>();

    Column left(page, *looks, Margin, ChoiceNoteWidth);
    left.Heading(QStringLiteral("Uc4Choice: 643 x 70; solution \"2\" (\"had\")"));
    AddStates<Uc4Choice>(left, FillFourChoice, 2, 0);
    left.Row<Uc4Choice>(QStringLiteral("its header's exam cover, after a wrong answer"), FillFourChoice,
                        [](Uc4Choice* item) {
                            ClickOption(item, 1);
                            // The header is found among the item's children, and its exam mode is
                            // switched on in the look, after the wrong click and after the page is
                            // shown.
                            item->findChild<Uc2LineHeader*>()->setExamMode(true);
                        });
    left.Row<Uc4Choice>(QStringLiteral("markup"), FillFourChoice, [](Uc4Choice* item) {
        // The look replaces texts already filled on a shown control. Option 0 now holds Markup and
        // is clicked, which is a wrong answer against solution "2".
        item->setQuestion(Markup + QStringLiteral(" stays text"));
        item->setSolution0(Markup);
        item->setSolution3(QStringLiteral("&amp; <br>"));
        ClickOption(item, 0);
    });
    // All five texts become LongText, and the right option 2 is clicked, so the right look is
    // tried with overflowing texts.
    left.Row<Uc4Choice>(QStringLiteral("very long texts"), FillFourChoice, [](Uc4Choice* item) {
        item->setQuestion(LongText);
        item->setSolution0(LongText);
        item->setSolution1(LongText);
        item->setSolution2(LongText);
        item->setSolution3(LongText);
        ClickOption(item, 2);
    });
    // The fill sets only the number, so question, options and solution keep whatever the control
    // starts with when "?" is clicked.
    left.Row<Uc4Choice>(
        QStringLiteral("Null texts and solution, \"?\" clicked"), [](Uc4Choice* item) { item->setNumber(4); },
        [](Uc4Choice* item) { ClickStatus(item); });

    // The right column starts one column width plus a margin in: 809 + 8 = 817 pixels.
    Column right(page, *looks, ChoiceColumnWidth + Margin, ChoiceNoteWidth);
    right.Heading(QStringLiteral("UcMultiCloze: 632 x 24; solution \"1\" (\"in\")"));
    AddStates<UcMultiCloze>(right, FillCloze, 1, 3);
    right.Row<UcMultiCloze>(QStringLiteral("the worked example"), FillCloze,
                            [](UcMultiCloze* item) { item->check(ChoiceItemModel::Pick::Example()); });
    // Exam mode is switched on before the solution and captions are filled, in the same order for
    // each exam row.
    const auto examFill = [](UcMultiCloze* item) {
        item->setIsInExamMode(true);
        FillCloze(item);
    };
    right.Row<UcMultiCloze>(QStringLiteral("exam mode, open"), examFill, [](UcMultiCloze*) {});
    // The three clicks pass through the right option 1 and end on option 2, which is wrong against
    // solution "1".
    right.Row<UcMultiCloze>(QStringLiteral("exam mode, wrong then right then wrong"), examFill, [](UcMultiCloze* item) {
        ClickOption(item, 0);
        ClickOption(item, 1);
        ClickOption(item, 2);
    });
    right.Row<UcMultiCloze>(QStringLiteral("exam mode, Answer = 3 restored"), examFill,
                            [](UcMultiCloze* item) { item->setAnswer(3); });
    right.Row<UcMultiCloze>(QStringLiteral("markup"), FillCloze, [](UcMultiCloze* item) {
        item->setSolution0(QStringLiteral("<b>x</b>"));
        item->setSolution1(QStringLiteral("&amp;"));
        item->setSolution2(QStringLiteral("a & b"));
        // Option 2 now reads "a & b" and is the wrong one clicked; options 0 and 1 carry a tag and
        // an entity.
        ClickOption(item, 2);
    });
    right.Row<UcMultiCloze>(QStringLiteral("very long captions"), FillCloze, [](UcMultiCloze* item) {
        item->setSolution0(LongText);
        item->setSolution1(LongText);
        item->setSolution2(LongText);
        item->setSolution3(LongText);
        // Option 1 is the right one, so the long captions are seen with a right answer.
        ClickOption(item, 1);
    });
    right.Row<UcMultiCloze>(
        QStringLiteral("Null captions and solution, \"?\" clicked"), [](UcMultiCloze* item) { item->setNumber(0); },
        [](UcMultiCloze* item) { ClickStatus(item); });

    right.Gap();
    right.Heading(QStringLiteral("Uc2LineHeader 643 x 40 and Uc2LineHeaderSmall 632 x 24"));
    // Each picture value gets a large and a small header row with the same note. The large header
    // takes its number as text, the small one as an int.
    for (const short picture : {0, 1, 2, 3}) {
        const QString note = QStringLiteral("setPicture(%1)").arg(picture);
        right.Row<Uc2LineHeader>(
            note,
            [](Uc2LineHeader* header) {
                header->setNumber(QStringLiteral("12"));
                header->setQuestion(QStringLiteral("Which of these words completes the sentence best? ") + LongText);
            },
            [picture](Uc2LineHeader* header) { header->setPicture(picture); });
        right.Row<Uc2LineHeaderSmall>(
            note,
            [](Uc2LineHeaderSmall* header) {
                header->setNumber(12);
                header->setQuestion(Markup);
            },
            [picture](Uc2LineHeaderSmall* header) { header->setPicture(picture); });
    }
    right.Row<Uc2LineHeader>(
        QStringLiteral("ExamMode"), [](Uc2LineHeader* header) { header->setNumber(QStringLiteral("1")); },
        [](Uc2LineHeader* header) {
            header->setPicture(3);
            header->setExamMode(true);
        });
    right.Row<Uc2LineHeaderSmall>(
        QStringLiteral("IsInExamMode before the show"),
        [](Uc2LineHeaderSmall* header) {
            // Exam mode is set here in the fill, before the page is shown, whereas the large
            // header's ExamMode row above switches it on in its look.
            header->setIsInExamMode(true);
            header->setQuestion(QStringLiteral("the question box reaches over the cell's place"));
        },
        [](Uc2LineHeaderSmall* header) { header->setPicture(3); });
    right.Row<Uc2LineHeaderSmall>(
        QStringLiteral("Clean: question emptied, number kept"),
        [](Uc2LineHeaderSmall* header) {
            header->setNumber(5);
            header->setQuestion(QStringLiteral("gone after Clean"));
            header->setPicture(2);
        },
        [](Uc2LineHeaderSmall* header) { header->Clean(); });

    // The width is both columns plus the margin between them: 2 * 809 + 8 = 1626. The height
    // follows the taller column.
    page->resize(2 * ChoiceColumnWidth + Margin, std::max(left.Bottom(), right.Bottom()));
    return ActivePage(page, looks);
}
