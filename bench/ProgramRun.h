#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Runs a command with the caller's environment to its end, its output dropped; throws std::runtime_error
// when it cannot be started or does not end with status 0.
void RunToEnd(const std::vector<std::string>& command);

class ProgramRun;

// Why a window of `run` did not come: it ended, or it showed none within `timeoutMs`.
std::string AwaitFailure(const ProgramRun& run, int timeoutMs);
// "ended <when> (<how>)" for the ended `run`, how as EndStatus() tells it.
std::string Ended(const ProgramRun& run, const std::string& when);

// One start of a program the way a learner's first start happens: fresh, empty per-user folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR), the X platform, no input, and its output kept in a
// log beside those folders; the runtime folder lives in memory, as in a login session. When the run goes out of scope
// the process is ended and the folders removed.
class ProgramRun {
public:
    using Clock = std::chrono::steady_clock;

    // Starts the program, after running `prepare` (when given) to its end with the same folders and
    // environment; throws std::runtime_error when either cannot be started or `prepare` fails.
    explicit ProgramRun(const std::string& program, const std::vector<std::string>& prepare = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t Pid() const { return pid_; }
    // Readable once the process has ended; give it to poll().
    int EndFd() const { return pidFd_; }
    // The moment just before the program was executed.
    Clock::time_point StartedAt() const { return startedAt_; }

    // Waits at most `limit` for the process to end; true when it has.
    bool WaitForEnd(std::chrono::milliseconds limit) const;
    // How the ended process ended, for a person to read: its exit status, or the signal that ended it and
    // whether it left a core file; "" while it runs.
    std::string EndStatus() const;
    // The process's peak resident memory so far (VmHWM) in KiB; throws when it cannot be read.
    long PeakMemoryKiB() const;
    // The last lines the program wrote, to explain a failed run.
    std::string OutputTail() const;
    // Asks the process to end, and ends it forcibly when it does not within a short grace time.
    void End();

private:
    // A fresh private folder, removed with all it holds when it goes out of scope.
    class Folder {
    public:
        explicit Folder(const std::filesystem::path& base);
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        const std::filesystem::path& Path() const { return path_; }

    private:
        std::filesystem::path path_;
    };

    Folder folder_;
    Folder runtimeFolder_;
    pid_t pid_ = -1;
    int pidFd_ = -1;
    bool reaped_ = false;
    Clock::time_point startedAt_;
};
