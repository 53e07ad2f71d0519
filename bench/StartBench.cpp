// Start figures as a learner meets them: whole processes started one after another on one X server, the
// program against a bare Qt window. For each start, the time from exec to the first top-level window that
// process maps, and its peak resident memory (VmHWM) once that window is up and the process has settled.
// The ratios of the medians are the figures to hold against the budgets (1.5 for both).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MapWatcher.h"
#include "ProgramRun.h"

namespace {

using std::chrono::milliseconds;

constexpr double kBudgetRatio = 1.5;
// A start that signs a learner in with a password may peak higher: the password check needs memory.
constexpr double kSignedInBudgetRatio = 1.8;
// The test account of a signed-in start, made in each start's fresh folders.
constexpr const char* kLearner = "Bench";
constexpr const char* kPassword = "bench-password";
// The password prompt comes with the main window's first timer tick, a second after it is shown; a window
// of the program mapped this long after the main window is taken for it.
constexpr milliseconds kPromptAfter{500};

struct Options {
    int runs = 7;
    int settleMs = 1000;
    int timeoutMs = 30000;
    std::string program = TOLVANE_PROGRAM;
    std::string bare = TOLVANE_BARE_WINDOW;
    // Whether the program's starts sign a learner with a password in (keys typed into the prompt).
    bool signIn = false;
    // A learners' file each start of the program finds in its fresh folders (a copy); "" for a first start.
    std::string learners;
};

struct Subject {
    explicit Subject(const std::string& program)
        : path(program), name(std::filesystem::path(program).filename().string()) {}

    std::string path;
    std::string name;
    std::vector<double> startMs;
    std::vector<double> peakMiB;
    int width = 0;
    int height = 0;
};

constexpr const char* kUsage =
    "usage: tvstartbench [--runs N] [--settle-ms MS] [--timeout-ms MS] [--program PATH] [--bare PATH]\n"
    "                    [--sign-in | --learners FILE]\n"
    "Needs DISPLAY; ./bench/start.sh runs it on a private Xvfb server. With --sign-in each start of the program\n"
    "has a learner with a password as its current user, and the password is typed into the prompt (xdotool).\n"
    "With --learners each start of the program finds a copy of FILE as its learners' file (made by\n"
    "tvlearnersfile), instead of making one.\n";

// The options, or nothing when only the usage was asked for.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") return std::nullopt;
        if (flag == "--sign-in") {
            options.signIn = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + flag);
        const std::string value = argv[++i];
        if (flag == "--runs") options.runs = std::stoi(value);
        else if (flag == "--settle-ms") options.settleMs = std::stoi(value);
        else if (flag == "--timeout-ms") options.timeoutMs = std::stoi(value);
        else if (flag == "--program") options.program = value;
        else if (flag == "--bare") options.bare = value;
        else if (flag == "--learners") options.learners = value;
        else throw std::invalid_argument("unknown option " + flag);
    }
    if (options.signIn && !options.learners.empty()) throw std::invalid_argument("--sign-in or --learners, not both");
    if (options.runs < 1 || options.settleMs < 0 || options.timeoutMs < 1) {
        throw std::invalid_argument("runs and the timeout must be positive, the settling time not negative");
    }
    return options;
}

// How a start of the program is prepared in its fresh folders: a learner with a password made, a learners'
// file put where the program keeps it, or nothing.
std::vector<std::string> preparation(const Options& options, bool signIn) {
    if (signIn) return {TOLVANE_BENCH_LEARNER, kLearner, kPassword};
    if (options.learners.empty()) return {};
    return {"/bin/sh", "-c",
            "mkdir -p \"$XDG_DATA_HOME/Kelmor/TolvaneDemo\" && cp \"$0\" "
            "\"$XDG_DATA_HOME/Kelmor/TolvaneDemo/learners.sqlite\"",
            options.learners};
}

