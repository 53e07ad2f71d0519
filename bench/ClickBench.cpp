// A menu click to a drawn screen as a learner meets it: the whole program on one X server, every click
// sent by this process through XTest, as a mouse would send it. For each kind of screen the program is
// started afresh; once its start is over the menus are opened to the screen (untimed) and the click that
// shows it is timed by screen grabs of the design area, begun right at the click: to the first grab that
// differs from the one before the click (first change), and to the last change before the area stays
// still (drawn). That is the first visit; another screen is then opened (untimed) and the same click
// timed again (the second visit). The bare Qt window's start, measured in the same rounds, stands beside
// it as the yardstick of the machine's speed at the time. Where to click comes from the program's own
// menus (tvmenupoints), never from guessed coordinates. A round that misses (a click the program did not
// react to within the time, a program that ended) is reported and left out; the rounds that completed are
// still counted, and the exit status is 1.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MapWatcher.h"
#include "ProgramRun.h"

namespace {

using std::chrono::milliseconds;
using Clock = MapWatcher::Clock;

constexpr int kDefaultRounds = 5;
constexpr int kTimeoutMs = 30000;
// The screen counts as drawn once a grab has not changed for this long. The start is over (the splash,
// whose bar ticks every 50 ms inside the design area for about five seconds, closed) once it is that still,
// and so is a menu layer opened on the way.
constexpr milliseconds kStillFor{400};
// The design area, 800 x 600, sits in the middle of the screen.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

// One kind of screen: the steps of tvmenupoints (a top button, then captions, the last click the timed
// one) to its first visit, to another screen opened between the two visits, and to the second visit.
struct ScreenKind {
    const char* name;
    std::vector<std::string> first;
    std::vector<std::string> between;
    std::vector<std::string> second;
};

const std::vector<std::string> kGrammar{"0", "demo exercises", "grammar", "Tenses Random"};
const std::vector<std::string> kDictionary{"4", "dictionary"};
const std::vector<std::string> kWordPuzzle{"0", "demo exercises", "word games", "Animal Puzzle"};

const std::vector<std::string> kTranslation{"4", "exercises", "translation", "=Start"};
const std::vector<std::string> kExamPart1{"3", "practice exam 1", "Reading", "part 1"};

// A paper's first part is shown by the "Yes" that starts the paper. While it runs only the "Exam" button
// works, so its part 1 is visited again from its part 2.
const std::vector<ScreenKind> kScreens{
    {"grammar (Tenses Random)", kGrammar, kWordPuzzle, kGrammar},
    {"dictionary browser", kDictionary, kWordPuzzle, kDictionary},
    {"word puzzle (Animal Puzzle)", kWordPuzzle, kDictionary, kWordPuzzle},
    {"exam paper part (exam 1, Reading, part 1)",
     {"3", "practice exam 1", "Reading", "part 1", "=Yes"},
     {"3", "practice exam 1", "Reading", "part 2"},
     kExamPart1},
    {"translation exercise (Start in its settings)", kTranslation, kWordPuzzle, kTranslation},
};

struct Point {
    int x;
    int y;
};

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The points of the clicks along `steps` on a screen of this size, from the program's own menus, on the
// screen in pixels.
std::vector<Point> clickPoints(const std::vector<std::string>& steps, int width, int height) {
    std::string command = quoted(TOLVANE_MENU_POINTS) + " " + std::to_string(width) + " " + std::to_string(height);
    for (const std::string& step : steps) command += " " + quoted(step);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    if (!output) throw std::runtime_error("cannot run " + std::string(TOLVANE_MENU_POINTS));
    std::vector<Point> points;
    for (Point p{}; std::fscanf(output.get(), "%d %d", &p.x, &p.y) == 2;) {
        points.push_back({width / 2 + p.x, height / 2 + p.y});
    }
    if (points.size() != steps.size()) throw std::runtime_error("tvmenupoints found no way to " + steps.back());
    return points;
}

struct Visit {
    double firstChangeMs;
    double drawnMs;
    // The moments of every change, in ms from the click.
    std::vector<double> changes;
};

struct Figures {
    Visit first;
    Visit second;
};

// One run of the program, driven through the pointer and watched through grabs of its design area.
class Session {
public:
    Session(MapWatcher& watcher, const std::string& program)
        : watcher_(watcher),
          run_(program),
          left_((watcher.ScreenWidth() - kDesignWidth) / 2),
          top_((watcher.ScreenHeight() - kDesignHeight) / 2) {
        const auto deadline = run_.StartedAt() + milliseconds(kTimeoutMs);
        if (!watcher.Await(run_.Pid(), run_.StartedAt(), deadline, run_.EndFd())) {
            throw fail(AwaitFailure(run_, kTimeoutMs));
        }
        awaitStill(grab(), Clock::now(), "during its start");
    }

