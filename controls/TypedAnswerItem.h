#pragma once

#include "controls/AnswerItemControl.h"
#include "controls/ItemState.h"
#include "controls/models/ItemCheckCycle.h"

#include <QString>

#include <optional>

class ItemStatusCell;
class QKeyEvent;
class QLineEdit;
class QPainter;

// What the typed answer items share: a grey row of white boxes (number, prompt, answer) with the status
// cell at its right end, the stored values a screen fills, and the check cycle. Enter, line feed and Tab in
// the answer box check the typed answer; a click on the picture of the status cell reveals the solution.
// Tab and Shift+Tab bring the focus into the answer box with the cursor after the answer and nothing
// selected, so the next key typed adds to the answer instead of replacing it.
// Each item says how it builds the answer it compares, what it shows and what it raises.
//
// Every show sets the item up anew: its boxes laid out, state Open with the "?" on blue-grey. The texts,
// the stored values and Counted stay.
//
// An item that takes an empty box as the answer of no word (MarksNoWord) shows that answer once the empty
// box is checked: the box stays empty and shows "-" in its place, so the first key typed (or a paste, a
// drop, an input method's text) replaces the mark instead of joining it; the answer reads "-" until the
// box takes text or is cleaned.
class TypedAnswerItem : public AnswerItemControl {
    Q_OBJECT

public:
    // Where a row's boxes stand, in pixels: the prompt's white box and its label, the answer's white box and
    // the answer box itself. An empty answerBox leaves the box where it is; the other places are taken as
    // given.
    struct RowPlaces {
        QRect promptBack{};
        QRect prompt{};
        QRect answerBack{};
        QRect answerBox{};
    };

    void SetFocus() override;

    // Makes the item the worked example until it is cleaned: the box shows the solution's first answer (the
    // answer of no word as "-") and takes neither typing, checks nor the focus.
    void SetSol();

    // The stored solution (see mdlCommonObjects::CheckAnswer); stored only.
    QString Solution() const { return solution_; }
    void setSolution(const QString& Solution) { solution_ = Solution; }

    // The state of the check cycle, for inspection.
    ItemState State() const { return state_; }

    // The words of a row that asks for nothing (a table's heading row, a line whose answer side is
    // covered), as a screen reader reads it; nothing for a row that takes an answer.
    virtual std::optional<QString> Heading() const { return std::nullopt; }
    // Whether a block covers the status cell.
    bool StatusCovered() const;

protected:
    // The white boxes and the two labels the item paints over its grey, in pixels. An empty box or label
    // is not painted.
    struct Look {
        QRect numberBack;
        long numberBackColour = 0;
        QRect number;
        bool numberShown = true;
        QRect promptBack;
        QRect prompt;
        QRect answerBack;
    };

    // size: the item's fixed size; statusCell: the place of the status cell, whose Open, Right and
    // Corrected pictures stand statusPictureLeft pixels from its left edge.
    TypedAnswerItem(QSize size, QRect statusCell, int statusPictureLeft, const ItemCheckCycle::Rules& rules,
                    QWidget* parent);

    // A one-line answer box without a frame: navy Verdana on white.
    static QLineEdit* NewAnswerLine(QWidget* parent);
    // A new one-line answer box in parent, adopted as the item's answer box.
    QLineEdit* AdoptAnswerLine(QWidget* parent);
    // Writes a text the item shows (a solution, a title) into a one-line box so that it reads from its
    // first character; a text wider than the box would otherwise show its end.
    static void ShowText(QLineEdit* box, const QString& Text);
    // Whether Text stands whole in the one-line box.
    static bool LineShowsWhole(const QLineEdit* box, const QString& Text);
    // Solution as the one-line box shows it: the first alternatives that fit when the whole list does not, the
    // one the box holds standing first where they would leave it out.
    static QString SolutionToFit(const QLineEdit* box, const QString& Solution);
    // The box keys and focus are watched on; the item's focus goes to it.
    void AdoptAnswerBox(QWidget* box);
    QWidget* AnswerBox() const { return answerBox_; }

    ItemStatusCell* Cell() const { return cell_; }
    // The status cell shows state's picture on a white or blue-grey back, and the item is in that state.
    void ShowState(ItemState state, bool whiteBack);
    // State Open with the "?" on blue-grey; what each show and each Clean start with.
    void ShowOpen() { ShowState(ItemState::Open, false); }

    // What each show of a row starts with: state Open, the number box in the item look (white, the number
    // shown, as high as the item less a pixel above and below) and the boxes at places.
    void ShowRow(const RowPlaces& places);

