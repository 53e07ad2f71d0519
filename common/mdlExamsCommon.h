#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The five papers of the examination: their numbers (1 to 5), names and numbers of parts; and the
// arithmetic of the exam clock. The clock counts on the steady clock (platform::CurrentClock().MonotonicMs()),
// so that setting the system time forward or back during a paper neither ends it early nor stops its
// countdown. A paper's start is the steady clock's reading in milliseconds; empty when no paper has run.
namespace mdlExamsCommon {

// The paper's name; "" for a number outside 1 to 5.
QString PaperName(int PaperNr);
// The number of the paper whose name equals Name without regard to letter case; 0 when none does.
qint16 PaperNumber(const QString& Name);
// The paper's number of parts; 0 for a number outside 1 to 5.
qint16 PaperPartCount(int PaperNr);

// Whole seconds from Start until now, rounded down. 0 for an empty Start (no paper has run) and for a
// Start still ahead, so that no more than the paper's length remains.
qint32 GetElapsedSeconds(std::optional<qint64> Start);

// Length minus the elapsed seconds; negative once the time is over. Stays within the 32-bit range.
qint32 GetRemainingSeconds(std::optional<qint64> Start, qint32 Length);

// A paper's length, given as a number of seconds, in whole seconds: a half goes to the even neighbour;
// kept within the 32-bit range.
qint32 WholeSeconds(double Length);

// The clock text of the time remaining, "h:nn:ss": hours without a leading zero, shown within one day
// (25 hours reads 1:00:00). Once the time is over it reads 0:00:00.
QString FormatRemainingTime(std::optional<qint64> Start, double Length);

} // namespace mdlExamsCommon
