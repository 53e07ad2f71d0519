#pragma once

#include <QString>

// How a typed answer is read where the stored solution "0" means that no word is needed. The answer items
// and the exam paper's scoring both read it so before they compare, so that an answer judged right on the
// screen earns its point on the paper and the other way round. Pure function.
namespace mdlCommonObjects {

// The typed text read as the comparison reads it (PreparedAnswer: blanks at the ends gone, blanks around
// commas evened out, no-break spaces and typographic apostrophes as the comparison takes them); then a text
// with nothing left gives "0", and each piece between commas that is "-" alone becomes "0" ("- " and
// "had , -" give "0" and "had, 0", while "well-known" and "--" keep theirs). Letter case is left to the
// comparison.
QString NoWordAnswer(const QString& Typed);

// Whether Typed, read as the comparison reads it (PreparedAnswer), is the mark of no word alone ("-", " - ";
// not "--" or "- -"): the one way every item and the paper's scoring tell it.
bool IsNoWordMark(const QString& Typed);

} // namespace mdlCommonObjects