    void ShowNumber(const QString& Text);
    // The name a screen reader reads for the item and its answer box: "Question", the number shown and
    // the given text (the prompt where the item has none).
    QString AccessibleName() const;
    // The text a screen reader reads of an item that shows its question in a label of its own.
    void setReadText(const QString& Text);
    // The question a screen reader reads in the item's name: the given text, else the prompt, else the read
    // text.
    virtual QString ReadQuestion() const;
    // Run when the item's name changes; an item with more than one answer box names the others here.
    virtual void NameOtherBoxes(const QString& /*Name*/) {}
    QString ShownNumber() const { return numberText_; }
    void ShowPrompt(const QString& Text);
    QString ShownPrompt() const { return prompt_; }

    // The item number, shown in the number box; the items that take a number make these public.
    short Number() const { return number_; }
    void setNumber(short Number);

    // The given text the item asks about (its word, sentence or question), as written; writing it shows it.
    QString Given() const { return given_; }
    void setGiven(const QString& Text);
    // How the given text is shown: as the prompt, unless the item shows it otherwise.
    virtual void ShowGiven(const QString& Text) { ShowPrompt(Text); }

    // How the item shows that it is the worked example, besides the answer in its box; run when it becomes one.
    virtual void ShowAsExample() {}

    // "?" again, the answer box emptied and open, state Open, Counted False, no worked example; the values stay.
    void Clean();
    // The answer as the learner gave it: the box's text, or "-" while the box shows the mark of no word.
    QString GivenAnswer() const;
    // Whether the item's empty box, once checked, holds the answer of no word.
    virtual bool MarksNoWord() const { return false; }
    // The box emptied with the mark of no word in its place; the mark taken away, the box left as it is.
    void ShowNoWordMark();
    void DropNoWordMark();
    // Empties the answer box: writes it empty.
    virtual void ClearBox();
    // The header look of the number box: moved to the item's corner, 24 high and one pixel wider each time,
    // light grey, no number; the item look moves it back, 22 high and one pixel narrower, white.
    void SwitchNumberBox(bool header);

    // A light grey block over the status cell, one pixel wider and reaching from the item's top to its
    // bottom edge; it takes the clicks meant for the cell.
    void setStatusCovered(bool Covered);

    // The check cycle: reveals the solution or checks the typed answer.
    void check(ItemCheckCycle::Mode mode);

    // Whether the answer still takes changes: not on the worked example, nor while the mark in view says
    // that the item is right (see ItemCheckCycle::TakesChanges). The item's own writes (a solution shown or
    // put back) are no changes of the learner's.
    bool AnswerOpen() const;
    // A host's write of the answer (a stored answer given back); refused while the answer is closed. The
    // answer of no word given back alone shows as the mark, as the check left it.
    void WriteAnswer(const QString& Text);
    // Opens or closes the answer box to the learner's changes; a closed box still takes the focus and the
    // check keys. Follows the mark in view.
    virtual void setBoxOpen(bool Open);

    // The answer box's text; these read and write a one-line box.
    virtual QString BoxText() const;
    virtual void setBoxText(const QString& Text);
    // Selects the whole answer; only for the items that select a wrong answer.
    virtual void SelectBoxText();

    // Builds the answer from the box and compares it with the solution.
    virtual bool AnswerIsRight() = 0;
    // What a reveal shows, and what a check after it puts back: the solution's display text, cut to the
    // alternatives that fit in a one-line answer box.
    virtual QString RevealedText() const;
    virtual QString PutBackText() const;
    // Run after a right or wrong answer has changed the state and before Solved is raised.
    virtual void AnsweredRight(ItemState /*from*/) {}
    virtual void AnsweredWrong() {}
    // Run once a reveal, or a check after it, has put the solution into the box; a reveal raises Solved
    // after it, a check before it.
    virtual void SolutionShown() {}
    // Run for a check or a reveal that the lock turned away.
    virtual void CheckedWhileLocked() {}
    virtual void RaiseSolved(bool Success, bool MoveOn) = 0;
    // The answer box received the focus.
    virtual void BoxFocused() {}
    // A key pressed in the answer box; true when the item consumed it. Check keys check and are consumed.
    virtual bool BoxKey(const QKeyEvent& key);
    // Whether a click on the picture of this state reveals the solution.
    virtual bool RevealsFrom(ItemState) const { return true; }
    // The Right picture is in view: the item is locked.
    virtual bool RightPictureShows() const;
    // Painted over the boxes and labels.
    virtual void PaintOver(QPainter&) {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Look look_;

private:
    void NameAnswerBox();
    ItemCheckCycle::Rules rules_;
    ItemStatusCell* cell_ = nullptr;
    QWidget* cover_ = nullptr;
    QWidget* answerBox_ = nullptr;
    // How the answer box takes the focus when it is no worked example.
    Qt::FocusPolicy boxFocus_ = Qt::StrongFocus;
    ItemState state_ = ItemState::Open;
    // The answer box has the focus that Tab or Shift+Tab gave it.
    bool keyFocus_ = false;
    bool noWordMark_ = false;
    QString solution_;
    short number_ = 0;
    QString numberText_;
    QString prompt_;
    QString given_;
    QString readText_;
};
