/*
 * A 24-pixel letter key, painted as a navy frame around a face with the letter's label across its
 * middle, in the CellLook held in look_. Paint stores a look and schedules a repaint. Disabled,
 * Clean, Highlight, showing and the pointer handlers all go through Paint. PartAt splits the key
 * into frame, face and letter for the pointer handlers and for Clicked.
 */
#include "controls/UcLetterButton.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcLetterButton> UcLetterButtonRegistration("UcLetterButton");

constexpr int KeySize = 24;
constexpr int LetterHeight = 18;

// The face inside the navy frame, and the letter's label over its middle rows: the face shows only in the
// two rows above the letter and the two below it.
const QRect Face(1, 1, KeySize - 2, KeySize - 2);
// With an 18-pixel label in a 24-pixel key the top is (24 - 18) / 2 = 3, so the letter covers rows
// 3 to 20.
const QRect LetterLabel(1, (KeySize - LetterHeight) / 2, KeySize - 2, LetterHeight);

enum class Part { Frame, Face, Letter };

// The letter label lies inside Face and is listed ahead of it. A point in neither rect, such as
// (0, 5), is Frame.
Part PartAt(QPoint pos) { return HitTest(pos, {{Part::Letter, LetterLabel}, {Part::Face, Face}}, Part::Frame); }

} // namespace

UcLetterButton::UcLetterButton(QWidget* parent) : ControlBase(parent) { FixSize(QSize(KeySize, KeySize)); }

void UcLetterButton::Paint(CellLook look) {
    look_ = look;
    update();
}

void UcLetterButton::setDisabled(bool Disabled) {
    disabled_ = Disabled;
    Paint(disabled_ ? CellLook::Disabled : CellLook::Standard);
}

void UcLetterButton::setLetter(const QString& Letter) {
    letter_ = Letter;
    update();
}

void UcLetterButton::Clean() {
    if (!disabled_) {
        Paint(CellLook::Standard);
    }
}

void UcLetterButton::Highlight() {
    Paint(CellLook::Hover);
    emit Active();
}

void UcLetterButton::ShowLayout() { Paint(disabled_ ? CellLook::Disabled : CellLook::Standard); }

void UcLetterButton::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    // The base handler runs first. Only a press on the face lights the key here; a press on the
    // letter does not.
    if (!disabled_ && PartAt(event->position().toPoint()) == Part::Face) {
        Highlight();
    }
}

void UcLetterButton::mouseMoveEvent(QMouseEvent* event) {
    if (!disabled_ && PartAt(event->position().toPoint()) == Part::Letter) {
        Highlight();
    }
}

void UcLetterButton::Clicked(QPoint pressPos, QPoint releasePos) {
    // Press and release must both land off the frame, though each may be on the face or the
    // letter.
    if (!disabled_ && PartAt(pressPos) != Part::Frame && PartAt(releasePos) != Part::Frame) {
        emit Click(letter_);
    }
}

void UcLetterButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The navy fill covers the whole key; Face starts one pixel in, so a one-pixel navy border
    // stays visible.
    painter.fillRect(rect(), BgrColor(Palette::Navy));
    painter.setFont(VerdanaFont());
    PaintCell(painter, Face, LetterLabel, letter_, look_);
}
