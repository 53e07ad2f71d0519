#include "controls/ProgressBar.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QPainter>

#include <cmath>

using platform::BgrColor;
using platform::TwipsToPixels;

namespace {

const ControlRegistration<ProgressBar> ProgressBarRegistration("ProgressBar");

constexpr int BarWidth = 3000;
constexpr int BarHeight = 200;
constexpr long FillColour = Palette::BlueGrey;
constexpr long FrameColour = Palette::Grey;

// Each edge goes to its nearest pixel edge on its own, so that neighbouring steps meet without a gap.
QRect PixelRect(const QRect& twips) {
    const int left = TwipsToPixels(twips.left());
    const int top = TwipsToPixels(twips.top());
    return QRect(left, top, TwipsToPixels(twips.left() + twips.width()) - left,
                 TwipsToPixels(twips.top() + twips.height()) - top);
}

} // namespace

QRect ProgressStepTwips(int k, int widthTwips) {
    const int step = int(std::nearbyint(widthTwips / 100.0)); // halves to the even neighbour
    return QRect(15 + k * step, 15, step, 160 - 15);
}

ProgressBar::ProgressBar(QWidget* parent) : ControlBase(parent) { FixSizeTwips(QSize(BarWidth, BarHeight)); }

void ProgressBar::PaintBar(short Old_Value, short Value) {
    x = Old_Value;
    y = Value;
    for (int k = Old_Value; k <= Value - 1 && k < Steps; ++k) {
        if (k >= 0) { // steps left of the surface show nothing
            painted_.set(std::size_t(k));
        }
    }
    update();
}

void ProgressBar::ShowLayout() {
    const QWidget* container = parentWidget();
    background_ =
        container ? container->palette().color(container->backgroundRole()) : palette().color(backgroundRole());
    update();
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(backgroundRole()));
    for (int k = 0; k < Steps; ++k) {
        if (painted_.test(std::size_t(k))) {
            painter.fillRect(PixelRect(ProgressStepTwips(k, Width())), BgrColor(FillColour));
        }
    }
    // The frame goes over the fill, as a show or resize redraws it over what is there.
    painter.setPen(BgrColor(FrameColour));
    const int right = TwipsToPixels(2985);
    const int bottom = TwipsToPixels(175);
    painter.drawLine(0, 0, 0, TwipsToPixels(BarHeight));
    painter.drawLine(0, 0, TwipsToPixels(BarWidth), 0);
    painter.drawLine(right, 0, right, TwipsToPixels(BarHeight));
    painter.drawLine(0, bottom, TwipsToPixels(BarWidth), bottom);
}
