#pragma once

#include <QtGlobal>

// How the menu bar's exam clock looks at one update, from the seconds elapsed and remaining: the text
// blinks (navy and white by turns, one colour an update) during the first 15 seconds of the paper and
// while 915 down to 900 and 315 down to 300 seconds remain; otherwise it is navy. The time is up once
// less than nothing remains.
namespace ExamClock {

bool Blinks(qint32 Elapsed, qint32 Remaining);

// The text colour (decimal BGR) at the update numbered ClockTicks.
long TextColour(qint32 Elapsed, qint32 Remaining, quint32 ClockTicks);

bool TimeIsUp(qint32 Remaining);

} // namespace ExamClock
