/*
 * Draws 26 letter cells on a navy bar and keeps one look per cell in looks_, which paintEvent
 * reads. locked_ and hovered_ name the chosen letter and the one with the hover look. Paint,
 * HoverOn, Clean and Choose move looks between those two, repainting the locked cell so it keeps
 * its own look. Mouse moves and arrow keys go through HoverOn; clicks and choosing keys go through
 * Choose, which raises Selection.
 */
#include "controls/UcSearchAZ.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using platform::BgrColor;

namespace {

const ControlRegistration<UcSearchAZ> UcSearchAZRegistration("UcSearchAZ");

constexpr int LetterBarWidth = 573;
constexpr int LetterBarHeight = 24;
// Cells start every 22 px and are 21 wide, so one navy pixel column separates them; cell 25 spans
// x 551 to 571 in the 573-px bar.
constexpr int Pitch = 22;
constexpr int CellWidth = 21;

QRect CellBack(int cell) { return QRect(Pitch * cell + 1, 1, CellWidth, 22); }
QRect CellLetter(int cell) { return QRect(Pitch * cell + 1, 3, CellWidth, 20); }
QString LetterOf(int cell) { return QString(QChar(u'a' + cell)); }

} // namespace

UcSearchAZ::UcSearchAZ(QWidget* parent) : ControlBase(parent) {
    FixSize(QSize(LetterBarWidth, LetterBarHeight));
    looks_.fill(CellLook::Standard);
    setFocusPolicy(Qt::TabFocus);
}

QRect UcSearchAZ::LetterRect(int cell) { return CellBack(cell); }

void UcSearchAZ::Paint(int cell, CellLook look) {
    // Indices outside 0 to 25, such as NoCell, are ignored.
    if (IsCell(cell)) {
        looks_[cell] = look;
        update(CellBack(cell));
    }
}

// Runs once: showing the bar again keeps its letters and looks. A bar disabled before it was first
// shown shows grey from the start.
void UcSearchAZ::ShowLayout() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    looks_.fill(CellLook::Standard);
    hovered_ = 0;
    setLocked(0);
    if (disabled_) {
        lclDisable(true);
    }
    update();
}

void UcSearchAZ::setDisabled(bool Disabled) {
    disabled_ = Disabled;
    // An inert bar is no stop for Tab.
    setFocusPolicy(disabled_ ? Qt::NoFocus : Qt::TabFocus);
    lclDisable(disabled_);
}

void UcSearchAZ::setLocked(short Locked) {
    locked_ = Locked;
    Paint(locked_, CellLook::Hover);
}

void UcSearchAZ::lclDisable(bool Status) {
    looks_.fill(Status ? CellLook::Disabled : CellLook::Standard);
    update();
    if (!Status) {
        setLocked(0);
    }
}

void UcSearchAZ::Clean(bool spcClean) {
    if (disabled_) {
        return;
    }
    Paint(locked_, CellLook::Hover);
    // A hover on another letter goes back to Standard; the locked letter was just repainted Hover,
    // so it keeps that look.
    if (hovered_ != NoCell && hovered_ != locked_) {
        Paint(hovered_, CellLook::Standard);
        hovered_ = NoCell;
    }
    // Only spcClean takes the look off the locked letter, and only when the hover stands on it.
    if (spcClean && hovered_ != NoCell && hovered_ == locked_) {
        Paint(hovered_, CellLook::Standard);
        hovered_ = NoCell;
    }
}

void UcSearchAZ::cleanLocked(short NewLock) {
    if (disabled_) {
        return;
    }
    Paint(locked_, CellLook::Standard);
    setLocked(NewLock);
}

int UcSearchAZ::CellAt(QPoint pos) {
    // x = 0 must be refused first, because (0 - 1) / 22 truncates to cell 0. x = 22 also gives
    // cell 0 but lies in the gap after it, which CellBack's contains rejects.
    const int cell = (pos.x() - 1) / Pitch;
    return pos.x() >= 1 && IsCell(cell) && CellBack(cell).contains(pos) ? cell : -1;
}

void UcSearchAZ::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (disabled_ || cell < 0) {
        return;
    }
    HoverOn(cell);
}

void UcSearchAZ::HoverOn(int cell) {
    Paint(locked_, CellLook::Hover);
    if (hovered_ != NoCell && hovered_ != locked_) {
        Paint(hovered_, CellLook::Standard);
    }
    Paint(cell, CellLook::Hover);
    hovered_ = short(cell);
}

void UcSearchAZ::Clicked(QPoint pressPos, QPoint releasePos) {
    const int cell = CellAt(pressPos);
    if (disabled_ || cell < 0 || CellAt(releasePos) != cell) {
        return;
    }
    Choose(cell);
}

void UcSearchAZ::Choose(int cell) {
    // The first Clean drops a stray hover; after the lock moves, the second drops the hover from
    // every letter but the new locked one.
    Clean();
    if (locked_ != cell) {
        Paint(locked_, CellLook::Standard);
    }
    setLocked(short(cell));
    Clean();
    emit Selection(LetterOf(cell));
}

void UcSearchAZ::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::Navy));
    painter.setFont(VerdanaFont());
    for (int i = 0; i < LetterCount; ++i) {
        PaintCell(painter, CellBack(i), CellLetter(i), LetterOf(i), looks_[i]);
    }
    if (hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
}

void UcSearchAZ::keyPressEvent(QKeyEvent* event) {
    // With no valid letter under the keys, Left, Right, Return and space start from "a".
    const int at = IsCell(KeyLetter()) ? KeyLetter() : 0;
    const QString typed = event->text().toLower();
    int cell = -1;
    bool choose = false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left on "a" and Right on "z" stay where they are.
        cell = std::clamp(at + (event->key() == Qt::Key_Left ? -1 : 1), 0, LetterCount - 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        cell = event->key() == Qt::Key_Home ? 0 : LetterCount - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        cell = at;
        choose = true;
        break;
    default:
        // Shift is accepted because the text is lowered; combinations with Ctrl, Alt or Meta are
        // ignored.
        if (typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z' &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            cell = typed[0].unicode() - u'a';
            choose = true;
        }
    }
    // An ignored key travels on to the parent widget.
    if (cell < 0 || disabled_) {
        event->ignore();
        return;
    }
    HoverOn(cell);
    if (choose) {
        Choose(cell);
    }
    AnnounceFocusedPart(this);
}

void UcSearchAZ::focusInEvent(QFocusEvent* event) {
    ControlBase::focusInEvent(event);
    // Focus puts the hover look on the locked letter, so the keys start there.
    if (!disabled_ && IsCell(locked_)) {
        HoverOn(locked_);
    }
    AfterOwnFocus(this, [this] { AnnounceFocusedPart(this); });
}

void UcSearchAZ::focusOutEvent(QFocusEvent* event) {
    ControlBase::focusOutEvent(event);
    Clean();
}
