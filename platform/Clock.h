#pragma once

#include <QDateTime>

namespace platform {

// The source of the current time. The program reads time only through CurrentClock(), so tests can put a
// clock of their own in its place (tests/support/FakeClock.h).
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
// nullptr goes back to the system clock. The caller keeps ownership. Returns the clock given before
// (nullptr: the system clock), for the caller to put back.
Clock* SetClock(Clock* clock);

// The current local date and time.
QDateTime Now();
// Seconds since midnight of the current local time, with milliseconds as the fraction.
double Timer();

} // namespace platform
