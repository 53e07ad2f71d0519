/*
 * A clue row of a word puzzle. The constructor places the status cell and turns a click on its
 * picture into a reveal. A dropped WordPuzzleSolution tile is compared with solution_, and
 * ShowResult asks ItemCheckCycle::Next for the step. ShowResult then sets state_ and the cell's
 * picture, and for any outcome but Wrong it fills the slot and closes the joint. paintEvent draws
 * everything from layout_ and the flags slotFilled_ and jointClosed_; the joint pictures are only
 * loaded by the first ShowLayout, so until then the joint area shows the grey background.
 */
#include "controls/WordPuzzleRow.h"

#include "common/mdlError.h"
#include "controls/ControlDrag.h"
#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "controls/WordPuzzleSolution.h"
#include "platform/Colour.h"

#include <QDropEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

// The library picture type under which both joint pictures are looked up.
constexpr auto JointPictureType = "WORDPUZZLE";

constexpr int NumberLeft = 1;
constexpr int NumberWidth = 28;
// The clue background starts 2 px left of the clue text, giving it a margin; both end at x 489 (30
// + 459 and 32 + 457).
constexpr int ClueBackLeft = 30;
constexpr int ClueBackWidth = 459;
constexpr int ClueLeft = 32;
constexpr int ClueWidth = 457;
constexpr int FieldTop = 1;
constexpr int LabelTop = 3;

} // namespace

WordPuzzleRow::WordPuzzleRow(const Layout& layout, QWidget* parent)
    : ControlBase(parent), layout_(layout), cell_(new ItemStatusCell(layout.statusCell.size(), 0, this)) {
    FixSize(layout.size);
    setAcceptDrops(true);
    cell_->move(layout.statusCell.topLeft());
    connect(cell_, &ItemStatusCell::PictureClicked, this,
            [this] { ShowResult(ItemCheckCycle::Mode::Reveal, RevealIndex, false); });
}

void WordPuzzleRow::setNumber(short Number) {
    number_ = Number;
    numberText_ = QString::number(Number);
    update();
}

void WordPuzzleRow::setQuestion(const QString& Question) {
    clue_ = Question;
    update();
}

void WordPuzzleRow::setSolution(const QString& Solution) {
    solution_ = Solution;
    update();
}

void WordPuzzleRow::Clean() {
    ShowState(ItemState::Open);
    // Unlike ShowLayout, Clean also reopens the joint, so the open picture is drawn again.
    jointClosed_ = false;
    slotFilled_ = false;
    counted_ = false;
    clue_.clear();
    // The cell's back is only reset in layouts that turn it white on success, the same condition
    // FillSlot uses.
    if (layout_.whiteWhenSolved) {
        cell_->setWhiteBack(false);
    }
    update();
}

void WordPuzzleRow::ShowLayout() {
    ShowState(ItemState::Open);
    cell_->setWhiteBack(false);
    slotFilled_ = false;
    // The null check makes the pictures load once per row; later shows reuse them.
    if (openJoint_.isNull()) {
        mdlError::Guarded(
            QString::fromLatin1(metaObject()->className()) + QStringLiteral(".UserControl_Show"), QString(), [this] {
                openJoint_ = LibraryPicture(layout_.openJointPicture, QString::fromLatin1(JointPictureType));
                closedJoint_ = LibraryPicture(layout_.closedJointPicture, QString::fromLatin1(JointPictureType));
            });
    }
    update();
}

void WordPuzzleRow::DragDropCheck(short Index, const QString& SolutionA) {
    // The comparison is exact and case-sensitive: "Word" does not fit "word".
    ShowResult(ItemCheckCycle::Mode::Check, Index, SolutionA == solution_);
}

void WordPuzzleRow::ShowState(ItemState state) {
    state_ = state;
    cell_->ShowPicture(state);
}

void WordPuzzleRow::FillSlot() {
    slotFilled_ = true;
    jointClosed_ = true;
    if (layout_.whiteWhenSolved) {
        cell_->setWhiteBack(true);
    }
    update();
}

void WordPuzzleRow::ShowResult(ItemCheckCycle::Mode mode, short Index, bool fits) {
    using ItemCheckCycle::Outcome;
    const ItemCheckCycle::Step step =
        ItemCheckCycle::Next(CheckRules, state_, cell_->Picture() == ItemState::Right, mode, [fits] { return fits; });
    // Nothing leaves the row unchanged and raises no Solved signal.
    if (step.What == Outcome::Nothing) {
        return;
    }
    ShowState(step.State);
    // Wrong only changes the picture; a reveal and a fitting tile both fill the slot and close the
    // joint.
    if (step.What != Outcome::Wrong) {
        FillSlot();
    }
    // Success comes from the step, not from fits, so Next decides what a reveal reports.
    emit Solved(step.Success, Index);
}

namespace {

// Only a puzzle tile may be dropped on a row.
void AcceptTile(QDragMoveEvent* event) {
    // Enter and move events are both filtered, so any other drag is refused as soon as it reaches
    // the row.
    if (DraggedControl<WordPuzzleSolution>(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

} // namespace

void WordPuzzleRow::dragEnterEvent(QDragEnterEvent* event) { AcceptTile(event); }

void WordPuzzleRow::dragMoveEvent(QDragMoveEvent* event) { AcceptTile(event); }

void WordPuzzleRow::dropEvent(QDropEvent* event) {
    const WordPuzzleSolution* tile = DraggedControl<WordPuzzleSolution>(event->mimeData());
    if (!tile) {
        return;
    }
    // The drop is accepted before the check, so the source sees the action accepted whatever the
    // result.
    event->acceptProposedAction();
    DragDropCheck(tile->Index(), tile->Solution());
}

void WordPuzzleRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    const int fieldHeight = layout_.fieldHeight;
    painter.fillRect(QRect(NumberLeft, FieldTop, NumberWidth, fieldHeight), BgrColor(Palette::White));
    painter.fillRect(QRect(ClueBackLeft, FieldTop, ClueBackWidth, fieldHeight), BgrColor(Palette::White));
    // The slot is light grey while empty and white once filled.
    painter.fillRect(layout_.slot, BgrColor(slotFilled_ ? Palette::White : Palette::LightGrey));
    const QPixmap& joint = jointClosed_ ? closedJoint_ : openJoint_;
    // Only the top-left part of the picture, as large as layout_.joint, is copied, so a larger
    // picture is cropped rather than scaled.
    painter.drawPixmap(layout_.joint, joint, QRect(QPoint(0, 0), layout_.joint.size()));
    painter.setFont(VerdanaFont());
    const QColor navy = BgrColor(Palette::Navy);
    DrawLabel(painter, QRect(NumberLeft, LabelTop, NumberWidth, layout_.labelHeight), numberText_, navy,
              Qt::AlignHCenter);
    DrawLabel(painter, QRect(ClueLeft, LabelTop, ClueWidth, layout_.labelHeight), clue_, navy);
    // The solution text is drawn only after a fit or a reveal.
    if (slotFilled_) {
        DrawLabel(painter, layout_.solution, solution_, navy);
    }
}
