/*
 * Starts a program as a child process in private temporary folders and watches it until it ends.
 * The constructor makes the config and data folders and the output log in one folder, and a
 * runtime folder in /dev/shm when there is one. It may first run a preparing command to its end
 * with the same environment, then spawns the program and opens a pidfd on it. WaitForEnd polls
 * that pidfd, and EndStatus reads the ending without reaping it. End, which the destructor calls,
 * sends SIGTERM, then SIGKILL after a grace time, and reaps the child once; the Folder members
 * then remove their trees.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// How long End waits after SIGTERM before it sends SIGKILL.
constexpr std::chrono::milliseconds kEndGrace{3000};
constexpr std::size_t kTailLines = 20;
constexpr const char* kSharedMemory = "/dev/shm";

// Reads errno as it is at the call, so nothing may change errno between the failing call and this
// one.
std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// A login session keeps its runtime folder in memory (/run/user/<uid>), so the run's goes to /dev/shm when
// there is one.
fs::path runtimeBase(const fs::path& fallback) {
    std::error_code error;
    // The error_code overload keeps a missing /dev/shm from throwing; the fallback is used
    // instead.
    return fs::is_directory(kSharedMemory, error) ? fs::path(kSharedMemory) : fallback;
}

// The caller's environment with the per-user folders, the platform and the display server replaced.
std::vector<std::string> environmentFor(const fs::path& config, const fs::path& data, const fs::path& runtime) {
    const std::vector<std::string> own{"XDG_CONFIG_HOME=" + config.string(), "XDG_DATA_HOME=" + data.string(),
                                       "XDG_RUNTIME_DIR=" + runtime.string(), "QT_QPA_PLATFORM=xcb"};
    auto replaced = [&own](std::string_view name) {
        // WAYLAND_DISPLAY is dropped without a replacement, so the child gets only the X platform.
        if (name == "WAYLAND_DISPLAY") return true;
        return std::any_of(own.begin(), own.end(), [name](const std::string& entry) {
            // Only the name before '=' is compared: "XDG_DATA_HOME=/x" matches XDG_DATA_HOME. An
            // entry without '=' is compared whole, because find gives npos.
            return std::string_view(entry).substr(0, entry.find('=')) == name;
        });
    };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!replaced(text.substr(0, text.find('=')))) environment.emplace_back(text);
    }
    // The own entries come last and their names were filtered out above, so each of them appears
    // once.
    environment.insert(environment.end(), own.begin(), own.end());
    return environment;
}

// The pointers point into `texts`, which must outlive the result and must not change size. The
// trailing nullptr ends the array, as argv and envp need.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ProgramRun::Folder::Folder(const fs::path& base) {
    // mkdtemp replaces the six X's in place, so the string then holds the created folder's path.
    std::string pattern = (base / "tolvane-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw systemError("cannot create a folder in " + base.string());
    path_ = pattern;
}

ProgramRun::Folder::~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

// Starts `arguments` with `environment`, its input from /dev/null and its output appended to `log`.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& log) {
    // The arguments are taken by value, so these pointer arrays point into copies that live until
    // posix_spawnp returns.
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The dup2 runs after the log is opened on stdout, so stderr appends to the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawnp searches PATH and returns an error number instead of setting errno, hence the
    // assignment below.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        errno = failed;
        throw systemError("cannot start " + arguments.front());
    }
    return pid;
}

void runToEnd(const std::vector<std::string>& command, const std::vector<std::string>& environment,
              const std::string& log) {
    const pid_t pid = spawn(command, environment, log);
    int status = 0;
    // The wait is retried when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw systemError("cannot wait for " + command.front());
    }
    // Ending by a signal, or with any status but 0, counts as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command.front() + " failed");
}

std::vector<std::string> ownEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    return environment;
}

} // namespace

std::string AwaitFailure(const ProgramRun& run, int timeoutMs) {
    // A zero limit only checks whether the process has already ended; timeoutMs is used only in
    // the message.
    return run.WaitForEnd(std::chrono::milliseconds(0))
               ? Ended(run, "before it showed the window")
               : "showed no window within " + std::to_string(timeoutMs) + " ms";
}

std::string Ended(const ProgramRun& run, const std::string& when) {
    return "ended " + when + " (" + run.EndStatus() + ")";
}

void RunToEnd(const std::vector<std::string>& command) { runToEnd(command, ownEnvironment(), "/dev/null"); }

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& prepare)
    : folder_(fs::temp_directory_path()), runtimeFolder_(runtimeBase(folder_.Path())) {
    const fs::path config = folder_.Path() / "config", data = folder_.Path() / "data";
    for (const fs::path& path : {config, data}) {
        if (mkdir(path.c_str(), 0700) != 0) throw systemError("cannot create " + path.string());
    }
    const std::string log = (folder_.Path() / "output.log").string();
    const std::vector<std::string> environment = environmentFor(config, data, runtimeFolder_.Path());
    if (!prepare.empty()) {
        try {
            runToEnd(prepare, environment, log);
        } catch (const std::runtime_error& e) {
            // A prepare that cannot be started also throws runtime_error, so it gets the log tail
            // as well.
            throw std::runtime_error(std::string(e.what()) + ". Its output:\n" + OutputTail());
        }
    }
    startedAt_ = Clock::now();
    pid_ = spawn({program}, environment, log);
    // Debian 12's <sys/pidfd.h> lacks C linkage, so the system call is made directly.
    pidFd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) {
        // errno is saved because End may change it. With no pidfd, End sends SIGKILL at once and
        // reaps the child.
        const int error = errno;
        End();
        errno = error;
        throw systemError("cannot watch " + program);
    }
}

ProgramRun::~ProgramRun() {
    End();
    // The pidfd is closed only after End, because End waits on it.
    if (pidFd_ >= 0) close(pidFd_);
}

bool ProgramRun::WaitForEnd(std::chrono::milliseconds limit) const {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // The time left is computed again on every pass, so a poll interrupted after 1000 ms of a
        // 3000 ms limit waits only about 2000 ms more. A negative time left is clamped to 0.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ended{pidFd_, POLLIN, 0};
        const int ready = poll(&ended, 1, int(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) throw systemError("cannot wait for the program");
    }
}

std::string ProgramRun::EndStatus() const {
    // Read without reaping, so that End() still collects the process.
    siginfo_t info{};
    // WNOWAIT leaves the child waitable. With WNOHANG, si_pid stays 0 while the child runs, which
    // gives "".
    if (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return "";
    if (info.si_code == CLD_EXITED) return "exit status " + std::to_string(info.si_status);
    // For a killed child, si_status holds the signal number. sigabbrev_np gives its name without
    // "SIG", or null when the number is unknown: 11 gives "signal 11 SIGSEGV".
    const char* name = sigabbrev_np(info.si_status);
    return "signal " + std::to_string(info.si_status) + (name ? " SIG" + std::string(name) : std::string()) +
           (info.si_code == CLD_DUMPED ? ", core dumped" : "");
}

long ProgramRun::PeakMemoryKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    const std::string_view key = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        // The line reads like "VmHWM:   12345 kB"; stol skips the spaces and stops before " kB",
        // which gives 12345.
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    throw std::runtime_error("no peak memory figure for process " + std::to_string(pid_));
}

std::string ProgramRun::OutputTail() const {
    std::ifstream log(folder_.Path() / "output.log");
    std::deque<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
        if (lines.size() > kTailLines) lines.pop_front();
    }
    std::string tail;
    for (const std::string& line : lines) tail += "    " + line + "\n";
    return tail;
}

void ProgramRun::End() {
    // reaped_ makes End do nothing on later calls, so the destructor's call after an explicit End
    // is harmless.
    if (reaped_ || pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Without a pidfd there is no way to wait for the grace time, so SIGKILL follows at once.
    if (pidFd_ < 0 || !WaitForEnd(kEndGrace)) kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
}
