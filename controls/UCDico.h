#pragma once

#include "controls/TypedAnswerItem.h"

#include <functional>

class QLineEdit;

// One row of the translation exercise, 633 x 24 px: the item number, the word to translate, a box for the
// typed translation and the status cell. The typed text and the solution are compared as they are. A right
// item is not locked: a further check turns it Corrected and raises Solved again. The status cell is white
// behind the Right and Corrected pictures. Clean also empties the word, the solution and the reference.
class UCDico : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UCDico(QWidget* parent = nullptr);

    // True: a right answer is replaced in the box by the whole stored solution, capital tags resolved.
    bool ShowAllSolution() const { return showAllSolution_; }
    void setShowAllSolution(bool ShowAllSolution) { showAllSolution_ = ShowAllSolution; }

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // The word to translate, shown as it is.
    QString Present() const { return Given(); }
    void setPresent(const QString& Present) { setGiven(Present); }

    // Further answers the item takes as right: Judge is asked with the typed text when the solution refuses
    // it. Clean forgets it.
    void setFurtherAnswers(std::function<bool(const QString& Typed)> Judge) { furtherAnswers_ = std::move(Judge); }

    // Also empties the word, the solution and the reference, and forgets the further answers.
    void Clean();

    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    void Solved(bool Success, bool MoveOn);
    // The answer box received the focus; RefID is the item's Reference.
    void Activated(QString RefID);

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    void AnsweredRight(ItemState from) override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override { emit Activated(Reference()); }

private:
    QLineEdit* txtSolution_;
    bool showAllSolution_ = false;
    std::function<bool(const QString&)> furtherAnswers_;
};
