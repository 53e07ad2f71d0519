/*
 * Decides whether the exam clock blinks, which colour its text takes at a given tick, and when the
 * time is up.
 */
#include "controls/models/ExamClock.h"

#include "common/IsBetween.h"
#include "controls/Palette.h"

using mdlCommon::IsBetween;

namespace ExamClock {

bool Blinks(qint32 Elapsed, qint32 Remaining) {
    return Elapsed < 15 || IsBetween(Remaining, 900, 915) || IsBetween(Remaining, 300, 315);
}

long TextColour(qint32 Elapsed, qint32 Remaining, quint32 ClockTicks) {
    // A blinking clock is white on odd ticks and navy on even ones: tick 7 with 910 seconds left
    // is white.
    if (Blinks(Elapsed, Remaining) && ClockTicks % 2 != 0) {
        return Palette::White;
    }
    return Palette::Navy;
}

// With exactly 0 seconds remaining, the time is not yet up.
bool TimeIsUp(qint32 Remaining) { return Remaining < 0; }

} // namespace ExamClock
