#pragma once

#include <QString>

// How the typed items prepare the learner's text before they hand it to mdlCommonObjects::CheckAnswer.
// Pure functions.
namespace TypedAnswer {

// Without blanks at both ends, in lower case.
QString TrimmedLower(const QString& Text);

// The past-form items' comparison: the typed text and the solution, both trimmed and in lower case, by
// mdlCommonObjects::CheckAnswer in its lenient mode.
bool MatchesTrimmedLower(const QString& Typed, const QString& Solution);

// For the items where the stored solution "0" means that no word is needed: an empty text or "-" gives
// "0"; in a text holding "-", each "-" that stands last or directly before "," becomes "0" ("had,-" gives
// "had,0", while "well-known" and "- ,went" keep theirs), letter case unchanged. Any other text is taken
// as it is, or in lower case when lowerOtherwise.
QString NoWordAnswer(const QString& Typed, bool lowerOtherwise);

// Text without one final ".", "," or "?" once its blanks at both ends are gone; a text without such a
// mark is returned as it is, blanks included.
QString WithoutFinalMark(const QString& Text);

} // namespace TypedAnswer
