/*
 * Tests the model behind a held scroll arrow. Hold replays presses, releases and enable changes on
 * a virtual millisecond clock. At each tick it asks the model what to raise and how long until the
 * next tick, and it records the paging and details events with their times. A second test calls
 * OnTick by hand and checks the tick count, period and event after each tick.
 */
#include "controls/models/FastScrollModel.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Event = FastScrollModel::Event;

// What a hold does to the host, one entry an event: the time in ms after the first press, the event and
// its arrow. "C" is a repeated page (ClickBar with FastScroll), "F" the request for the details.
struct Raised {
    // Milliseconds after the first action of the case, not after the latest press.
    int at;
    char event;
    bool up;
    bool operator==(const Raised&) const = default;
};

// GoogleTest calls this to print a Raised in a failure message, for example "Cdown@400".
void PrintTo(const Raised& r, std::ostream* os) { *os << r.event << (r.up ? "up" : "down") << "@" << r.at; }

// A press (button down on an arrow), a release, or the host disabling or enabling the held arrow.
struct Action {
    int at;
    enum { Press, Release, Disable, Enable } what;
    // Only read for a press; for a release, Disable or Enable the flag is left false.
    bool up = false;
};

// Runs the model on a virtual clock up to `until`: ticks fall due one period after the timer was last
// (re)started, and an action at the same time as a tick comes first.
struct Timeline {
    std::vector<Raised> raised;
    // Kept after the run so the test can read its count and held state once the last tick is done.
    FastScrollModel model;
    // The time of the tick that returned period 0; it stays −1 if the timer is still running at
    // the end.
    int stoppedAt = -1;
};

// The actions must be sorted by time. The index only moves forward, so an action with an earlier
// time than one before it is never applied.
Timeline Hold(const std::vector<Action>& actions, int until) {
    Timeline run;
    // This stands for the host's enabled state of the arrow. It is passed to each tick, and the
    // model itself is never told about Disable or Enable.
    bool disabled = false;
    // This is the time of the next pending tick; −1 means no timer is running.
    int due = -1;
    std::size_t next = 0;
    for (int now = 0; now <= until; ++now) {
        for (; next < actions.size() && actions[next].at == now; ++next) {
            const Action& action = actions[next];
            if (action.what == Action::Press) {
                // The value Press returns replaces any tick still pending, as a restarted timer
                // would. A press at 480 during a release wait therefore drops the tick due at 500.
                due = now + run.model.Press(action.up);
            } else if (action.what == Action::Release) {
                run.model.Release();
            } else {
                disabled = action.what == Action::Disable;
            }
        }
        // This test runs after the actions of the same millisecond, so a release at 700 is already
        // known to the tick due at 700.
        if (due == now) {
            const FastScrollModel::Tick tick = run.model.OnTick(disabled);
            EXPECT_EQ(tick.period, run.model.Period());
            if (tick.event != Event::None) {
                // Only ClickBar and FillInAdditionalDetails are expected here, so any event that
                // is not ClickBar is recorded as 'F'.
                run.raised.push_back({now, tick.event == Event::ClickBar ? 'C' : 'F', tick.up});
            }
            // A period of 0 ends the timer: no further tick falls due until another press sets a
            // new time.
            due = tick.period == 0 ? -1 : now + tick.period;
            if (tick.period == 0) {
                run.stoppedAt = now;
            }
        }
    }
    return run;
}

// Both ends are included. For example, Pages(400, 1000, 100, false) gives seven pages: 400, 500,
// and so on up to 1000.
std::vector<Raised> Pages(int from, int to, int every, bool up) {
    std::vector<Raised> pages;
    for (int at = from; at <= to; at += every) {
        pages.push_back({at, 'C', up});
    }
    return pages;
}

