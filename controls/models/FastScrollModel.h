#pragma once

#include "controls/ArrowRepeat.h"

// The press-and-hold repeat of the word list's arrows, without any widget. A press arms the timer: the
// first tick comes after 300 ms and only shortens the period to 100 ms; every later tick while the button
// is down pages once (unless the held arrow is disabled), and from the eleventh tick of a hold on the
// period is 50 ms. The first tick after the release asks for the details of the new first row and stops
// the timer. A new press at any time starts the wait again; the tick count survives until a release tick,
// so a press that follows a long hold quickly goes fast at once.
class FastScrollModel {
public:
    static constexpr int FirstDelayMs = ArrowRepeat::FirstDelayMs;
    static constexpr int RepeatMs = ArrowRepeat::IntervalMs;
    static constexpr int FastRepeatMs = 50;
    static constexpr short TicksBeforeFast = 10;

    enum class Event { None, ClickBar, FillInAdditionalDetails };

    struct Tick {
        int period = 0; // the timer's period from now; 0 stops it
        Event event = Event::None;
        bool up = false; // the arrow of a ClickBar
    };

    // A button down on the up (True) or down arrow; returns the timer's period from now.
    int Press(bool up);
    void Release() { buttonHeld_ = false; }

    // A tick of the timer; heldArrowDisabled: the held arrow shows its disabled picture. The state is
    // updated before the caller raises the event, so that a press or release during the host's handling
    // of it counts.
    Tick OnTick(bool heldArrowDisabled);

    bool buttonHeld() const { return buttonHeld_; }
    bool scrollUp() const { return scrollUp_; }
    short tickCount() const { return tickCount_; }
    int Period() const { return period_; }

private:
    bool buttonHeld_ = false;
    bool firstTick_ = false;
    bool scrollUp_ = false;
    short tickCount_ = 0;
    int period_ = 0;
};
