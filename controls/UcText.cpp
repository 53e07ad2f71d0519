/*
 * Lays out and paints the compact captioned entry. Arrange measures the caption in the control's
 * font and puts the entry box 5 px to its right. It then resizes the control to fit both and
 * stores the caption and frame rectangles that paintEvent draws. ShowLayout and Rearange differ
 * only in caption height, box width and frame offset.
 */
#include "controls/UcText.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QLineEdit>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcText> UcTextRegistration("UcText");

constexpr int BoxTop = 2;
constexpr int BoxHeight = 14;

} // namespace

UcText::UcText(QWidget* parent) : CaptionedEntry(24, parent) {
    txtText_->setAlignment(Qt::AlignHCenter);
    txtText_->setText(QStringLiteral("10"));
}

void UcText::ShowLayout() { Arrange(16, 30, QPoint(-1, 1)); }

void UcText::Rearange() { Arrange(22, 40, QPoint(-5, 0)); }

// frameTopLeftFromBox: the frame's top left corner, x relative to the box's left edge, y absolute.
void UcText::Arrange(int captionHeight, int boxWidth, QPoint frameTopLeftFromBox) {
    const int captionWidth = TextWidth(font(), ShownCaption());
    captionLabel_ = QRect(1, 1, captionWidth, captionHeight);
    // Caption width 50 puts the box at x 55; at show, with a 30-px box, the control becomes 55 +
    // 30 + 2 = 87 px wide.
    const int boxLeft = captionWidth + 5;
    txtText_->setGeometry(boxLeft, BoxTop, boxWidth, BoxHeight);
    txtText_->raise();
    resize(boxLeft + boxWidth + 2, height());
    // With the Rearange offset (-5, 0) and boxLeft 55, the frame runs from (50, 0) to (95, 16);
    // the ShowLayout offset (-1, 1) gives (54, 1) to (85, 16).
    frame_ = QRect(QPoint(boxLeft + frameTopLeftFromBox.x(), frameTopLeftFromBox.y()),
                   QPoint(boxLeft + boxWidth, BoxTop + BoxHeight));
    update();
}

void UcText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::LightGrey));
    painter.setPen(BgrColor(Palette::Navy));
    // frame_ stays a null rectangle until Arrange first runs, so no frame is drawn before a
    // layout. Shrinking by one makes the 1-px outline land on the frame's own pixels and not one
    // past its right and bottom edges.
    if (frame_.isValid()) {
        painter.drawRect(frame_.adjusted(0, 0, -1, -1));
    }
    PaintCaption(painter, captionLabel_);
}
