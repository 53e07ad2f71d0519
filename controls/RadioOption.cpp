/*
 * Draws and drives one option of a radio group. The host writes Locked, and the dot follows it
 * through ShowDot, either at once or at the next Clean or ShowLayout, as the Look says. A click or
 * the space key goes through Clicked or Press: each sets Locked, raises Click with the caption and
 * then calls Clean, so the dot and LockState settle after every selection. The arrow keys walk the
 * visible sibling options that Tab can reach and press the one they land on. The caption's
 * measured width sets both the control's width and the caption's hit area.
 */
#include "controls/RadioOption.h"

#include "controls/AccessibleControls.h"
#include "controls/FocusFrame.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

using platform::BgrColor;

namespace {

// The caption's rectangle is this high whatever Look.height is; it bounds both the drawn caption
// and the hit area of a click.
constexpr int CaptionHeight = 16;
// The ring and the dot share their centre, 8.5 px from the left and 11.5 px from the top.
const QRectF OptionRing(1, 4, 15, 15);
const QRectF OptionDot(3, 6, 11, 11);

} // namespace

RadioOption::RadioOption(const Look& look, QWidget* parent) : ControlBase(parent), look_(look) {
    // Only the height is fixed; the width follows the caption through ResizeWidth.
    FixHeight(look_.height);
}

void RadioOption::setLocked(bool Locked) {
    locked_ = Locked;
    // Without lockedRepaintsAtOnce the dot keeps its old state until Clean or ShowLayout catches
    // up with locked_.
    if (look_.lockedRepaintsAtOnce) ShowDot(locked_);
}

void RadioOption::setCaption(const QString& Caption) {
    caption_ = Caption;
    ResizeWidth();
}

void RadioOption::ResizeWidth() {
    setFont(VerdanaFont());
    // Adds a 2 px margin, so an empty caption gives 2, the field's starting value.
    captionWidth_ = TextWidth(font(), caption_) + 2;
    // Example: a 60 px caption gives a label 62 px wide and a control 62 + widthBeyondCaption
    // wide.
    resize(captionWidth_ + look_.widthBeyondCaption, height());
    update();
}

void RadioOption::SetWidth(float lclWidth) { resize(qRound(lclWidth), height()); }

void RadioOption::Clean() {
    ShowDot(locked_);
    lockState_ = false;
}

void RadioOption::ShowDot(bool Shown) {
    update();
    // std::exchange returns the old state, so only a real change is announced; ShowDot(true) on a
    // shown dot repaints but stays silent.
    if (std::exchange(dotShown_, Shown) != Shown) AnnounceChecked(this);
}

void RadioOption::ShowLayout() {
    // On showing, the dot catches up with Locked and LockState is dropped before the width is
    // measured again in Verdana.
    Clean();
    ResizeWidth();
}

QRect RadioOption::CaptionLabel() const { return QRect(look_.captionTopLeft, QSize(captionWidth_, CaptionHeight)); }

void RadioOption::Clicked(QPoint pressPos, QPoint) {
    // Clean, which runs after each selection, is what clears LockState again.
    if (lockState_) {
        return;
    }
    // The order differs on purpose: a handler sees Locked still false after a click on the caption.
    if (CaptionLabel().contains(pressPos)) {
        emit Click(caption_);
        setLocked(true);
        Clean();
    } else {
        // A press on the ring, or on the space to the right of the caption, selects through Press.
        Press();
    }
}

void RadioOption::Press() {
    if (lockState_) {
        return;
    }
    // Locked is set before Click, so a handler already reads it true here.
    setLocked(true);
    emit Click(caption_);
    Clean();
}

void RadioOption::setFocusMark(bool FocusMark) {
    focusMark_ = FocusMark;
    update();
}

void RadioOption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(look_.backColour));
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor navy = BgrColor(Palette::Navy);
    painter.setPen(navy);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1 px stroke, which is centred on the outline, inside the
    // ring's rectangle.
    painter.drawEllipse(OptionRing.adjusted(0.5, 0.5, -0.5, -0.5));
    if (dotShown_) {
        painter.setBrush(navy);
        painter.drawEllipse(OptionDot.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLabel(painter, CaptionLabel(), caption_, navy);
    // The frame shows for the host's focus mark as well as for real keyboard focus.
    if (focusMark_ || hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
}

void RadioOption::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space) {
        Press();
        return;
    }
    const int step = key == Qt::Key_Left || key == Qt::Key_Up      ? -1
                     : key == Qt::Key_Right || key == Qt::Key_Down ? 1
                                                                   : 0;
    // Other keys, and an option without a parent, pass the event on.
    if (step == 0 || !parentWidget()) {
        event->ignore();
        return;
    }
    QList<RadioOption*> group;
    for (RadioOption* option : parentWidget()->findChildren<RadioOption*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The group keeps the parent's child order and holds only visible options that Tab
        // reaches.
        if ((option->focusPolicy() & Qt::TabFocus) && option->isVisible()) group << option;
    }
    const auto at = group.indexOf(this);
    // Wraps around: with 3 options and this at 0, step -1 gives (0 - 1 + 3) % 3 = 2, the last
    // option.
    RadioOption* next = group.value((at + step + group.size()) % group.size(), this);
    next->setFocus(Qt::OtherFocusReason);
    // Press also raises Click, so the arrows select as they move; under LockState only the focus
    // moves.
    next->Press();
}
