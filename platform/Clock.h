#pragma once

#include <QDateTime>

namespace platform {

// The source of the current time. The program reads time only through CurrentClock(), so tests can put a
// FakeClock in its place.
class Clock {
public:
    virtual ~Clock();
    // Local wall-clock time.
    virtual QDateTime Now() const;
    // Milliseconds on a steady clock that never goes back; only differences mean something.
    virtual qint64 MonotonicMs() const;
};

// The clock in use: the one last given to SetClock, or the system clock.
Clock& CurrentClock();
// nullptr goes back to the system clock. The caller keeps ownership.
void SetClock(Clock* clock);

// A clock that moves only when told. AdvanceMs moves both readings; SetNow moves only the wall clock,
// as when the user changes the system time.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    QDateTime Now() const override { return now_; }
    qint64 MonotonicMs() const override { return monotonicMs_; }
    void SetNow(const QDateTime& now) { now_ = now; }
    void AdvanceMs(qint64 ms);

private:
    QDateTime now_;
    qint64 monotonicMs_ = 0;
};

// Puts a clock in use for the lifetime of this object, then restores the one before.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// The current local date and time.
QDateTime Now();
// Seconds since midnight of the current local time, with milliseconds as the fraction.
double Timer();

} // namespace platform
