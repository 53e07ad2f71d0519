/*
 * Holds the table of the five exam papers and the arithmetic of the paper clock. The three lookups
 * index the table by a number counted from 1, or search it by name. GetElapsedSeconds subtracts a
 * start reading from the steady clock, and GetRemainingSeconds takes that from a length.
 * FormatRemainingTime chains WholeSeconds, GetRemainingSeconds and a modulo of one day into the
 * shown text.
 */
#include "common/mdlExamsCommon.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace mdlExamsCommon {

namespace {

struct ExamPaper {
    const char* name;
    qint16 parts;
};

constexpr ExamPaper kPapers[] = {
    {"Reading", 4}, {"Writing", 2}, {"Use of English", 5}, {"Listening", 4}, {"Speaking", 4},
};
constexpr int kPaperCount = static_cast<int>(std::size(kPapers));

constexpr qint64 kSecondsPerDay = 86400;

// Clamps a 64-bit count into the 32-bit range, so a start far in the past or a huge length
// saturates instead of wrapping.
qint32 Within32Bits(qint64 value) {
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Paper numbers count from 1: number 3 maps to kPapers[2], Use of English, while 0 or 6 give null,
// which the callers turn into "" or 0.
const ExamPaper* Paper(int PaperNr) {
    return (PaperNr >= 1 && PaperNr <= kPaperCount) ? &kPapers[PaperNr - 1] : nullptr;
}

} // namespace

QString PaperName(int PaperNr) {
    const ExamPaper* paper = Paper(PaperNr);
    return paper ? QString::fromLatin1(paper->name) : QString();
}

qint16 PaperNumber(const QString& Name) {
    for (int nr = 1; nr <= kPaperCount; ++nr) {
        if (Name.compare(QLatin1String(kPapers[nr - 1].name), Qt::CaseInsensitive) == 0) return static_cast<qint16>(nr);
    }
    return 0;
}

qint16 PaperPartCount(int PaperNr) {
    const ExamPaper* paper = Paper(PaperNr);
    return paper ? paper->parts : qint16(0);
}

qint32 GetElapsedSeconds(std::optional<qint64> Start) {
    if (!Start) {
        return 0;
    }
    const qint64 elapsedMs = platform::CurrentClock().MonotonicMs() - *Start;
    // The milliseconds are divided before clamping, so 2999 ms gives 2 seconds; a zero or negative
    // difference gives 0.
    return elapsedMs > 0 ? Within32Bits(elapsedMs / 1000) : 0;
}

qint32 GetRemainingSeconds(std::optional<qint64> Start, qint32 Length) {
    return Within32Bits(qint64(Length) - GetElapsedSeconds(Start));
}

qint32 WholeSeconds(double Length) {
    if (std::isnan(Length)) {
        return 0;
    }
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return qint32(std::nearbyint(
        std::clamp<double>(Length, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
}

QString FormatRemainingTime(std::optional<qint64> Start, double Length) {
    // Negative remaining time is floored at 0. With 90061 seconds left, ofDay is 3661 and the text
    // reads 1:01:01.
    const qint64 remaining = std::max(0, GetRemainingSeconds(Start, WholeSeconds(Length)));
    const qint64 ofDay = remaining % kSecondsPerDay;
    return QStringLiteral("%1:%2:%3")
        .arg(ofDay / 3600)
        .arg(ofDay / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

} // namespace mdlExamsCommon
