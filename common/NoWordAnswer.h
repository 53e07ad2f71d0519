#pragma once

#include <QString>

// How a typed answer is read where the stored solution "0" means that no word is needed. The answer items
// and the exam paper's scoring both read it so before they compare, so that an answer judged right on the
// screen earns its point on the paper and the other way round. Pure function.
namespace mdlCommonObjects {

// An empty text or "-" gives "0"; in a text holding "-", each "-" that stands last or directly before ","
// becomes "0" ("had,-" gives "had,0", while "well-known" and "- ,went" keep theirs), letter case unchanged.
// Any other text is taken as it is, or in lower case when lowerOtherwise.
QString NoWordAnswer(const QString& Typed, bool lowerOtherwise);

} // namespace mdlCommonObjects
