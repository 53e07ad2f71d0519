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

// A solution as a display shows it: the alternatives shown, in stored order, what stands between them, and
// which of them a box's text is typed as (-1: none).
struct ShownList {
    QStringList Alternatives;
    QString Between;
    qsizetype Typed = -1;
};

// Which of Shown, the alternatives as a display shows them, Typed is typed as; -1 when none.
qsizetype TypedAlternative(const QStringList& Shown, const QString& Typed) {
    const auto typed = std::find_if(Shown.cbegin(), Shown.cend(),
                                    [&](const QString& alternative) { return IsTypedAs(Typed, alternative); });
    return typed == Shown.cend() ? -1 : typed - Shown.cbegin();
}

ShownList SolutionList(const QString& Solution, const QString& Separator, const QString& Typed = {}) {
    if (!Solution.contains(kAlternativeSeparator)) return {{CutAtSeparator(Solution, Separator)}, {}};
    ShownList list{{}, kShownAlternativeSeparator};
    for (const QString& piece : Solution.split(kAlternativeSeparator)) {
        list.Alternatives += TrimBlanks(CutAtSeparator(piece, kAlternativeSeparator));
    }
    list.Typed = TypedAlternative(list.Alternatives, Typed);
    return list;
}

ShownList NoWordList(const QString& Solution, const QString& Separator, const QString& Typed = {}) {
    const QString solution = ResolveCapitalTags(Solution);
    const QLatin1String separator = solution.contains(kAlternativeSeparator) ? kAlternativeSeparator : kCommaSeparator;
    QStringList alternatives = solution.split(separator);
    const auto isNoWord = [](const QString& alternative) { return TrimBlanks(alternative) == kNoWordSolution; };
    if (std::none_of(alternatives.cbegin(), alternatives.cend(), isNoWord)) {
        return SolutionList(Solution, Separator, Typed);
    }
    for (QString& alternative : alternatives) {
        if (isNoWord(alternative)) alternative.replace(kNoWordSolution, kNoWordTyped);
    }
    return {alternatives, kCommaSeparator, TypedAlternative(alternatives, Typed)};
}

QString Whole(const ShownList& List) { return List.Alternatives.join(List.Between); }

// The first of Alternatives that Fits accepts together, parted by Between; the first stands always.
QStringList Cut(const QStringList& Alternatives, const QString& Between,
                const std::function<bool(const QString&)>& Fits) {
    QStringList shown{Alternatives.front()};
    QString text = Alternatives.front();
    for (qsizetype i = 1; i < Alternatives.size(); ++i) {
        const QString longer = text + Between + Alternatives[i];
        if (!Fits(longer)) break;
        text = longer;
        shown += Alternatives[i];
    }
    return shown;
}

// The list cut to fit; the alternative typed stands first where the cut would leave it out.
QString Fitted(const ShownList& List, const std::function<bool(const QString&)>& Fits) {
    const QString whole = Whole(List);
    if (Fits(whole)) return whole;
    QStringList alternatives = List.Alternatives;
    if (List.Typed >= Cut(alternatives, List.Between, Fits).size()) alternatives.move(List.Typed, 0);
    return Cut(alternatives, List.Between, Fits).join(List.Between);
}

} // namespace

QString FormatSolution(const QString& Solution, const QString& Separator) {
    return Whole(SolutionList(Solution, Separator));
}

QString FormatSolutionToFit(const QString& Solution, const QString& Separator,
                            const std::function<bool(const QString&)>& Fits, const QString& Typed) {
    return Fitted(SolutionList(Solution, Separator, Typed), Fits);
}

QString FormatNoWordSolution(const QString& Solution, const QString& Separator) {
    return Whole(NoWordList(Solution, Separator));
}

QString FormatNoWordSolutionToFit(const QString& Solution, const QString& Separator,
                                  const std::function<bool(const QString&)>& Fits, const QString& Typed) {
    return Fitted(NoWordList(Solution, Separator, Typed), Fits);
}

} // namespace mdlCommonObjects