// Starts the subject once, waits for its first window and for it to settle, reads its peak memory and
// ends it. For the program (`program`) with --sign-in the password is typed into the prompt that follows the
// first window, and the settling time counts from then. With `record` false the figures are dropped (the
// warm-up that fills the file caches).
void measure(MapWatcher& watcher, Subject& subject, const Options& options, bool program, bool record) {
    watcher.Discard();
    const bool signIn = program && options.signIn;
    const std::vector<std::string> prepare = program ? preparation(options, signIn) : std::vector<std::string>{};
    ProgramRun run(subject.path, prepare);
    auto fail = [&](const std::string& what) {
        return std::runtime_error(subject.name + " " + what + ". Its output:\n" + run.OutputTail());
    };
    const auto deadline = run.StartedAt() + milliseconds(options.timeoutMs);
    const std::optional<MapWatcher::Mapped> mapped = watcher.Await(run.Pid(), run.StartedAt(), deadline, run.EndFd());
    if (!mapped) throw fail(AwaitFailure(run, options.timeoutMs));
    if (signIn) {
        if (!watcher.Await(run.Pid(), mapped->at + kPromptAfter, deadline, run.EndFd())) {
            throw fail(AwaitFailure(run, options.timeoutMs));
        }
        RunToEnd({"xdotool", "type", "--delay", "10", kPassword});
        RunToEnd({"xdotool", "key", "Return"});
    }
    if (run.WaitForEnd(milliseconds(options.settleMs))) throw fail(Ended(run, "right after its first window"));
    const long peakKiB = run.PeakMemoryKiB();
    run.End();
    if (!record) return;
    subject.startMs.push_back(std::chrono::duration<double, std::milli>(mapped->at - run.StartedAt()).count());
    subject.peakMiB.push_back(double(peakKiB) / 1024.0);
    subject.width = mapped->width;
    subject.height = mapped->height;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

const char* verdict(double ratio, double budget) { return ratio <= budget ? "within" : "over"; }

void report(const Subject& bare, const Subject& program, const Options& options, const MapWatcher& watcher) {
    std::printf("Start to the first window and peak memory (VmHWM, read %d ms after it), %d runs each after "
                "one warm-up,\non a %dx%d X screen. Every run starts with empty per-user folders.\n\n",
                options.settleMs, options.runs, watcher.ScreenWidth(), watcher.ScreenHeight());
    std::printf("%-8s %22s   %22s\n", "", bare.name.c_str(), program.name.c_str());
    std::printf("%-8s %11s %10s   %11s %10s\n", "run", "start ms", "peak MiB", "start ms", "peak MiB");
    for (std::size_t i = 0; i < bare.startMs.size(); ++i) {
        std::printf("%-8zu %11.1f %10.1f   %11.1f %10.1f\n", i + 1, bare.startMs[i], bare.peakMiB[i],
                    program.startMs[i], program.peakMiB[i]);
    }
    const double bareStart = median(bare.startMs), barePeak = median(bare.peakMiB);
    const double programStart = median(program.startMs), programPeak = median(program.peakMiB);
    std::printf("%-8s %11.1f %10.1f   %11.1f %10.1f\n", "median", bareStart, barePeak, programStart, programPeak);
    std::printf("%-8s %22s   %22s\n\n", "window",
                (std::to_string(bare.width) + "x" + std::to_string(bare.height)).c_str(),
                (std::to_string(program.width) + "x" + std::to_string(program.height)).c_str());
    const double startRatio = programStart / bareStart, peakRatio = programPeak / barePeak;
    std::printf("%s / %s:\n", program.name.c_str(), bare.name.c_str());
    const double peakBudget = options.signIn ? kSignedInBudgetRatio : kBudgetRatio;
    std::printf("  start        %.2f x   (budget %.1f x: %s)\n", startRatio, kBudgetRatio,
                verdict(startRatio, kBudgetRatio));
    std::printf("  peak memory  %.2f x   (budget %.1f x: %s)%s\n", peakRatio, peakBudget,
                verdict(peakRatio, peakBudget),
                options.signIn ? ", the program's after a learner signed in with a password" : "");
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Options> asked = parse(argc, argv);
        if (!asked) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const Options& options = *asked;
        MapWatcher watcher;
        Subject bare(options.bare);
        Subject program(options.program);
        for (int round = 0; round <= options.runs; ++round) {
            // Alternating who goes first spreads any drift of the machine over both.
            Subject& first = round % 2 ? bare : program;
            Subject& second = round % 2 ? program : bare;
            measure(watcher, first, options, &first == &program, round > 0);
            measure(watcher, second, options, &second == &program, round > 0);
        }
        report(bare, program, options, watcher);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tvstartbench: %s\n", e.what());
        return 1;
    }
}
