#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "platform/Clock.h"

namespace testsupport {

// A clock that moves only when told. AdvanceMs moves both readings; SetNow moves only the wall clock,
// as when the user changes the system time.
class FakeClock : public platform::Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(9, 0))) : now_(std::move(now)) {}
    QDateTime Now() const override { return now_; }
    qint64 MonotonicMs() const override { return monotonicMs_; }
    void SetNow(const QDateTime& now) { now_ = now; }
    void AdvanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        monotonicMs_ += ms;
    }

private:
    QDateTime now_;
    qint64 monotonicMs_ = 0;
};

// Puts a clock in use for the lifetime of this object, then restores the one before.
class ScopedClock {
public:
    explicit ScopedClock(platform::Clock& clock) : previous_(platform::SetClock(&clock)) {}
    ~ScopedClock() { platform::SetClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    platform::Clock* previous_;
};

} // namespace testsupport
