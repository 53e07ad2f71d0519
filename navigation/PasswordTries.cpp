/*
 * Keeps the count of wrong tries in a row and the time of the last one in file-level state. Wrong
 * and Right change that state, WaitMs reads it, and Scoped saves and restores it.
 */
#include "navigation/PasswordTries.h"

#include <algorithm>

#include "platform/Clock.h"

namespace PasswordTries {

namespace {

int gWrong = 0;
qint64 gLastWrongMs = 0;

qint64 NowMs() { return platform::CurrentClock().MonotonicMs(); }

} // namespace

qint64 DelayAfter(int wrongInARow) {
    if (wrongInARow < FreeTries) return 0;
    qint64 delay = FirstDelayMs;
    // The delay doubles once for each wrong try beyond FreeTries: 3 give 1000 ms, 4 give 2000, 5
    // give 4000. The result is capped at 60000.
    for (int more = wrongInARow - FreeTries; more > 0 && delay < LongestDelayMs; --more) delay *= 2;
    return std::min(delay, LongestDelayMs);
}

qint64 WaitMs() {
    if (gWrong < FreeTries) return 0;
    return std::max<qint64>(0, gLastWrongMs + DelayAfter(gWrong) - NowMs());
}

void Wrong() {
    ++gWrong;
    gLastWrongMs = NowMs();
}

void Right() { gWrong = 0; }

Scoped::Scoped() : wrong_(gWrong), lastWrongMs_(gLastWrongMs) { gWrong = 0; }

Scoped::~Scoped() {
    gWrong = wrong_;
    gLastWrongMs = lastWrongMs_;
}

} // namespace PasswordTries
