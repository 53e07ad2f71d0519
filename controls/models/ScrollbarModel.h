#pragma once

#include <array>

#include "controls/ArrowRepeat.h"

// The two arrows of the scroll bar and its press-and-hold repeat, without any widget. Each arrow is
// inactive, active, or active under the pointer (hover). A press on an active arrow arms the repeat: the
// first tick only shortens the interval, each later tick clicks while the button is down and the arrow
// still active; the first tick after the release stops the timer.
class ScrollbarModel {
public:
    static constexpr int FirstDelayMs = ArrowRepeat::FirstDelayMs;
    static constexpr int RepeatMs = ArrowRepeat::IntervalMs;

    enum class Look { Inactive, Active, Hover };

    struct Tick {
        int interval = 0; // the timer's interval from now; 0 stops it
        bool click = false;
        bool up = false;
    };

    bool Active(bool up) const { return arrow(up).active; }
    // The arrow's plain look for that state (a hover look is dropped).
    void setActive(bool up, bool active) { arrow(up) = {active, false}; }
    Look ArrowLook(bool up) const;

    // Both arrows inactive, as after every show and resize.
    void Arrange() { arrows_ = {}; }
    // Both arrows back to their plain looks.
    void Clean();
    // The pointer on an arrow: an active one takes the hover look and the other its plain look; an
    // inactive one changes nothing.
    void PointerOnArrow(bool up);

    // A button down on an arrow: arms the repeat and returns the timer's first interval; 0 (nothing) for
    // an inactive arrow.
    int Press(bool up);
    void Release() { pressed_ = false; }
    Tick RepeatTick();

private:
    struct Arrow {
        bool active = false;
        bool hover = false;
    };
    Arrow& arrow(bool up) { return arrows_[up ? 0 : 1]; }
    const Arrow& arrow(bool up) const { return arrows_[up ? 0 : 1]; }

    std::array<Arrow, 2> arrows_{};
    bool pressed_ = false;
    bool firstDelay_ = false;
    bool up_ = false;
};
