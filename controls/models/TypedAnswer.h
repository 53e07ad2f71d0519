#pragma once

#include <QString>

// How the typed items prepare the learner's text before they hand it to mdlCommonObjects::CheckAnswer.
// Pure functions.
namespace TypedAnswer {

// Read as the comparison reads an answer (mdlCommonObjects::PreparedAnswer: without blanks at both ends,
// no-break spaces and typographic apostrophes as it takes them), in lower case.
QString TrimmedLower(const QString& Text);

// The past-form items' comparison: the typed text against the solution by mdlCommonObjects::CheckAnswer in
// its lenient mode, which ignores letter case; the word stands alone, so nothing follows it.
bool MatchesTrimmedLower(const QString& Typed, const QString& Solution);

// Text without one final ".", "," or "?" once its blanks at both ends are gone; a text without such a
// mark is returned as it is, blanks included.
QString WithoutFinalMark(const QString& Text);

} // namespace TypedAnswer
