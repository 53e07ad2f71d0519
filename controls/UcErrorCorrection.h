#pragma once

#include "controls/TypedAnswerItem.h"

#include <QString>

class QLabel;
class QLineEdit;

// One line of an error-correction text, 688 x 24 px: the line on the left, a box for the word that does
// not belong in it ("-" or nothing when the line is right), and the status cell. Enter, line feed and Tab
// check the typed word; a click on the status picture shows the solution. Once the answer is right or
// shown, the box shows the solution in grey and the word is struck through in red where it stands in the
// line (a line that does not hold it, as a gap to fill, gets no mark). The word is named as it stands in
// the line, so a short form is not its long form ("'ll" is not "will"); a line with a gap ("(3) .....")
// takes a word of the learner's own, compared as the other typed items compare.
//
// The answer side can be covered (HideRightSide) for a line without a task. In exam mode nothing tells
// right from wrong: no status picture, no mark, the answer stays navy, and a blank box checked shows "-"
// (GivenAnswer); the box reaches over the place of the status cell.
//
// Every show lays the line out anew: state Open, the answer navy, the cover lifted. The texts, Counted
// and the mark stay.
class UcErrorCorrection : public TypedAnswerItem {
    Q_OBJECT
    // What a paper's host reads and writes of the item.
    Q_PROPERTY(bool IsInExamMode READ IsInExamMode WRITE setIsInExamMode)
    Q_PROPERTY(QString Answer READ Answer WRITE setAnswer)

public:
    // What check is asked to do: the status picture shows the solution; the keys check the typed word;
    // ShowRight puts the solution in as if it had been typed right, without an event and without a change
    // of state.
    enum class Button : short {
        ShowSolution = 0,
        CheckTyped = 1,
        ShowRight = 99,
    };
    // A check after the solution was shown raises Solved(False, False) again and leaves the focus on the
    // line; a wrong word is not selected.
    static constexpr ItemCheckCycle::Rules CheckRules{.RaisesAgainWhenCorrected = true,
                                                      .KeepsFocusWhenRaisedAgain = true,
                                                      .WhiteWhenSolved = false,
                                                      .SelectsWrongAnswer = false};

    explicit UcErrorCorrection(QWidget* parent = nullptr);

    bool HideRightSide() const { return hideRightSide_; }
    void setHideRightSide(bool HideRightSide);
    // A covered line has no answer place the learner can see.
    bool Shown() const override { return TypedAnswerItem::Shown() && !hideRightSide_; }
    std::optional<QString> Heading() const override {
        return hideRightSide_ ? std::optional(ReadQuestion()) : std::nullopt;
    }

    // The line as written, with its font tag: a line starting "<csm>" is shown without the tag and asks
    // for "Comic Sans MS", which only setfont applies.
    QString Question() const { return question_; }
    void setQuestion(const QString& Question);

    void check(Button button = Button::ShowSolution);
    // Back to Open with an empty, open box, no mark, no worked example, the cover lifted and the line's
    // caption emptied; the stored line, solution and reference stay.
    void Clean();
    // Strikes the solution through where it stands in the line; a line that does not hold it as a word
    // (a gap, a formed word) gets no mark.
    void HighlightWord();
    // Shows the line in the font its tag asked for.
    void setfont();

    bool IsInExamMode() const { return examMode_; }
    void setIsInExamMode(bool IsInExamMode);

    // The box's text, raw, or the answer of no word (GivenAnswer).
    QString Answer() const { return GivenAnswer(); }
    void setAnswer(const QString& Answer) { WriteAnswer(Answer); }

    QLineEdit* TextBox() const { return txtSolution_; }
    QLabel* Line() const { return lblPresent_; }
    QLabel* Mark() const { return lblHighLight_; }
    QWidget* Cover() const { return pctHider_; }

signals:
    void Solved(bool Success, bool MoveOn);
    // The answer box took the focus; ReferenceID is the Reference as a number.
    void Activated(short ReferenceID);

protected:
    void ShowLayout() override;
    bool AnswerIsRight() override;
    // In exam mode a box checked blank says that the line is right.
    bool MarksNoWord() const override { return examMode_; }
    void RaiseSolved(bool Success, bool MoveOn) override { emit Solved(Success, MoveOn); }
    void BoxFocused() override;
    bool BoxKey(const QKeyEvent& key) override;
    // The line runs its own check; see check.
    bool RevealsFrom(ItemState) const override { return false; }
    // In an exam the box keeps what was typed: the solution in its place would tell a right answer, and a
    // list of alternatives would be scored as the answer.
    QString RevealedText() const override { return examMode_ ? BoxText() : ShownSolution(); }
    // In an exam the text the box already holds is not written again: that would move the caret to the
    // start and empty the undo history after a right answer only.
    void setBoxText(const QString& Text) override;
    void AnsweredRight(ItemState) override { ShowSolved(); }
    void SolutionShown() override;
    // Only a line outside an exam shows the Right picture and is locked: the box shows the solution.
    void CheckedWhileLocked() override { ShowSolved(); }

private:
    // Puts the solution, or in an exam what was typed, into the box and shows the line solved.
    void ShowSolved();
    // What the box shows once the line is solved: "-" for a right line, else the solution's display text.
    QString ShownSolution() const;
    void setAnswerColour(long Colour);

    QLabel* lblPresent_;
    QLabel* lblHighLight_;
    QLineEdit* txtSolution_;
    QWidget* pctHider_;
    QString question_;
    QString lineFont_;
    bool hideRightSide_ = false;
    bool examMode_ = false;
};
