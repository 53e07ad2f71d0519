/*
 * Tracks the press-and-hold state of the arrows and gives, for each timer tick, the next period
 * and the event to raise.
 */
#include "controls/models/FastScrollModel.h"

int FastScrollModel::Press(bool up) {
    buttonHeld_ = true;
    scrollUp_ = up;
    firstTick_ = true;
    period_ = FirstDelayMs;
    return period_;
}

FastScrollModel::Tick FastScrollModel::OnTick(bool heldArrowDisabled) {
    if (!buttonHeld_) {
        period_ = 0;
        tickCount_ = 0;
        return {0, Event::FillInAdditionalDetails, scrollUp_};
    }
    // At a count of 10 the period drops to 50 ms, and the count stops growing.
    if (tickCount_ == TicksBeforeFast) {
        period_ = FastRepeatMs;
    }
    if (tickCount_ < TicksBeforeFast) {
        ++tickCount_;
    }
    // The first tick after a press only sets the 100 ms period and raises nothing, even when the
    // count is already at 10.
    if (firstTick_) {
        firstTick_ = false;
        period_ = RepeatMs;
        return {period_, Event::None, scrollUp_};
    }
    return {period_, heldArrowDisabled ? Event::None : Event::ClickBar, scrollUp_};
}