// Takes the first list by value and appends the second list to it, so nested calls build one
// timeline in order.
std::vector<Raised> Then(std::vector<Raised> first, const std::vector<Raised>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// Trace of the second case: the press at 0 returns 300, and the tick at 300 raises nothing and
// sets 100 ms. Ticks 400 to 1000 page down. The release at 1050 is seen at the tick at 1100, which
// asks for the details and stops.
TEST(FastScrollModel, TimelinesOfHeldArrows) {
    const struct {
        const char* name;
        std::vector<Action> actions;
        int until;
        std::vector<Raised> raised;
        int stoppedAt;
    } cases[] = {
        {"a click shorter than the first delay: only the details, at 300 ms",
         {{0, Action::Press, true}, {120, Action::Release}},
         2000,
         {{300, 'F', true}},
         300},
        {"released at 1050 ms: seven pages from 400 ms on, the details at the next tick",
         {{0, Action::Press, false}, {1050, Action::Release}},
         3000,
         Then(Pages(400, 1000, 100, false), {{1100, 'F', false}}),
         1100},
        {"released at a tick: that tick asks for the details instead of paging",
         {{0, Action::Press, false}, {700, Action::Release}},
         3000,
         Then(Pages(400, 600, 100, false), {{700, 'F', false}}),
         700},
        {"held for two seconds: every 100 ms up to the tenth tick, every 50 ms from the eleventh (1300 ms)",
         {{0, Action::Press, true}, {2010, Action::Release}},
         3000,
         Then(Then(Pages(400, 1300, 100, true), Pages(1350, 2000, 50, true)), {{2050, 'F', true}}),
         2050},
        {"a disabled arrow held: no pages, the details after the release",
         {{0, Action::Disable}, {0, Action::Press, false}, {950, Action::Release}},
         2000,
         {{1000, 'F', false}},
         1000},
        {"the host disables the held arrow at 650 ms: the ticks go on without pages",
         {{0, Action::Press, false}, {650, Action::Disable}, {1010, Action::Release}},
         2000,
         Then(Pages(400, 600, 100, false), {{1100, 'F', false}}),
         1100},
        {"pressed again before the release tick: no details in between, the wait starts again",
         {{0, Action::Press, false}, {450, Action::Release}, {480, Action::Press, true}, {1000, Action::Release}},
         2000,
         Then(Pages(400, 400, 100, false), Then(Pages(880, 980, 100, true), {{1080, 'F', true}})),
         1080},
        {"pressed again after a long hold: the count stays at ten, so 400, 450, 500 ms after the new press",
         {{0, Action::Press, true}, {1510, Action::Release}, {1520, Action::Press, false}, {2080, Action::Release}},
         3000,
         Then(Then(Then(Pages(400, 1300, 100, true), Pages(1350, 1500, 50, true)), Pages(1920, 2070, 50, false)),
              {{2120, 'F', false}}),
         2120},
        {"pressed again after the release tick: a fresh hold",
         {{0, Action::Press, true}, {1510, Action::Release}, {1600, Action::Press, false}, {2150, Action::Release}},
         3000,
         Then(Then(Then(Pages(400, 1300, 100, true), Pages(1350, 1500, 50, true)), {{1550, 'F', true}}),
              Then(Pages(2000, 2100, 100, false), {{2200, 'F', false}})),
         2200},
        {"a second press during the wait restarts it",
         {{0, Action::Press, true}, {200, Action::Press, true}, {760, Action::Release}},
         2000,
         Then(Pages(600, 700, 100, true), {{800, 'F', true}}),
         800},
    };
    // Each case gets a fresh Timeline from Hold, so no count or held state carries over between
    // rows.
    for (const auto& c : cases) {
        const Timeline run = Hold(c.actions, c.until);
        EXPECT_EQ(run.raised, c.raised) << c.name;
        EXPECT_EQ(run.stoppedAt, c.stoppedAt) << c.name;
        EXPECT_EQ(run.model.tickCount(), 0) << c.name << ": the release tick zeroes the count";
        EXPECT_FALSE(run.model.buttonHeld()) << c.name;
    }
}

// Checks the tick count, period and event after each tick of one hold, without the virtual clock.
TEST(FastScrollModel, StateOfAHoldTickByTick) {
    FastScrollModel model;
    // A press returns the first delay of 300 ms before the first tick.
    EXPECT_EQ(model.Press(false), 300);
    EXPECT_TRUE(model.buttonHeld());
    EXPECT_FALSE(model.scrollUp());
    const struct {
        short count;
        int period;
        Event event;
    } ticks[] = {
        {1, 100, Event::None},     {2, 100, Event::ClickBar},  {3, 100, Event::ClickBar}, {4, 100, Event::ClickBar},
        {5, 100, Event::ClickBar}, {6, 100, Event::ClickBar},  {7, 100, Event::ClickBar}, {8, 100, Event::ClickBar},
        {9, 100, Event::ClickBar}, {10, 100, Event::ClickBar}, {10, 50, Event::ClickBar}, {10, 50, Event::ClickBar},
    };
    // The first tick raises nothing and the second starts paging. From the eleventh tick the count
    // stays at 10 and the period drops from 100 to 50.
    for (const auto& t : ticks) {
        SCOPED_TRACE(testsupport::RowName(ticks, t));
        const FastScrollModel::Tick tick = model.OnTick(false);
        EXPECT_EQ(model.tickCount(), t.count);
        EXPECT_EQ(tick.period, t.period) << "tick " << t.count;
        EXPECT_EQ(tick.event, t.event) << "tick " << t.count;
        EXPECT_FALSE(tick.up);
    }
    model.Release();
    // The first tick after a release asks for the details and returns period 0, which stops the
    // timer.
    const FastScrollModel::Tick last = model.OnTick(false);
    EXPECT_EQ(last.event, Event::FillInAdditionalDetails);
    EXPECT_EQ(last.period, 0);
    EXPECT_EQ(model.tickCount(), 0) << "zeroed before the host hears of the release";
    EXPECT_EQ(model.Period(), 0);
}
