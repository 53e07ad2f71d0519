#pragma once

#include "controls/AnswerItemControl.h"
#include "controls/ItemState.h"
#include "controls/models/ItemCheckCycle.h"
#include "controls/models/LetterBoxWord.h"

#include <QList>
#include <QString>

class ItemStatusCell;
class QPainter;
class UcLetter;

// What the two letter-box word items share: a grey row with the number cell, a white cell of thirteen
// letter boxes (UcLetter1(1) to UcLetter1(13)) and the status cell at its right end. The learner types the
// missing letters; the word is checked as soon as no shown box is left empty, and a click on the status
// picture shows the solution. Every result is raised as Solved.
//
// Each show lays the item out anew: state Open with the "?" on blue-grey and all thirteen boxes hidden. The
// stored values and the texts shown stay. A host shows the item before it sets PartString.
class WordAssociationItem : public AnswerItemControl {
    Q_OBJECT

public:
    // A right word can be checked and shown again; a word checked after its solution was shown raises
    // nothing.
    static constexpr ItemCheckCycle::Rules CheckRules{
        .LockedOnceRight = false, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

    // The focus goes into box 1; a closed box 1 or 2 hands it on to the next box.
    void SetFocus() override;

    // The letter pattern (see LetterBoxWord::Pattern); writing it builds the boxes.
    QString PartString() const { return partString_; }
    void setPartString(const QString& PartString);

    short Number() const { return number_; }
    void setNumber(short Number);

    QString Question() const { return question_; }
    // The question a screen reader reads in the item's name.
    virtual QString ReadQuestion() const { return question_; }
    void setQuestion(const QString& Question);

    // The one word to complete, compared letter by letter; stored only.
    QString Solution() const { return solution_; }
    void setSolution(const QString& Solution) { solution_ = Solution; }

    // Back to Open: Solution and Reference emptied, Counted False, every box hidden, empty and open.
    // Number, Question and PartString stay.
    void Clean();

    // Shows and fills the boxes of pattern str2, one a character; the boxes after it are left as they
    // are. An empty pattern builds nothing. str2 is not stored.
    void prepareField(const QString& str2);

    ItemState State() const { return state_; }
    // Box Index, 1 to 13.
    UcLetter* UcLetter1(int Index) const { return boxes_.value(Index - 1); }

signals:
    // Success: the word typed is right; MoveOn: the host may move on to the next item.
    void Solved(bool Success, bool MoveOn);
    // An open box received the focus; RedId is the item's Reference.
    void Activated(QString RedId);

protected:
    // The places that differ between the items, in pixels within the item. An empty prompt means none.
    struct Layout {
        QSize size;
        QRect promptBack;
        QRect prompt;
        QRect lettersBack;
        int firstBoxLeft = 0;
        QPoint statusCell;
    };

    WordAssociationItem(const Layout& layout, QWidget* parent);

    // The focus step of a play click: the first shown, open and empty box, else box 1.
    void FocusForPlay();
    // Whether pos lies on the number cell or the prompt cell.
    bool OnLabelCell(QPoint pos) const;

    // Clean's part of the item kind: the values only it keeps.
    virtual void ForgetOwnValues() {}
    // Painted over the cells and labels.
    virtual void PaintOver(QPainter&) {}

    void ShowLayout() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<LetterBoxWord::BoxView> Boxes() const;
    void ShowState(ItemState state, bool whiteBack);
    // A focus that reaches a closed box 1 or 2 goes on to the next box.
    void FocusArrivesAt(int box);
    void BoxFilled();
    void MoveBackFrom(int box);
    // Shows the solution or checks the word typed.
    void check(ItemCheckCycle::Mode mode);
    // Names each letter box for a screen reader by the item's number and the box's place.
    void NameBoxes();
    // A box that closes or hides while it holds the focus would hand it on along the window, into another
    // item; the item keeps it instead, as a closed box keeps it.
    void KeepFocusOff(UcLetter* box);
    void Close(UcLetter* box);

    Layout layout_;
    QList<UcLetter*> boxes_;
    ItemStatusCell* cell_;
    ItemState state_ = ItemState::Open;
    short number_ = 0;
    QString numberText_;
    QString question_;
    QString solution_;
    QString partString_;
};
