#pragma once

#include <QtGlobal>

// Wrong passwords typed at the sign-in prompt, counted over the run and over every account: after a few
// in a row the prompt takes the next try only once a delay has passed, a delay that doubles with each
// further wrong try up to a limit. A right password starts the count again. Time is read on the steady
// clock of platform::CurrentClock().
namespace PasswordTries {

inline constexpr int FreeTries = 3;
inline constexpr qint64 FirstDelayMs = 1000;
inline constexpr qint64 LongestDelayMs = 60000;

// The delay before the next try is taken after `wrongInARow` wrong tries in a row.
qint64 DelayAfter(int wrongInARow);

// Milliseconds until the next try is taken; 0 when it may be made now.
qint64 WaitMs();
void Wrong();
void Right();

// For tests: a fresh count for the lifetime of this object, and the count before it afterwards.
class Scoped {
public:
    Scoped();
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    int wrong_;
    qint64 lastWrongMs_;
};

} // namespace PasswordTries
