#include "common/FormatSolution.h"

#include "common/CheckAnswer.h"
#include "common/TrimBlanks.h"

#include <QStringList>

#include <algorithm>

using mdlCommon::TrimBlanks;

namespace mdlCommonObjects {

QString CutAtSeparator(const QString& Text, const QString& Separator) {
    const QString text = ResolveCapitalTags(Text);
    const qsizetype at = text.indexOf(Separator);
    return at < 0 ? text : text.left(at);
}

QString FormatSolution(const QString& Solution, const QString& Separator) {
    if (!Solution.contains(kAlternativeSeparator)) return CutAtSeparator(Solution, Separator);
    QStringList shown;
    for (const QString& piece : Solution.split(kAlternativeSeparator)) {
        shown += TrimBlanks(CutAtSeparator(piece, kAlternativeSeparator));
    }
    return shown.join(QStringLiteral(", "));
}

QString FormatNoWordSolution(const QString& Solution, const QString& Separator) {
    const QString solution = ResolveCapitalTags(Solution);
    const QLatin1String separator =
        solution.contains(kAlternativeSeparator) ? kAlternativeSeparator : kCommaSeparator;
    QStringList alternatives = solution.split(separator);
    const auto isNoWord = [](const QString& alternative) { return TrimBlanks(alternative) == kNoWordSolution; };
    if (std::none_of(alternatives.cbegin(), alternatives.cend(), isNoWord)) {
        return FormatSolution(Solution, Separator);
    }
    for (QString& alternative : alternatives) {
        if (isNoWord(alternative)) alternative.replace(kNoWordSolution, kNoWordTyped);
    }
    return alternatives.join(kCommaSeparator);
}

} // namespace mdlCommonObjects
