/*
 * Prepares the learner's typed text for the shared answer check: case-folded trimming, a lenient
 * match and dropping one final mark.
 */
#include "controls/models/TypedAnswer.h"

#include "common/CheckAnswer.h"
#include "common/TrimBlanks.h"

using mdlCommon::TrimBlanks;

namespace TypedAnswer {

QString TrimmedLower(const QString& Text) { return mdlCommonObjects::PreparedAnswer(Text).toLower(); }

bool MatchesTrimmedLower(const QString& Typed, const QString& Solution) {
    using namespace mdlCommonObjects;
    return CheckAnswer(Typed, Solution, kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient, AfterGap{});
}

QString WithoutFinalMark(const QString& Text) {
    const QString trimmed = TrimBlanks(Text);
    // "ok. " gives "ok" and "ok.. " gives "ok."; "ok " keeps its blank.
    if (trimmed.endsWith(u'.') || trimmed.endsWith(u',') || trimmed.endsWith(u'?')) {
        return trimmed.chopped(1);
    }
    return Text;
}

} // namespace TypedAnswer
