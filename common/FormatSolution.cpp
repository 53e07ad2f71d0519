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

namespace {

const QString kShownAlternativeSeparator = QStringLiteral(", ");

QStringList ShownAlternatives(const QString& Solution) {
    QStringList shown;
    for (const QString& piece : Solution.split(kAlternativeSeparator)) {
        shown += TrimBlanks(CutAtSeparator(piece, kAlternativeSeparator));
    }
    return shown;
}

} // namespace

QString FormatSolution(const QString& Solution, const QString& Separator) {
    if (!Solution.contains(kAlternativeSeparator)) return CutAtSeparator(Solution, Separator);
    return ShownAlternatives(Solution).join(kShownAlternativeSeparator);
}

QString FormatSolutionToFit(const QString& Solution, const QString& Separator,
                            const std::function<bool(const QString&)>& Fits) {
    const QString whole = FormatSolution(Solution, Separator);
    if (!Solution.contains(kAlternativeSeparator) || Fits(whole)) return whole;
    const QStringList alternatives = ShownAlternatives(Solution);
    QString shown = alternatives.front();
    for (qsizetype i = 1; i < alternatives.size(); ++i) {
        const QString longer = shown + kShownAlternativeSeparator + alternatives[i];
        if (!Fits(longer)) break;
        shown = longer;
    }
    return shown;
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
