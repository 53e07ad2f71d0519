/*
 * Tests of the scrollbar model's arrow looks and its press-and-hold repeat. The looks come from
 * each arrow's active flag, the pointer and the resets. The repeat hands the host timer intervals
 * and decides when to click. Each test runs a table of cases on a fresh model, so no state carries
 * from one case to the next, and SCOPED_TRACE names the case that fails.
 */
#include "controls/models/ScrollbarModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ScrollLook = ScrollbarModel::Look;

TEST(ScrollbarModel, TheArrowsLooksFollowTheirStateAndThePointer) {
    // Each case replays calls on a new model and gives the look expected of the up and the down
    // arrow afterwards; a true first argument to setActive or PointerOnArrow picks the up arrow.
    const struct {
        const char* what;
        std::function<void(ScrollbarModel&)> steps;
        ScrollLook up, down;
    } cases[] = {
        {"a new bar", [](auto&) {}, ScrollLook::Inactive, ScrollLook::Inactive},
        {"both active",
         [](auto& m) {
             m.setActive(true, true);
             m.setActive(false, true);
         },
         ScrollLook::Active, ScrollLook::Active},
        {"the pointer on the up arrow",
         [](auto& m) {
             m.setActive(true, true);
             m.setActive(false, true);
             m.PointerOnArrow(true);
         },
         ScrollLook::Hover, ScrollLook::Active},
        {"the pointer moves to the down arrow",
         [](auto& m) {
             m.setActive(true, true);
             m.setActive(false, true);
             m.PointerOnArrow(true);
             m.PointerOnArrow(false);
         },
         ScrollLook::Active, ScrollLook::Hover},
        {"the pointer on an inactive arrow changes nothing",
         [](auto& m) {
             // Only the up arrow is active here, so moving the pointer to the inactive down arrow
             // leaves the up arrow's Hover look in place and gives the down arrow none.
             m.setActive(true, true);
             m.PointerOnArrow(true);
             m.PointerOnArrow(false);
         },
         ScrollLook::Hover, ScrollLook::Inactive},
        {"clean",
         [](auto& m) {
             // Clean returns the hovered down arrow to Active and leaves the never-activated up
             // arrow Inactive.
             m.setActive(false, true);
             m.PointerOnArrow(false);
             m.Clean();
         },
         ScrollLook::Inactive, ScrollLook::Active},
        {"a state set again drops the hover look",
         [](auto& m) {
             m.setActive(true, true);
             m.PointerOnArrow(true);
             m.setActive(true, true);
         },
         ScrollLook::Active, ScrollLook::Inactive},
        {"arranged again",
         [](auto& m) {
             // Arrange sends both arrows back to Inactive even though both were made active.
             m.setActive(true, true);
             m.setActive(false, true);
             m.Arrange();
         },
         ScrollLook::Inactive, ScrollLook::Inactive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollbarModel model;
        c.steps(model);
        EXPECT_EQ(model.ArrowLook(true), c.up);
        EXPECT_EQ(model.ArrowLook(false), c.down);
    }
}

TEST(ScrollbarModel, AHeldArrowWaitsOnceThenClicksEachTickWhileItIsActive) {
    constexpr int First = ScrollbarModel::FirstDelayMs, Repeat = ScrollbarModel::RepeatMs;
    struct Tick {
        int interval;
        bool click;
        bool up;
    };
    // A press hands out one interval: FirstDelayMs, or 0 when the pressed arrow is inactive. Each
    // RepeatTick then hands out the next interval and whether to click now. The first tick only
    // waits, and each later tick clicks while the arrow stays active.
    const struct {
        const char* what;
        bool activeUp, activeDown, pressUp;
        int pressed; // the first interval the press hands out
        // Between ticks 2 and 3: the arrow turns inactive (the list's end), or the button is released.
        bool endsList, releases;
        Tick ticks[4];
    } cases[] = {
        {"the up arrow held",
         true,
         true,
         true,
         First,
         false,
         false,
         {{Repeat, false, true}, {Repeat, true, true}, {Repeat, true, true}, {Repeat, true, true}}},
        {"the down arrow held",
         true,
         true,
         false,
         First,
         false,
         false,
         {{Repeat, false, false}, {Repeat, true, false}, {Repeat, true, false}, {Repeat, true, false}}},
        {"held to the list's end",
         true,
         true,
         true,
         First,
         true,
         false,
         {{Repeat, false, true}, {Repeat, true, true}, {Repeat, false, true}, {Repeat, false, true}}},
        {"released",
         true,
         true,
         false,
         First,
         false,
         true,
         {{Repeat, false, false}, {Repeat, true, false}, {0, false, false}, {0, false, false}}},
        {"a press on an inactive arrow",
         false,
         true,
         true,
         0,
         false,
         false,
         {{0, false, false}, {0, false, false}, {0, false, false}, {0, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollbarModel model;
        model.setActive(true, c.activeUp);
        model.setActive(false, c.activeDown);
        EXPECT_EQ(model.Press(c.pressUp), c.pressed);
        for (int tick = 0; tick < 4; ++tick) {
            // Making the pressed arrow inactive keeps the ticks coming at RepeatMs but stops the
            // clicks, while a release ends them with interval 0.
            if (tick == 2 && c.endsList) model.setActive(c.pressUp, false);
            if (tick == 2 && c.releases) model.Release();
            const ScrollbarModel::Tick got = model.RepeatTick();
            EXPECT_EQ(got.interval, c.ticks[tick].interval) << "tick " << tick;
            EXPECT_EQ(got.click, c.ticks[tick].click) << "tick " << tick;
            // The direction only matters while an interval is handed out, so it is not checked
            // once the repeat has stopped.
            if (got.interval != 0) {
                EXPECT_EQ(got.up, c.ticks[tick].up) << "tick " << tick;
            }
        }
    }
}

} // namespace
