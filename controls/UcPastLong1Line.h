#pragma once

#include "controls/TypedAnswerItem.h"

class QLineEdit;

// One row of the multiple-matching table, 634 x 24 px: the item number, a statement, a small box for one
// letter and the status cell. The box holds the one character typed last, in capitals; Backspace and
// Delete empty it. Whatever else would leave more than one character in it (a paste, a drop, an input
// method, a write) is refused, and a solution it shows is its first alternative. A row that needs no
// letter has the solution "0", answered with "-" or an empty box.
// A check after the solution was shown raises Solved(False, True) again; a wrong answer stays unselected.
//
// On an exam paper (IsInExamMode, written before the item is shown) the status cell stays away and the
// answer box reaches over its place; the item still checks. IsHeader and ExamMode are look switches.
class UcPastLong1Line : public TypedAnswerItem {
    Q_OBJECT
    // What a paper's host reads and writes of the item.
    Q_PROPERTY(bool IsInExamMode READ IsInExamMode WRITE setIsInExamMode)
    Q_PROPERTY(QString Answer READ Answer WRITE setAnswer)

public:
    explicit UcPastLong1Line(QWidget* parent = nullptr);

    // The header look of the number box; each write moves its width by one pixel, each show restores it.
    bool IsHeader() const { return isHeader_; }
    std::optional<QString> Heading() const override { return isHeader_ ? std::optional(ReadQuestion()) : std::nullopt; }
    void setIsHeader(bool IsHeader);

    // A light grey block over the status cell; each show takes it away.
    bool ExamMode() const { return examMode_; }
    void setExamMode(bool ExamMode);

    // The item number as text.
    QString Number() const { return ShownNumber(); }
    void setNumber(const QString& Number) { ShowNumber(Number); }

    // The statement. Clean takes it off the screen; reading still gives the text last written.
    QString Question() const { return Given(); }
    void setQuestion(const QString& Question) { setGiven(Question); }

    bool IsInExamMode() const { return isInExamMode_; }
    void setIsInExamMode(bool IsInExamMode);

    // The answer as it stands (GivenAnswer); writing it runs no check.
    QString Answer() const { return GivenAnswer(); }
    void setAnswer(const QString& Answer) { WriteAnswer(Answer); }

    void Clean();

    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    void Solved(bool Success, bool MoveOn);
    void Activated();

protected:
    void ShowLayout() override;
    // The worked example (SetSol) shows the Right picture on white, the state unchanged, from every show on.
    void ShowAsExample() override;
    bool AnswerIsRight() override;
    // A line checked blank holds the answer of no word, which the paper scores as the line judged it.
    bool MarksNoWord() const override { return true; }
    QString RevealedText() const override;
    QString PutBackText() const override;
    void AnsweredWrong() override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override { emit Activated(); }
    bool BoxKey(const QKeyEvent& key) override;

private:
    // Holds the box to one character, whatever changed its text.
    void KeepOneLetter();
    // The solution's display text cut to its first alternative, which the box can hold.
    QString FittedSolution() const;

    QString held_;
    QLineEdit* txtSolution_;
    bool isHeader_ = false;
    bool examMode_ = false;
    bool isInExamMode_ = false;
};
