/*
 * Implements the shared base of the library's controls. The geometry accessors convert between
 * twips at the interface and the widget's pixels, except that a size recorded by FixSizeTwips is
 * reported as stored. The show and hide events decide when a subclass's ShowLayout runs. Press and
 * release events are paired into one Clicked call for a left-button click that ends on the
 * control.
 */
#include "controls/ControlBase.h"

#include "controls/LabelText.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QShowEvent>

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// With mouse tracking on, mouseMoveEvent arrives without a pressed button; every control starts in
// the font VerdanaFont gives with no argument.
ControlBase::ControlBase(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFont(VerdanaFont());
}

int ControlBase::Left() const { return PixelsToTwips(x()); }
int ControlBase::Top() const { return PixelsToTwips(y()); }
// fixedTwips_ is valid only after FixSizeTwips, and then the stored twips are reported instead of
// the pixel size converted back. At 15 twips a pixel, a width fixed at 100 twips gets a 7-pixel
// surface, which would read back as 105.
int ControlBase::Width() const { return fixedTwips_.isValid() ? fixedTwips_.width() : PixelsToTwips(width()); }
int ControlBase::Height() const { return fixedTwips_.isValid() ? fixedTwips_.height() : PixelsToTwips(height()); }

// Each setter converts only its own value and keeps the other coordinate's pixels; on a control
// with a fixed size, Qt's minimum and maximum hold resize to that size.
void ControlBase::setLeft(int twips) { move(TwipsToPixels(twips), y()); }
void ControlBase::setTop(int twips) { move(x(), TwipsToPixels(twips)); }
void ControlBase::setWidth(int twips) { resize(TwipsToPixels(twips), height()); }
void ControlBase::setHeight(int twips) { resize(width(), TwipsToPixels(twips)); }

void ControlBase::Move(int Left, int Top) { move(TwipsToPixels(QPoint(Left, Top))); }

void ControlBase::Move(int Left, int Top, int Width, int Height) {
    setGeometry(TwipsToPixels(QRect(Left, Top, Width, Height)));
}

void ControlBase::FixSize(QSize pixels) { setFixedSize(pixels); }
void ControlBase::FixHeight(int pixels) { setFixedHeight(pixels); }
void ControlBase::FixWidth(int pixels) { setFixedWidth(pixels); }

void ControlBase::FixSizeTwips(QSize twips) {
    fixedTwips_ = twips;
    setFixedSize(TwipsToPixels(twips));
}

// Does nothing here; subclasses that react to clicks override it.
void ControlBase::Clicked(QPoint, QPoint) {}

void ControlBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar is no new show, and neither is a container inside the window
    // shown again (a page of items turned back into view keeps its answers).
    if (!event->spontaneous() && layOutAtShow_) {
        // Cleared before ShowLayout runs, so the layout runs once for each show that follows a
        // hide of the control or its window.
        layOutAtShow_ = false;
        ShowLayout();
    }
}

void ControlBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hides, such as minimising, are ignored. Otherwise the next show lays out only if
    // the control itself or its window is hidden. When only a container between them was hidden,
    // both tests are false and the returning show skips ShowLayout.
    if (!event->spontaneous()) layOutAtShow_ = isHidden() || window()->isHidden();
}

// Only a left press arms a click, at a position in the control's pixels. The global position is
// kept for every button for LastPressGlobal, and accepting stops the press reaching the parent.
void ControlBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        pressPos_ = event->position().toPoint();
    }
    pressGlobal_ = event->globalPosition().toPoint();
    event->accept();
}

void ControlBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    // Cleared before the position test, so a release off the control cancels the click. A press at
    // (3,3) on a 20x20 control released at (25,3) raises nothing, and the next release needs a new
    // press.
    leftPressed_ = false;
    const QPoint releasePos = event->position().toPoint();
    if (rect().contains(releasePos)) {
        Clicked(pressPos_, releasePos);
    }
}

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // Any other button, including none, gives 0.
    default:
        return 0;
    }
}
