#pragma once

#include <QString>

// The one-letter answer line of the reading papers holds one character at most: the letter the learner
// typed last, "-" for none, or nothing. The line keeps that rule on every road a text reaches it by, and
// the paper's rule for the parts answered on such lines gives nothing for a longer answer, so that no
// hedge such as "A,D" earns the point of either letter. Pure functions.
namespace mdlCommonObjects {

// Whether Text is one character at most.
bool FitsLetterLine(const QString& Text);

// What the line holds after a change left Text in it: Text in capitals when it fits (a letter whose capital
// is two letters keeps its own form), otherwise Before: a change to more than one character is refused.
QString LetterLineAfterChange(const QString& Text, const QString& Before);

} // namespace mdlCommonObjects
