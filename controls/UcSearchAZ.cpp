#include "controls/UcSearchAZ.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcSearchAZ> UcSearchAZRegistration("UcSearchAZ");

constexpr int BarWidth = 573;
constexpr int BarHeight = 24;
constexpr int Pitch = 22;
constexpr int CellWidth = 21;

QRect CellBack(int cell) { return QRect(Pitch * cell + 1, 1, CellWidth, 22); }
QRect CellLetter(int cell) { return QRect(Pitch * cell + 1, 3, CellWidth, 20); }
QString LetterOf(int cell) { return QString(QChar(u'a' + cell)); }

} // namespace

UcSearchAZ::UcSearchAZ(QWidget* parent) : ControlBase(parent) {
    FixSize(QSize(BarWidth, BarHeight));
    looks_.fill(CellLook::Standard);
}

void UcSearchAZ::Paint(int cell, CellLook look) {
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
    if (hovered_ != NoCell && hovered_ != locked_) {
        Paint(hovered_, CellLook::Standard);
        hovered_ = NoCell;
    }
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
    const int cell = (pos.x() - 1) / Pitch;
    return pos.x() >= 1 && IsCell(cell) && CellBack(cell).contains(pos) ? cell : -1;
}

void UcSearchAZ::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (disabled_ || cell < 0) {
        return;
    }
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
}
