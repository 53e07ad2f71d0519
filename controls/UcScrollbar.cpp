/*
 * Draws a vertical bar with a white track and two arrows at its foot, and turns presses on the
 * arrows into Click signals. Pointer and press state live in ScrollbarModel. Moves and presses
 * report the part under the pointer to it, and paintEvent asks it for each arrow's look. The
 * repeat timer asks it on every tick whether to click again and how soon. The widget itself holds
 * only the part a button went down on, and the timer.
 */
#include "controls/UcScrollbar.h"

#include "common/mdlError.h"
#include "controls/ArrowHead.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

using platform::BgrColor;

namespace {

const ControlRegistration<UcScrollbar> UcScrollbarRegistration("UcScrollbar");

// From the bottom: a 1-pixel frame, the down arrow, a 1-pixel separator, the up arrow, a 1-pixel separator.
constexpr int ArrowsHeight = 2 * ArrowHeadSize.height() + 3;

} // namespace

UcScrollbar::UcScrollbar(QWidget* parent) : ControlBase(parent) {
    FixWidth(BarWidth);
    resize(BarWidth, DefaultHeight);
    tmrFastScroll_ = new QTimer(this);
    tmrFastScroll_->setObjectName(QStringLiteral("tmrFastScroll"));
    connect(tmrFastScroll_, &QTimer::timeout, this, &UcScrollbar::RepeatTick);
}

void UcScrollbar::setUpActive(bool UpActive) {
    model_.setActive(true, UpActive);
    update();
}

void UcScrollbar::setDownActive(bool DownActive) {
    model_.setActive(false, DownActive);
    update();
}

void UcScrollbar::Clean() {
    model_.Clean();
    update();
}

QRect UcScrollbar::ArrowRect(bool up) const {
    // Bottom up, for height H and arrow height h: frame row H-1, down arrow from H-1-h, separator
    // H-2-h, up arrow from H-2-2h, separator H-3-2h, just below the track's last row.
    const int top = up ? height() - 2 - 2 * ArrowHeadSize.height() : height() - 1 - ArrowHeadSize.height();
    return QRect(QPoint(1, top), ArrowHeadSize);
}

// std::max keeps the track empty rather than negative when the bar is shorter than its arrows.
QRect UcScrollbar::TrackRect() const { return QRect(1, 1, BarWidth - 2, std::max(0, height() - ArrowsHeight - 1)); }

void UcScrollbar::ShowLayout() {
    model_.Arrange();
    update();
}

void UcScrollbar::resizeEvent(QResizeEvent* event) {
    ControlBase::resizeEvent(event);
    // A height of 0 gets the default size in its place, and the model is not arranged for the zero
    // height.
    if (height() == 0) {
        resize(BarWidth, DefaultHeight);
        return;
    }
    model_.Arrange();
    update();
}

UcScrollbar::Part UcScrollbar::PartAt(QPoint pos) const {
    return HitTest(pos,
                   {std::pair{Part::Down, ArrowRect(false)}, std::pair{Part::Up, ArrowRect(true)},
                    std::pair{Part::Track, TrackRect()}},
                   Part::Background);
}

void UcScrollbar::PointerOn(Part part) {
    if (part == Part::Up || part == Part::Down) {
        model_.PointerOnArrow(part == Part::Up);
    } else {
        model_.Clean();
    }
    update();
}

void UcScrollbar::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held the part it went down on keeps the pointer, wherever it goes.
    PointerOn(event->buttons() != Qt::NoButton ? pressed_ : PartAt(event->position().toPoint()));
}

void UcScrollbar::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    pressed_ = PartAt(event->position().toPoint());
    // Presses off the arrows only record pressed_, which mouseMoveEvent still uses while the
    // button is held.
    if (pressed_ != Part::Up && pressed_ != Part::Down) {
        return;
    }
    const bool up = pressed_ == Part::Up;
    model_.PointerOnArrow(up);
    // A zero interval from the model starts no repeat.
    if (const int interval = model_.Press(up)) {
        tmrFastScroll_->start(interval);
    }
    update();
}

void UcScrollbar::mouseReleaseEvent(QMouseEvent* event) {
    // The timer is not stopped here; RepeatTick stops it when the model's tick gives interval 0.
    model_.Release();
    ControlBase::mouseReleaseEvent(event);
}

void UcScrollbar::Clicked(QPoint pressPos, QPoint releasePos) {
    const Part part = PartAt(pressPos);
    // Press and release must fall on the same arrow, and only an active arrow emits.
    if ((part != Part::Up && part != Part::Down) || PartAt(releasePos) != part) {
        return;
    }
    const bool up = part == Part::Up;
    if (model_.Active(up)) {
        emit Click(up);
    }
}

void UcScrollbar::RepeatTick() {
    const ScrollbarModel::Tick tick = model_.RepeatTick();
    if (tick.interval == 0) {
        tmrFastScroll_->stop();
        return;
    }
    if (tick.interval != tmrFastScroll_->interval()) {
        tmrFastScroll_->start(tick.interval);
    }
    if (tick.click) {
        // A failure in the host's handler must not stop the repeat, nor reach the event loop; the host reports
        // its own failures, and one step of a held scroll is taken again by the next tick.
        mdlError::IgnoringFailure([&] { emit Click(tick.up); });
    }
}

void UcScrollbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grey shows as the frame and separator rows around the white track and the arrow
    // pictures.
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(TrackRect(), BgrColor(Palette::White));
    for (const bool up : {true, false}) {
        const ScrollbarModel::Look look = model_.ArrowLook(up);
        painter.drawImage(ArrowRect(up).topLeft(), ScrollArrowPicture(up, look != ScrollbarModel::Look::Inactive,
                                                                      look == ScrollbarModel::Look::Hover));
    }
}
