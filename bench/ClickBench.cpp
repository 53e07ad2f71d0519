// A menu click to a drawn exercise screen as a learner meets it: the whole program on one X server, the
// clicks sent as a pointer would send them (XTest, through xdotool). After the start has settled, the menus
// are opened to the demo grammar list (untimed), and the click on "Tenses Random" is timed by screen grabs of
// the design area: to the first grab that differs from the one before the click (the screen begins to
// change), and to the last change before nothing changes for a while (the screen is drawn). The bare Qt window's start,
// measured in the same run, stands beside it as the yardstick of the machine's speed at the time.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "MapWatcher.h"
#include "ProgramRun.h"

namespace {

using std::chrono::milliseconds;
using Clock = MapWatcher::Clock;

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 30000;
// A menu layer is drawn this long after the click that opens it.
constexpr milliseconds kLayerShows{400};
// The screen counts as drawn once a grab has not changed for this long. The start is over (the splash,
// whose bar ticks every 50 ms inside the design area for about five seconds, closed) once it is that still.
constexpr milliseconds kDrawnAfterStill{400};
// The design area, 800 x 600, sits in the middle of the screen.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

struct Point {
    int x;
    int y;
};

// Where the clicks land in the design area: the product name of the menu bar (opens the first menu), then
// "demo exercises", "grammar" and "Tenses Random" in the layers that open.
constexpr Point kOpenMenu{60, 28};
constexpr Point kDemoExercises{50, 60};
constexpr Point kGrammar{170, 60};
constexpr Point kTensesRandom{300, 329};

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

class Pointer {
public:
    explicit Pointer(const MapWatcher& watcher)
        : left_((watcher.ScreenWidth() - kDesignWidth) / 2), top_((watcher.ScreenHeight() - kDesignHeight) / 2) {}

    // Moves onto `at` with two steps, so that the widget under it sees the pointer move within it.
    void MoveTo(Point at) const {
        RunToEnd({"xdotool", "mousemove", std::to_string(left_ + at.x), std::to_string(top_ + at.y)});
        RunToEnd({"xdotool", "mousemove", std::to_string(left_ + at.x + 1), std::to_string(top_ + at.y + 1)});
    }
    static void Click() { RunToEnd({"xdotool", "click", "1"}); }
    int Left() const { return left_; }
    int Top() const { return top_; }

private:
    int left_;
    int top_;
};

struct ClickFigures {
    double shownMs;
    double drawnMs;
};

ClickFigures measureClick(MapWatcher& watcher, const std::string& program) {
    watcher.Discard();
    ProgramRun run(program);
    auto fail = [&](const std::string& what) {
        return std::runtime_error("the program " + what + ". Its output:\n" + run.OutputTail());
    };
    const auto deadline = run.StartedAt() + milliseconds(kTimeoutMs);
    const std::optional<MapWatcher::Mapped> main = watcher.Await(run.Pid(), run.StartedAt(), deadline, run.EndFd());
    if (!main) throw fail(AwaitFailure(run, kTimeoutMs));

    const Pointer pointer(watcher);
    auto grab = [&] { return watcher.Fingerprint(pointer.Left(), pointer.Top(), kDesignWidth, kDesignHeight); };
    // The start is over once the design area has not changed for kDrawnAfterStill.
    const Clock::time_point mapped = Clock::now();
    std::size_t seen = grab();
    for (Clock::time_point changed = mapped; Clock::now() - changed < kDrawnAfterStill;) {
        if (Clock::now() > mapped + milliseconds(kTimeoutMs)) throw fail("kept changing its screen after the start");
        if (run.WaitForEnd(milliseconds(0))) throw fail("ended during its start");
        const std::size_t now = grab();
        if (now == seen) continue;
        seen = now;
        changed = Clock::now();
    }

    for (const Point& step : {kOpenMenu, kDemoExercises, kGrammar}) {
        pointer.MoveTo(step);
        Pointer::Click();
        std::this_thread::sleep_for(kLayerShows);
    }
    pointer.MoveTo(kTensesRandom);
    std::this_thread::sleep_for(kLayerShows);

    std::size_t last = grab();
    const Clock::time_point clicked = Clock::now();
    Pointer::Click();
    const auto screenDeadline = clicked + milliseconds(kTimeoutMs);
    std::optional<Clock::time_point> firstChange;
    Clock::time_point changed = clicked;
    while (!firstChange || Clock::now() - changed < kDrawnAfterStill) {
        if (Clock::now() > screenDeadline)
            throw fail(firstChange ? "kept changing its screen" : "did not react to the click");
        const std::size_t now = grab();
        if (now == last) continue;
        last = now;
        changed = Clock::now();
        if (!firstChange) firstChange = changed;
    }
    run.End();
    return {msSince(clicked, *firstChange), msSince(clicked, changed)};
}

double measureBareStart(MapWatcher& watcher, const std::string& bare) {
    watcher.Discard();
    ProgramRun run(bare);
    const auto deadline = run.StartedAt() + milliseconds(kTimeoutMs);
    const std::optional<MapWatcher::Mapped> mapped = watcher.Await(run.Pid(), run.StartedAt(), deadline, run.EndFd());
    if (!mapped) throw std::runtime_error("the bare window " + AwaitFailure(run, kTimeoutMs));
    return msSince(run.StartedAt(), mapped->at);
}

} // namespace

int main() {
    try {
        MapWatcher watcher;
        std::vector<double> shown, drawn, bare;
        std::printf("%-8s %14s %14s %18s\n", "run", "first change", "drawn", "bare window start");
        for (int round = 0; round <= kRuns; ++round) {
            const ClickFigures click = measureClick(watcher, TOLVANE_PROGRAM);
            const double bareStart = measureBareStart(watcher, TOLVANE_BARE_WINDOW);
            if (round == 0) continue; // the warm-up fills the file caches
            shown.push_back(click.shownMs);
            drawn.push_back(click.drawnMs);
            bare.push_back(bareStart);
            std::printf("%-8d %14.1f %14.1f %18.1f\n", round, click.shownMs, click.drawnMs, bareStart);
        }
        std::printf("%-8s %14.1f %14.1f %18.1f\n", "median", median(shown), median(drawn), median(bare));
        std::printf(
            "\nms from the click on \"Tenses Random\" to the first change of the design area (first change) and to\n"
            "its last change (drawn: grabs until %lld ms without change); the bare Qt window's start to its first\n"
            "window in the same runs. %d runs after one warm-up, %dx%d screen.\n",
            static_cast<long long>(kDrawnAfterStill.count()), kRuns, watcher.ScreenWidth(), watcher.ScreenHeight());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tvclickbench: %s\n", e.what());
        return 1;
    }
}
