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

// A solution as a display shows it: the alternatives shown, in stored order, and what stands between them.
struct ShownList {
    QStringList Alternatives;
    QString Between;
};

ShownList SolutionList(const QString& Solution, const QString& Separator) {
    if (!Solution.contains(kAlternativeSeparator)) return {{CutAtSeparator(Solution, Separator)}, {}};
    ShownList list{{}, kShownAlternativeSeparator};
    for (const QString& piece : Solution.split(kAlternativeSeparator)) {
        list.Alternatives += TrimBlanks(CutAtSeparator(piece, kAlternativeSeparator));
    }
    return list;
}

ShownList NoWordList(const QString& Solution, const QString& Separator) {
    const QString solution = ResolveCapitalTags(Solution);
    const QLatin1String separator = solution.contains(kAlternativeSeparator) ? kAlternativeSeparator : kCommaSeparator;
    QStringList alternatives = solution.split(separator);
    const auto isNoWord = [](const QString& alternative) { return TrimBlanks(alternative) == kNoWordSolution; };
    if (std::none_of(alternatives.cbegin(), alternatives.cend(), isNoWord)) return SolutionList(Solution, Separator);
    for (QString& alternative : alternatives) {
        if (isNoWord(alternative)) alternative.replace(kNoWordSolution, kNoWordTyped);
    }
    return {alternatives, kCommaSeparator};
}

QString Whole(const ShownList& List) { return List.Alternatives.join(List.Between); }

// The list cut after the last alternative with which Fits still accepts the text; the first stands always.
QString Fitted(const ShownList& List, const std::function<bool(const QString&)>& Fits) {
    const QString whole = Whole(List);
    if (Fits(whole)) return whole;
    QString shown = List.Alternatives.front();
    for (qsizetype i = 1; i < List.Alternatives.size(); ++i) {
        const QString longer = shown + List.Between + List.Alternatives[i];
        if (!Fits(longer)) break;
        shown = longer;
    }
    return shown;
}

} // namespace

QString FormatSolution(const QString& Solution, const QString& Separator) {
    return Whole(SolutionList(Solution, Separator));
}

QString FormatSolutionToFit(const QString& Solution, const QString& Separator,
                            const std::function<bool(const QString&)>& Fits) {
    return Fitted(SolutionList(Solution, Separator), Fits);
}

QString FormatNoWordSolution(const QString& Solution, const QString& Separator) {
    return Whole(NoWordList(Solution, Separator));
}

QString FormatNoWordSolutionToFit(const QString& Solution, const QString& Separator,
                                  const std::function<bool(const QString&)>& Fits) {
    return Fitted(NoWordList(Solution, Separator), Fits);
}

} // namespace mdlCommonObjects
