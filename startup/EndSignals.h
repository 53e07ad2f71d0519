#pragma once

#include <QObject>
#include <QString>

#include <csignal>

#include <functional>
#include <span>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM at logout or shutdown, SIGHUP when the session or
// terminal goes, SIGINT from Ctrl+C) into one call of onEnd from the event loop, so that the end can do
// what any event handler may. The signal handler itself only writes the signal's number to a pipe; the
// event loop reads it. A modal window open at that moment is closed as Escape would close it, and the end
// runs once its loop has returned. One watcher at a time; while it lives the signals no longer end the
// process by themselves, and its end puts their former handling back.
class EndSignals : public QObject {
public:
    explicit EndSignals(std::function<void()> onEnd);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signals that ask the program to end, each of which a watcher turns into its end.
    static std::span<const int> Signals();

private:
    void ReadSignal();
    void RunEnd();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
    int endLoopLevel_ = 1;
};

// From the start's lock until an EndSignals watcher exists nothing has run that an end must finish (the
// start's own writes each put a whole file in place in one step): a signal to end then gives the lock back
// and ends the process at once with code 0, also while the application waits for a display that does not
// answer. Made before the lock is taken, it holds the signals back until Arm() names the lock; its end
// leaves the handling alone when a watcher has taken it over meanwhile.
class EarlyEnd {
public:
    EarlyEnd();
    ~EarlyEnd();
    EarlyEnd(const EarlyEnd&) = delete;
    EarlyEnd& operator=(const EarlyEnd&) = delete;

    // The lock just taken ("" for none): a signal from now on removes it and ends the process.
    void Arm(const QString& lockFile);
    // Ends the process as a signal would now, with code.
    [[noreturn]] void EndNow(int code);

private:
    sigset_t formerMask_;
    bool held_ = true;
};
