#include "platform/Clock.h"

#include <QElapsedTimer>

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
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

Clock& CurrentClock() { return Installed() ? *Installed() : SystemClock(); }

void SetClock(Clock* clock) { Installed() = clock; }

FakeClock::FakeClock(QDateTime now) : now_(std::move(now)) {}

void FakeClock::AdvanceMs(qint64 ms) {
    now_ = now_.addMSecs(ms);
    monotonicMs_ += ms;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(Installed()) { SetClock(&clock); }

ScopedClock::~ScopedClock() { SetClock(previous_); }

QDateTime Now() { return CurrentClock().Now(); }

double Timer() { return CurrentClock().Now().time().msecsSinceStartOfDay() / 1000.0; }

} // namespace platform
