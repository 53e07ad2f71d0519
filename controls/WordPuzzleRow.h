#pragma once

#include "controls/ControlBase.h"
#include "controls/ItemState.h"
#include "controls/models/ItemCheckCycle.h"

#include <QPixmap>
#include <QString>

class ItemStatusCell;

// What the two clue rows of a word puzzle share: a grey row with the number, the clue, a torn joint, the
// slot for the matching half and the status cell at its right end. A puzzle tile (WordPuzzleSolution)
// dropped anywhere on the row is checked: its text must equal Solution exactly. A tile that fits, or a
// click on the status picture, closes the joint and shows the solution in the white slot. Every result is
// raised as Solved; once Right at the first try the row takes nothing more until it is cleaned.
//
// Each show sets the row up anew: state Open with the "?" on blue-grey, the slot light grey and empty. The
// joint keeps its look; the texts and the stored values stay.
class WordPuzzleRow : public ControlBase {
    Q_OBJECT

public:
    // The tile index that Solved reports when the solution was shown with the "?".
    static constexpr short RevealIndex = 99;
    // A tile dropped after the solution was shown is checked again.
    static constexpr ItemCheckCycle::Rules CheckRules{.ChecksWhenCorrected = true, .SelectsWrongAnswer = false};

    // False until the screen has scored the row; the screen sets it.
    bool Counted() const { return counted_; }
    void setCounted(bool Counted) { counted_ = Counted; }

    short Number() const { return number_; }
    void setNumber(short Number);

    // The clue shown: "" after Clean until a new one is set.
    QString Question() const { return clue_; }
    void setQuestion(const QString& Question);

    // The screen's key of the row; stored only.
    QString Reference() const { return reference_; }
    void setReference(const QString& Reference) { reference_ = Reference; }

    // The half that fits, shown in the slot once it is filled; read back exactly as set.
    QString Solution() const { return solution_; }
    void setSolution(const QString& Solution);

    // Back to Open: the "?", the open joint, the slot light grey and empty, no clue shown, Counted False.
    // Number, Solution and Reference stay.
    void Clean();

    // Checks the tile numbered Index that carries SolutionA.
    void DragDropCheck(short Index, const QString& SolutionA);

    ItemState State() const { return state_; }
    bool SlotFilled() const { return slotFilled_; }
    bool JointClosed() const { return jointClosed_; }

signals:
    // Success: the tile fits. Index1: the tile's Index, or RevealIndex when the solution was shown.
    void Solved(bool Success, short Index1);

protected:
    // The places that differ between the rows, in pixels within the row.
    struct Layout {
        QSize size;
        int fieldHeight = 0; // of the number and clue cells and the slot
        int labelHeight = 0; // of the number and the clue
        QRect joint;
        QRect slot;
        QRect solution;
        QRect statusCell;
        int openJointPicture = 0;
        int closedJointPicture = 0;
        // The status cell turns white behind the Right and Corrected pictures, and blue-grey on Clean.
        bool whiteWhenSolved = false;
    };

    WordPuzzleRow(const Layout& layout, QWidget* parent);

    void ShowLayout() override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Carries out a reveal or the check of tile Index (fits: whether it fits) and raises Solved with Index.
    void ShowResult(ItemCheckCycle::Mode mode, short Index, bool fits);
    void ShowState(ItemState state);
    void FillSlot();

    Layout layout_;
    ItemStatusCell* cell_;
    ItemState state_ = ItemState::Open;
    bool counted_ = false;
    short number_ = 0;
    QString numberText_;
    QString clue_;
    QString reference_;
    QString solution_;
    bool slotFilled_ = false;
    bool jointClosed_ = false;
    QPixmap openJoint_;
    QPixmap closedJoint_;
};