    // Clicks every point but the last, each once the screen is still after the one before; then points at
    // the last and times its click.
    Visit Time(const std::vector<Point>& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            pointAt(points[i]);
            watcher_.Click();
            awaitStill(grab(), Clock::now(), "after a click on the way");
        }
        pointAt(points.back());
        const std::size_t before = awaitStill(grab(), Clock::now(), "under the pointer");
        const Clock::time_point clicked = Clock::now();
        watcher_.Click();
        std::optional<Clock::time_point> firstChange;
        Clock::time_point changed = clicked;
        std::size_t last = before;
        std::vector<double> changes;
        while (!firstChange || Clock::now() - changed < kStillFor) {
            if (Clock::now() > clicked + milliseconds(kTimeoutMs)) {
                throw fail(firstChange ? "kept changing its screen" : "did not react to the click");
            }
            // A program that ended changes the area too; that is no screen drawn.
            if (run_.WaitForEnd(milliseconds(0))) throw fail(Ended(run_, "after the click"));
            const std::size_t now = grab();
            if (now == last) continue;
            last = now;
            changed = Clock::now();
            changes.push_back(msSince(clicked, changed));
            if (!firstChange) firstChange = changed;
        }
        return {msSince(clicked, *firstChange), msSince(clicked, changed), std::move(changes)};
    }

private:
    std::runtime_error fail(const std::string& what) const {
        return std::runtime_error("the program " + what + ". Its output:\n" + run_.OutputTail());
    }

    std::size_t grab() { return watcher_.Fingerprint(left_, top_, kDesignWidth, kDesignHeight); }

    // Moves onto the point with two steps, so that the widget under it sees the pointer move within it.
    void pointAt(Point at) {
        watcher_.MovePointer(at.x, at.y);
        watcher_.MovePointer(at.x + 1, at.y + 1);
    }

    // Grabs until the design area has not changed for kStillFor; the last grab.
    std::size_t awaitStill(std::size_t seen, Clock::time_point changed, const char* when) {
        const Clock::time_point from = Clock::now();
        while (Clock::now() - changed < kStillFor) {
            if (Clock::now() > from + milliseconds(kTimeoutMs)) throw fail(std::string("kept changing ") + when);
            if (run_.WaitForEnd(milliseconds(0))) throw fail(Ended(run_, when));
            const std::size_t now = grab();
            if (now == seen) continue;
            seen = now;
            changed = Clock::now();
        }
        return seen;
    }

    MapWatcher& watcher_;
    ProgramRun run_;
    int left_;
    int top_;
};

struct Ways {
    std::vector<Point> first;
    std::vector<Point> between;
    std::vector<Point> second;
};

Figures measureScreen(MapWatcher& watcher, const std::string& program, const ScreenKind& screen, const Ways& ways) {
    const char* step = "at its start";
    try {
        watcher.Discard();
        Session session(watcher, program);
        step = "on the first visit";
        const Visit first = session.Time(ways.first);
        step = "on the way to the other screen";
        session.Time(ways.between);
        step = "on the second visit";
        return {first, session.Time(ways.second)};
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(screen.name) + ", " + step + ": " + e.what());
    }
}

double measureBareStart(MapWatcher& watcher) {
    watcher.Discard();
    ProgramRun run(TOLVANE_BARE_WINDOW);
    const auto deadline = run.StartedAt() + milliseconds(kTimeoutMs);
    const std::optional<MapWatcher::Mapped> mapped = watcher.Await(run.Pid(), run.StartedAt(), deadline, run.EndFd());
    if (!mapped) throw std::runtime_error("the bare window " + AwaitFailure(run, kTimeoutMs));
    return msSince(run.StartedAt(), mapped->at);
}

std::string moments(const std::vector<double>& changes) {
    std::string text;
    for (const double at : changes) text += std::to_string(int(at + 0.5)) + " ";
    return text;
}

struct Series {
    std::vector<double> firstChange, firstDrawn, secondChange, secondDrawn, changes;
};

// The first line of a failure, for the summary; the whole of it is shown when it happens.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

