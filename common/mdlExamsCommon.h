#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The five papers of the examination: their numbers (1 to 5), names and numbers of parts; and the
// arithmetic of the exam clock, which reads the time through platform::Now().
namespace mdlExamsCommon {

// The paper's name; "" for a number outside 1 to 5.
QString PaperName(int PaperNr);
// The number of the paper whose name equals Name without regard to letter case; 0 when none does.
qint16 PaperNumber(const QString& Name);
// The paper's number of parts; 0 for a number outside 1 to 5.
qint16 PaperPartCount(int PaperNr);

// Whole seconds from Start until now, rounded down. 0 for a null Start (no paper has run) and for a Start
// still in the future (the system clock was set back), so that no more than the paper's length remains.
// The full date counts: a paper that runs past midnight goes on counting.
qint32 GetElapsedSeconds(const QDateTime& Start);

// Length minus the elapsed seconds; negative once the time is over. Stays within the 32-bit range.
qint32 GetRemainingSeconds(const QDateTime& Start, qint32 Length);

// A paper's length, given as a number of seconds, in whole seconds: a half goes to the even neighbour;
// kept within the 32-bit range.
qint32 WholeSeconds(double Length);

// The clock text of the time remaining, "h:nn:ss": hours without a leading zero, shown within one day
// (25 hours reads 1:00:00). Once the time is over it reads 0:00:00.
QString FormatRemainingTime(const QDateTime& Start, double Length);

} // namespace mdlExamsCommon
