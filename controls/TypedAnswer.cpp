/*
 * Prepares the learner's typed text for comparison: trimming and lower-casing before the lenient
 * CheckAnswer, turning no-word marks into the stored no-word solution, and dropping one closing
 * punctuation mark.
 */
#include "controls/TypedAnswer.h"

#include "common/CheckAnswer.h"
#include "common/TrimBlanks.h"

using mdlCommon::TrimBlanks;
using mdlCommonObjects::kNoWordSolution;
using mdlCommonObjects::kNoWordTyped;

namespace TypedAnswer {

QString TrimmedLower(const QString& Text) { return TrimBlanks(Text).toLower(); }

bool MatchesTrimmedLower(const QString& Typed, const QString& Solution) {
    using namespace mdlCommonObjects;
    return CheckAnswer(TrimmedLower(Typed), TrimmedLower(Solution), kCommaSeparator, kAlternativeSeparator,
                       CompareMode::Lenient);
}

QString NoWordAnswer(const QString& Typed, bool lowerOtherwise) {
    if (Typed.isEmpty() || Typed == kNoWordTyped) {
        return kNoWordSolution;
    }
    if (!Typed.contains(kNoWordTyped)) {
        return lowerOtherwise ? Typed.toLower() : Typed;
    }
    QString answer = Typed;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const bool last = i + 1 == answer.size();
        // Only the mark's first character is compared; "last" short-circuits before Typed.at(i +
        // 1), which would be out of range. Example: "had,-" has size 5, so i = 4 is last and
        // becomes the solution character.
        if (answer.at(i) == kNoWordTyped.front() && (last || Typed.at(i + 1) == u',')) {
            answer[i] = kNoWordSolution.front();
        }
    }
    return answer;
}

QString WithoutFinalMark(const QString& Text) {
    const QString trimmed = TrimBlanks(Text);
    if (trimmed.endsWith(u'.') || trimmed.endsWith(u',') || trimmed.endsWith(u'?')) {
        return trimmed.chopped(1);
    }
    // Returns the untrimmed original, so "went " keeps its blank while "went. " gives "went".
    return Text;
}

} // namespace TypedAnswer
