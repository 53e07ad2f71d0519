#include "startup/EndSignals.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "platform/OwnFiles.h"

namespace {

constexpr std::array<int, 3> kEndSignals{SIGTERM, SIGHUP, SIGINT};
// How often an end held back by a loop still running above looks again: often enough to end at once to a
// person's eye, seldom enough to leave the processor to that loop.
constexpr int kEndRecheckMs = 20;

// The pipe's ends; the handler writes to the second.
std::array<int, 2> gPipe{-1, -1};
std::array<struct sigaction, kEndSignals.size()> gFormerHandling{};

// Only async-signal-safe calls here.
void OnSignal(int number) {
    const int savedErrno = errno;
    const char byte = char(number);
    // A full pipe already holds an end to run.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

// Closes the open modal windows, the innermost first, as Escape closes them: never confirming, saving or
// deleting. A window that does not take Escape is rejected, one that refuses that too is hidden. How many
// were open.
int CloseModalWindows() {
    QSet<QWidget*> asked;
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (asked.contains(window)) {
            window->hide();
            continue;
        }
        asked.insert(window);
        QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &release);
        if (QApplication::activeModalWidget() != window) continue;
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }
    return int(asked.size());
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

} // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    // Without a pipe (no file handle left) the signals keep ending the process at once.
    if (::pipe2(gPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        gPipe = {-1, -1};
        return;
    }
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::ReadSignal);

    struct sigaction handling {};
    handling.sa_handler = OnSignal;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) ::sigaction(kEndSignals[i], &handling, &gFormerHandling[i]);
}

std::span<const int> EndSignals::Signals() { return kEndSignals; }

EndSignals::~EndSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) ::sigaction(kEndSignals[i], &gFormerHandling[i], nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe = {-1, -1};
}

void EndSignals::ReadSignal() {
    char bytes[16];
    while (::read(gPipe[0], bytes, sizeof bytes) > 0) {}
    // A second signal while the end runs asks for nothing new.
    if (received_) return;
    received_ = true;
    // The end runs from the loop the modal windows were opened from, never from a modal window's own: the
    // code that opened a window goes on with its answer to Escape first, and no loop is left to start anew
    // once the end has run. Another loop (a recording's wait) is left to the end itself.
    const int closed = CloseModalWindows();
    endLoopLevel_ = std::max(1, LoopLevel() - closed);
    if (closed > 0) {
        QTimer::singleShot(0, this, &EndSignals::RunEnd);
    } else {
        RunEnd();
    }
}

void EndSignals::RunEnd() {
    // A window opened meanwhile, by the code that went on, is closed as well.
    if (CloseModalWindows() > 0 || LoopLevel() > endLoopLevel_) {
        QTimer::singleShot(kEndRecheckMs, this, &EndSignals::RunEnd);
        return;
    }
    onEnd_();
}

namespace {

// The lock file the early handler removes, kept where a signal handler may read it.
std::array<char, 4096> gEarlyLockFile{};
std::array<struct sigaction, kEndSignals.size()> gBeforeEarly{};

// Only async-signal-safe calls here (the removal of the program's own files is one).
[[noreturn]] void EndEarly(int code) {
    if (gEarlyLockFile[0] != '\0') platform::RemoveOwn(platform::OwnFile::LearnersLock, gEarlyLockFile.data());
    ::_exit(code);
}

void OnEarlySignal(int) { EndEarly(0); }

} // namespace

EarlyEnd::EarlyEnd() {
    sigset_t held;
    sigemptyset(&held);
    for (const int number : kEndSignals) sigaddset(&held, number);
    ::pthread_sigmask(SIG_BLOCK, &held, &formerMask_);
    struct sigaction handling {};
    handling.sa_handler = OnEarlySignal;
    sigemptyset(&handling.sa_mask);
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) ::sigaction(kEndSignals[i], &handling, &gBeforeEarly[i]);
}

void EarlyEnd::Arm(const QString& lockFile) {
    const QByteArray path = QFile::encodeName(lockFile);
    if (std::size_t(path.size()) < gEarlyLockFile.size()) {
        std::copy_n(path.constData(), path.size() + 1, gEarlyLockFile.data());
    }
    held_ = false;
    ::pthread_sigmask(SIG_SETMASK, &formerMask_, nullptr);
}

void EarlyEnd::EndNow(int code) { EndEarly(code); }

EarlyEnd::~EarlyEnd() {
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kEndSignals[i], nullptr, &current);
        if (current.sa_handler == OnEarlySignal) {
            ::sigaction(kEndSignals[i], &gBeforeEarly[i], nullptr);
        } else if (gFormerHandling[i].sa_handler == OnEarlySignal) {
            // A watcher took over: at its end it puts back what came before this, never the early end, which
            // would then remove a lock another copy may hold by then.
            gFormerHandling[i] = gBeforeEarly[i];
        }
    }
    gEarlyLockFile[0] = '\0';
    if (held_) ::pthread_sigmask(SIG_SETMASK, &formerMask_, nullptr);
}
