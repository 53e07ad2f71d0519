/*
 * Paints the push button from three colour fields that PaintStatus sets for a look, and swaps
 * looks on hover, focus and enabling. Hover and focus keep the resting look in saved_ and restore
 * it on Clean or when the focus leaves. Press, reached by a click or by Return, Enter and Escape,
 * raises ClickButton only while enabled_ is set.
 */
#include "controls/UcButton.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcButton> UcButtonRegistration("UcButton");

const QRect Background(1, 1, 85, 22);
const QRect TextLabel(3, 3, 81, 18);

enum class Part { Frame, Background, Text };

} // namespace

UcButton::UcButton(QWidget* parent)
    : ControlBase(parent), frame_(Palette::Navy), back_(Palette::LightGrey), fore_(Palette::Navy) {
    FixSize(QSize(87, 24));
    setFocusPolicy(Qt::StrongFocus);
}

bool UcButton::Enabled() {
    PaintStatus(enabled_ ? Look::Plain : Look::Disabled);
    return enabled_;
}

void UcButton::setEnabled(bool Enabled) {
    enabled_ = Enabled;
    PaintStatus(enabled_ ? Look::Plain : Look::Disabled);
}

void UcButton::setCaption(const QString& Caption) {
    caption_ = Caption;
    update();
}

UcButton::Look UcButton::Status() {
    PaintStatus(status_);
    return status_;
}

void UcButton::setStatus(Look Status) {
    status_ = Status;
    PaintStatus(status_);
}

void UcButton::Clean() {
    if (!hover_) {
        return;
    }
    // While the button has the focus, the orange frame is kept by going to FocusAfterHover instead
    // of the saved look.
    PaintStatus(hasFocus_ ? Look::FocusAfterHover : saved_);
    hover_ = false;
}

// The frame is reset to navy first. Focus then changes only the frame, so the field and the text
// keep the colours of the previous look.
void UcButton::PaintStatus(Look state) {
    frame_ = Palette::Navy;
    switch (state) {
    case Look::Plain:
        back_ = Palette::LightGrey;
        fore_ = Palette::Navy;
        break;
    case Look::Hover:
        back_ = Palette::Orange;
        fore_ = Palette::Navy;
        break;
    case Look::Standard:
        back_ = Palette::BlueGrey;
        fore_ = Palette::White;
        break;
    case Look::Disabled:
        back_ = Palette::LightGrey;
        fore_ = Palette::Grey;
        break;
    case Look::Focus:
        frame_ = Palette::Orange;
        break;
    case Look::FocusAfterHover:
        frame_ = Palette::Orange;
        back_ = Palette::BlueGrey;
        fore_ = Palette::White;
        break;
    default:
        break;
    }
    update();
}

// Showing repaints the resting look and forgets any hover, so the next qualifying move can start a
// hover again.
void UcButton::ShowLayout() {
    PaintStatus(status_);
    hover_ = false;
}

void UcButton::mouseMoveEvent(QMouseEvent* event) {
    const Part part = HitTest(event->position().toPoint(),
                              {std::pair{Part::Text, TextLabel}, std::pair{Part::Background, Background}}, Part::Frame);
    if (part == Part::Background || hover_) {
        return;
    }
    // Status() repaints the resting look before it is saved, and the hover look then replaces it.
    saved_ = Status();
    PaintStatus(Look::Hover);
    hover_ = true;
}

void UcButton::Press() {
    // Enabled() repaints look 0 or 3 as it reads, so a press also drops any hover or focus look.
    if (Enabled()) {
        emit ClickButton();
    }
}

void UcButton::Clicked(QPoint, QPoint) { Press(); }

void UcButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        Press();
        event->accept();
        break;
    default:
        ControlBase::keyPressEvent(event);
        break;
    }
}

void UcButton::focusInEvent(QFocusEvent* event) {
    ControlBase::focusInEvent(event);
    hasFocus_ = true;
    // Status() returns status_, the resting look, and focusOutEvent paints it again.
    saved_ = Status();
    PaintStatus(Look::Focus);
}

void UcButton::focusOutEvent(QFocusEvent* event) {
    ControlBase::focusOutEvent(event);
    hasFocus_ = false;
    PaintStatus(saved_);
}

void UcButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(frame_));
    painter.fillRect(Background, BgrColor(back_));
    painter.setFont(font());
    DrawLabel(painter, TextLabel, caption_, BgrColor(fore_), Qt::AlignHCenter);
}
