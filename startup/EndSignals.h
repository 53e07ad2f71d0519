#pragma once

#include <QObject>

#include <csignal>
#include <functional>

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

private:
    void ReadSignal();
    void RunEnd();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
    int endLoopLevel_ = 1;
};

// Holds the end signals back from its making to its end, in this thread and in the threads it makes
// meanwhile: made before the start takes its lock and ended once an EndSignals watcher exists, it turns a
// signal that comes in between into an orderly end instead of one that leaves the lock and the data
// behind. The threads made meanwhile never take the signals, so the watcher's thread does.
class EndSignalsHeld {
public:
    EndSignalsHeld();
    ~EndSignalsHeld();
    EndSignalsHeld(const EndSignalsHeld&) = delete;
    EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

private:
    sigset_t former_;
};
