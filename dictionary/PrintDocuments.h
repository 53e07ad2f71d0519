#pragma once

#include "dictionary/DictionaryPageLayout.h"
#include "dictionary/PrintText.h"

// The printouts as the learner asks for them: each takes its printer and margins from the print settings,
// lays its pages out and hands the document over, telling the learner what the print job has to say
// (where a PDF went, why a document could not be printed). Each answers whether everything it was asked
// for was printed; a document with no page to print is not printed at all.
namespace mdlPrint {

// The vocabulary learning list of List, at most MaxPages pages, on A4.
bool printVocabLists(const PrintWordList& List, int MaxPages);

// The learning cards of List, at most MaxPages pages a side, on A4: the fronts, then, once the learner has
// turned the sheets over, the reverse sides.
bool printLearningCards(const PrintWordList& List, int MaxPages);

// One dictionary entry on a page of the stored paper size.
bool printDicoEntrie(const DictionaryPageLayout::Entry& Entry);

} // namespace mdlPrint
