/*
 * Time is read through a replaceable clock. An installed pointer takes precedence over a static
 * system clock, and Now and Timer read whichever is current.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

#include <utility>

namespace platform {

namespace {

Clock& SystemClock() {
    static Clock clock;
    return clock;
}

Clock*& Installed() {
    static Clock* clock = nullptr;
    return clock;
}

} // namespace

Clock::~Clock() = default;

QDateTime Clock::Now() const { return QDateTime::currentDateTime(); }

qint64 Clock::MonotonicMs() const {
    // Started on the first call, and shared by every clock that keeps this base method.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

Clock& CurrentClock() { return Installed() ? *Installed() : SystemClock(); }

Clock* SetClock(Clock* clock) { return std::exchange(Installed(), clock); }

QDateTime Now() { return CurrentClock().Now(); }

// For example, 13:30:15.250 gives 48615.25.
double Timer() { return CurrentClock().Now().time().msecsSinceStartOfDay() / 1000.0; }

} // namespace platform
