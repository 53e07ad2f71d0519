#pragma once

#include "controls/TypedAnswerItem.h"

class QPlainTextEdit;

// The answer item of the gap-fill sentences, 632 x 40 px: the item number, a sentence with one gap (two
// lines fit), a multi-line box for what belongs in the gap, and the status cell, as high as the boxes.
//
// The stored solution "0" means that the gap needs no word: the learner types "-" or leaves the box empty,
// and "0" is shown as "-". A right answer at the first try shows the solution, as a reveal shows it, in
// place of what was typed and locks the item; Enter, line feed and Tab then reach the closed box. A wrong answer
// stays as typed. Every check after the solution was shown raises Solved(False, True) again. A solution of
// more alternatives than the box's two lines hold shows the first ones that fit, each whole.
//
// On an exam paper (IsInExamMode, written before the item is shown) the status cell stays away and the
// answer box reaches over its place; the item still checks, but the box keeps what was typed. The worked
// example of a paper (SetSol) shows its first answer and takes neither typing nor checks.
class UcPastLong : public TypedAnswerItem {
    Q_OBJECT
    // What a paper's host reads and writes of the item.
    Q_PROPERTY(bool IsInExamMode READ IsInExamMode WRITE setIsInExamMode)
    Q_PROPERTY(QString Answer READ Answer WRITE setAnswer)

public:
    explicit UcPastLong(QWidget* parent = nullptr);

    // True: one final ".", "," or "?" of the answer is dropped before the comparison (question tags).
    bool RemovePunctionationAtEnd() const { return removePunctuationAtEnd_; }
    void setRemovePunctionationAtEnd(bool Remove) { removePunctuationAtEnd_ = Remove; }

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // The sentence with its gap. Clean takes it off the screen; reading still gives the text last written.
    QString Question() const { return Given(); }
    void setQuestion(const QString& Question) { setGiven(Question); }

    void Clean();

    bool IsInExamMode() const { return isInExamMode_; }
    void setIsInExamMode(bool IsInExamMode);

    // The answer as it stands (GivenAnswer); writing it runs no check.
    QString Answer() const { return GivenAnswer(); }
    void setAnswer(const QString& Answer) { WriteAnswer(Answer); }

    QPlainTextEdit* TextBox() const { return txtSolution_; }

signals:
    void Solved(bool Success, bool MoveOn);
    void Activated();

protected:
    void ShowLayout() override;
    QString BoxText() const override;
    void setBoxText(const QString& Text) override;
    bool AnswerIsRight() override;
    // On a paper a box checked empty holds the answer of no word.
    bool MarksNoWord() const override { return isInExamMode_; }
    QString RevealedText() const override;
    QString PutBackText() const override;
    void AnsweredRight(ItemState from) override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override { emit Activated(); }
    bool BoxKey(const QKeyEvent& key) override;

private:
    // Whether Text, wrapped at the box's width, stands within the box's lines.
    bool BoxShowsWhole(const QString& Text) const;

    QPlainTextEdit* txtSolution_;
    bool removePunctuationAtEnd_ = false;
    bool isInExamMode_ = false;
};