int main(int argc, char** argv) {
    std::string program = TOLVANE_PROGRAM;
    int rounds = kDefaultRounds;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--program" && i + 1 < argc) {
            program = argv[++i];
        } else if (option == "--rounds" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            rounds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: tvclickbench [--program PATH] [--rounds N]\n");
            return 2;
        }
    }
    try {
        MapWatcher watcher;
        const int width = watcher.ScreenWidth(), height = watcher.ScreenHeight();
        std::vector<Ways> ways;
        for (const ScreenKind& screen : kScreens) {
            ways.push_back({clickPoints(screen.first, width, height), clickPoints(screen.between, width, height),
                            clickPoints(screen.second, width, height)});
        }
        const std::string loadBefore = loadAverage();
        std::vector<Series> series(kScreens.size());
        std::vector<double> bare;
        std::printf("%-5s %-46s %12s %10s %12s %10s   %s\n", "round", "screen", "1st change", "1st drawn", "2nd change",
                    "2nd drawn", "changes at ms, 1st visit / 2nd");
        std::vector<std::string> misses;
        // Runs one measurement of the round; a miss is told at once and kept for the summary.
        const auto measured = [&](int round, const auto& measure) {
            try {
                measure();
                return true;
            } catch (const std::runtime_error& e) {
                std::printf("%-5d missed: %s\n", round, e.what());
                misses.push_back("round " + std::to_string(round) + ": " + firstLine(e.what()));
                return false;
            }
        };
        for (int round = 0; round <= rounds; ++round) {
            double bareStart = 0;
            const bool bareStarted = measured(round, [&] { bareStart = measureBareStart(watcher); });
            for (std::size_t kind = 0; kind < kScreens.size(); ++kind) {
                Figures figures{};
                if (!measured(round, [&] { figures = measureScreen(watcher, program, kScreens[kind], ways[kind]); })) {
                    continue;
                }
                if (round == 0) continue; // the warm-up fills the file caches
                Series& s = series[kind];
                s.firstChange.push_back(figures.first.firstChangeMs);
                s.firstDrawn.push_back(figures.first.drawnMs);
                s.secondChange.push_back(figures.second.firstChangeMs);
                s.secondDrawn.push_back(figures.second.drawnMs);
                s.changes.push_back(double(figures.first.changes.size()));
                std::printf("%-5d %-46s %12.1f %10.1f %12.1f %10.1f   %s/ %s\n", round, kScreens[kind].name,
                            figures.first.firstChangeMs, figures.first.drawnMs, figures.second.firstChangeMs,
                            figures.second.drawnMs, moments(figures.first.changes).c_str(),
                            moments(figures.second.changes).c_str());
            }
            if (round == 0 || !bareStarted) continue;
            bare.push_back(bareStart);
            std::printf("%-5d %-46s %12.1f\n", round, "bare window start", bareStart);
        }
        std::printf("\n%s: medians of the rounds completed of %d after one warm-up, %dx%d screen, load %s before, %s "
                    "after:\n",
                    program.c_str(), rounds, width, height, loadBefore.c_str(), loadAverage().c_str());
        std::printf("%-46s %12s %10s %12s %10s %8s %7s\n", "screen", "1st change", "1st drawn", "2nd change",
                    "2nd drawn", "changes", "rounds");
        for (std::size_t kind = 0; kind < kScreens.size(); ++kind) {
            const Series& s = series[kind];
            std::printf("%-46s %12.1f %10.1f %12.1f %10.1f %8.0f %7zu\n", kScreens[kind].name, median(s.firstChange),
                        median(s.firstDrawn), median(s.secondChange), median(s.secondDrawn), median(s.changes),
                        s.firstDrawn.size());
        }
        std::printf("%-46s %12.1f %10s %12s %10s %8s %7zu\n", "bare window start", median(bare), "", "", "", "",
                    bare.size());
        std::printf("\nms from the click to the first change of the design area and to its last change (drawn: "
                    "grabs until\n%lld ms without change), at the first visit of the screen in a fresh program and "
                    "at the second;\n\"changes\": how many times the area changed on the first visit (the menu "
                    "closing over the screen\nleft is one, unless the new screen replaces it in the same grab).\n",
                    static_cast<long long>(kStillFor.count()));
        if (misses.empty()) return 0;
        std::printf("\n%zu measurements missed and are left out (a warm-up miss included):\n", misses.size());
        for (const std::string& miss : misses) std::printf("  %s\n", miss.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tvclickbench: %s\n", e.what());
        return 1;
    }
}
