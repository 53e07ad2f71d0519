#pragma once

#include "controls/TypedAnswerItem.h"

class QLineEdit;

// One row of the find-the-letter game, 409 x 24 px: the row number, a word with its missing letter shown as
// gaps, a box for the typed letter and the status cell. The word is drawn with the solution current when
// Present is written, so a host writes Solution first. The answer and the solution are compared trimmed
// and in lower case, whole. Once the row is solved the whole word shows and the answer turns grey; a right
// answer at the first try locks the row until Clean, a wrong one is selected for retyping.
class UcFindLetter : public TypedAnswerItem {
    Q_OBJECT

public:
    explicit UcFindLetter(QWidget* parent = nullptr);

    using TypedAnswerItem::Number;
    using TypedAnswerItem::setNumber;

    // The whole word as given; it is shown with the current Solution's letter hidden.
    QString Present() const { return Given(); }
    void setPresent(const QString& Present) { setGiven(Present); }

    // "?" again, the answer box navy and empty, state Open, Counted False. The values and the word on view
    // stay until the host writes the next ones.
    void Clean();

    QLineEdit* TextBox() const { return txtSolution_; }

signals:
    // Success: 1 right, 0 wrong or solution shown. MoveOn: move the focus to the next row.
    void Solved(short Success, bool MoveOn);

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    // A shown solution, and the one a check after it puts back, is the stored letter as it stands.
    QString RevealedText() const override { return Solution(); }
    // Only a solved row has the solution put into its box; it then shows the whole word in grey.
    void SolutionShown() override { ShowSolvedLook(); }
    void AnsweredRight(ItemState from) override;
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success ? 1 : 0, MoveOn); }
    void ShowGiven(const QString& Text) override;
    // The word as shown, with its gaps: the whole word would tell the answer.
    QString ReadQuestion() const override { return ShownPrompt(); }

private:
    void ShowSolvedLook();
    void setAnswerColour(long Colour);

    QLineEdit* txtSolution_;
};
