/*
 * A multiple-choice answer item. It adopts a question header and a fixed row of radio options, one
 * per column. Option clicks, a click on the header's picture and keys all go to check, which asks
 * ChoiceItemModel::Next for the step from the rules, the header's current picture, the right
 * option read from the solution and the pick. The step sets the header's picture and may select
 * the right option, make the item an example, solve it or emit Solved. The keyboard focus stays on
 * the item itself, while a key option is marked and announced.
 */
#include "controls/ChoiceItem.h"

#include "controls/AccessibleControls.h"
#include "controls/Palette.h"
#include "controls/QuestionHeader.h"
#include "controls/RadioOption.h"
#include "platform/Colour.h"

#include <QKeyEvent>

#include <algorithm>

using ChoiceItemModel::OptionCount;

ChoiceItem::ChoiceItem(const ChoiceItemModel::Rules& rules, QWidget* parent)
    : AnswerItemControl(parent), rules_(rules) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, platform::BgrColor(Palette::LightGrey));
    setPalette(colours);
    // Tab reaches the item; a click on an option leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

// Adopt has to come before any member that uses header_ or options_; the columns are split from
// the row's left edge and width, and its top is kept for ShowLayout.
void ChoiceItem::Adopt(QuestionHeader* header, const std::array<RadioOption*, OptionCount>& options, QRect row) {
    header_ = header;
    options_ = options;
    columns_ = ChoiceItemModel::Columns(row.left(), row.width());
    rowTop_ = row.top();
    connect(header_, &QuestionHeader::pctClick, this, [this] { check(ChoiceItemModel::Pick::Reveal()); });
    for (int i = 0; i < OptionCount; ++i) {
        connect(options_[i], &RadioOption::Click, this, [this, i] { OptionClicked(i); });
    }
}

void ChoiceItem::SetFocus() {
    if (Shown() && !IsExample()) setFocus();
}

QString ChoiceItem::Solution() const { return header_->Solution(); }

void ChoiceItem::setSolution(const QString& Solution) { header_->setSolution(Solution); }

QString ChoiceItem::OptionCaption(int Index) const { return options_[Index]->Caption(); }

void ChoiceItem::setOptionCaption(int Index, const QString& Caption) {
    RadioOption* option = options_[Index];
    option->setCaption(Caption);
    // A caption wider than its column narrows the option to the column; a narrower one keeps the
    // option's own width.
    if (option->width() > columns_[Index].width) {
        option->SetWidth(float(columns_[Index].width));
    }
}

ItemState ChoiceItem::State() const { return header_->Picture(); }

void ChoiceItem::ShowLayout() {
    header_->move(0, 0);
    for (int i = 0; i < OptionCount; ++i) {
        options_[i]->move(columns_[i].left, rowTop_);
        options_[i]->SetWidth(float(columns_[i].width));
    }
    // The options' own show made them clickable again.
    if (isSolved_) {
        LockOptions();
    }
}

void ChoiceItem::OptionClicked(int Index) {
    // Once solved only the option clicked last still reacts (it unlocks itself as it repaints after its
    // click), and it is selected already.
    if (isSolved_) {
        return;
    }
    // Locked marks the chosen option here: every other option is unlocked and cleaned, then the
    // clicked one is locked, before the pick is checked.
    for (int i = 0; i < OptionCount; ++i) {
        if (i != Index) {
            options_[i]->setLocked(false);
            options_[i]->Clean();
        }
    }
    options_[Index]->setLocked(true);
    check(ChoiceItemModel::Pick::Option(Index));
}

void ChoiceItem::SelectOnly(std::optional<int> Index) {
    for (int i = 0; i < OptionCount; ++i) {
        options_[i]->setLocked(Index == i);
        options_[i]->Clean();
    }
}

void ChoiceItem::LockOptions() {
    for (RadioOption* option : options_) {
        option->setLockState(true);
    }
}

void ChoiceItem::check(ChoiceItemModel::Pick Asked) {
    // The right option is read from the solution at every check, so a solution written later
    // counts at once. When the step selects the right option and the solution names none, every
    // option ends up unselected.
    const std::optional<int> right = ChoiceItemModel::RightOption(Solution());
    const ChoiceItemModel::Step step = ChoiceItemModel::Next(rules_, header_->getPic2(), right, Asked);
    if (step.SelectsRightOption) {
        SelectOnly(right);
    }
    header_->setPicture(short(step.Picture));
    if (step.What == ChoiceItemModel::Outcome::Example) setIsExample(true);
    // A step without a Solved value leaves the solved state as it was.
    if (step.Solved) {
        isSolved_ = *step.Solved;
    }
    // The options are locked again at every check while the item is solved, not only at the check
    // that solves it.
    if (isSolved_) {
        LockOptions();
    }
    if (step.RaisesSolved) {
        emit Solved(step.Success, true);
    }
}

void ChoiceItem::Clean() {
    SelectOnly(std::nullopt);
    header_->Clean();
    isSolved_ = false;
    setIsExample(false);
    setCounted(false);
}

// A question that is empty or only spaces falls back to readText_.
QString ChoiceItem::ReadQuestion() const {
    const QString question = header_->ShownQuestion();
    return question.trimmed().isEmpty() ? readText_ : question;
}

void ChoiceItem::MarkKeyOption(int Index, bool Announced) {
    // The key option stops at either end rather than wrapping: Left on option 0 gives -1, which is
    // clamped to 0. A mark is shown only while the item has the focus, so the call from
    // focusOutEvent takes every mark away.
    keyOption_ = std::clamp(Index, 0, OptionCount - 1);
    for (int i = 0; i < OptionCount; ++i) {
        options_[i]->setFocusMark(hasFocus() && i == keyOption_);
    }
    if (Announced && hasFocus()) AnnounceFocus(options_[keyOption_]);
}

void ChoiceItem::focusInEvent(QFocusEvent* event) {
    AnswerItemControl::focusInEvent(event);
    // The focus starts on the selected option, or on the last key option when none is selected.
    int selected = keyOption_;
    for (int i = 0; i < OptionCount; ++i) {
        if (options_[i]->Locked()) selected = i;
    }
    MarkKeyOption(selected);
    // The announcement waits until Qt has announced the item itself; otherwise the item would
    // overtake it.
    AfterOwnFocus(this, [this] { MarkKeyOption(keyOption_, true); });
}

void ChoiceItem::focusOutEvent(QFocusEvent* event) {
    AnswerItemControl::focusOutEvent(event);
    MarkKeyOption(keyOption_);
}

void ChoiceItem::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Chords with Ctrl, Alt or Meta are ignored so that they pass on to the parent.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Up) {
        MarkKeyOption(keyOption_ - 1, true);
    } else if (key == Qt::Key_Right || key == Qt::Key_Down) {
        MarkKeyOption(keyOption_ + 1, true);
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        options_[keyOption_]->Press();
    } else if (key >= Qt::Key_1 && key < Qt::Key_1 + OptionCount) {
        MarkKeyOption(key - Qt::Key_1);
        options_[keyOption_]->Press();
    } else {
        event->ignore();
    }
}
