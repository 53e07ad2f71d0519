/*
 * Lays out the captioned entry with the caption above and the entry strip below, both spanning the
 * control's width at the time ShowLayout runs. ShowLayout stores the rectangles that paintEvent
 * fills and frames and places the entry inside the strip. The constructor installs eventFilter on
 * the entry. The filter turns Return or Enter into EnterPress and hands every other event to the
 * base filter.
 */
#include "controls/UcTextField.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcTextField> UcTextFieldRegistration("UcTextField");

} // namespace

UcTextField::UcTextField(QWidget* parent) : CaptionedEntry(41, parent) { txtText_->installEventFilter(this); }

void UcTextField::ShowLayout() {
    const int w = width();
    captionLabel_ = QRect(1, 1, w - 2, 18);
    strip_ = QRect(1, 22, w - 2, 18);
    // At width 200 the caption and strip are 198 wide from x 1, the entry is 196 wide from x 3,
    // and the frame spans (0, 21) to (199, 40).
    txtText_->setGeometry(3, 23, w - 4, 17);
    txtText_->raise();
    frame_ = QRect(QPoint(0, 21), QPoint(w - 1, 40));
    update();
}

bool UcTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtText_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit EnterPress();
            // Returning true keeps the key from ever reaching the line edit.
            return true;
        }
    }
    return CaptionedEntry::eventFilter(watched, event);
}

void UcTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::LightGrey));
    // The white strip goes down before the navy frame, so the frame stays on top of it.
    painter.fillRect(strip_, BgrColor(Palette::White));
    painter.setPen(BgrColor(Palette::Navy));
    if (frame_.isValid()) {
        painter.drawRect(frame_.adjusted(0, 0, -1, -1));
    }
    PaintCaption(painter, captionLabel_);
}
