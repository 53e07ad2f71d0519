#pragma once

#include "controls/TypedAnswerItem.h"

class QLineEdit;

// The answer item of the verb-form drills, 292 x 24 px: the item number, the given word and a box for the
// learner's answer, then the status cell. The answer and the solution are compared trimmed and in lower
// case. A right answer at the first try locks the item until Clean; a wrong one is selected for retyping.
class UCpast : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UCpast(QWidget* parent = nullptr);

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // The given word, shown as it is.
    QString Present() const { return Given(); }
    void setPresent(const QString& Present) { setGiven(Present); }

    // "?" again, the answer box emptied, state Open, Counted False; the other values stay.
    using TypedAnswerItem::Clean;

    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    // Success: 1 right, 0 wrong or solution shown. MoveOn: move the focus to the next item.
    void Solved(short Success, bool MoveOn);
    // The answer box received the focus.
    void Activated();

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    void RaiseSolved(bool Success, bool MoveOn) override;
    void BoxFocused() override { emit Activated(); }

private:
    QLineEdit* txtSolution_;
};
