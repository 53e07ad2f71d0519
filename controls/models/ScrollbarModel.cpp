/*
 * Tracks the two arrows (up at index 0) and a press-and-hold repeat: Press arms it and gives the
 * first delay, and each timer tick asks RepeatTick for the next interval and whether to click.
 */
#include "controls/models/ScrollbarModel.h"

ScrollbarModel::Look ScrollbarModel::ArrowLook(bool up) const {
    const Arrow& shown = arrow(up);
    if (!shown.active) {
        return Look::Inactive;
    }
    return shown.hover ? Look::Hover : Look::Active;
}

void ScrollbarModel::Clean() {
    for (Arrow& each : arrows_) {
        each.hover = false;
    }
}

void ScrollbarModel::PointerOnArrow(bool up) {
    if (!Active(up)) {
        return;
    }
    arrow(!up).hover = false;
    arrow(up).hover = true;
}

int ScrollbarModel::Press(bool up) {
    if (!Active(up)) {
        return 0;
    }
    pressed_ = true;
    firstDelay_ = true;
    up_ = up;
    return FirstDelayMs;
}

ScrollbarModel::Tick ScrollbarModel::RepeatTick() {
    if (!pressed_) {
        return {};
    }
    // The first tick only switches to the repeat interval.
    if (firstDelay_) {
        firstDelay_ = false;
        return {RepeatMs, false, up_};
    }
    return {RepeatMs, Active(up_), up_};
}
