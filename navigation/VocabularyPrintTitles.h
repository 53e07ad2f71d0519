#pragma once

// The titles of the vocabulary print dialog, which the "print-out" leaves of the Dictionary menu give it
// and by which the dialog tells learning cards from a vocabulary list.
namespace VocabularyPrintTitles {

inline constexpr const char* Cards = "Tolvane - Learning Cards - Print settings";
inline constexpr const char* List = "Tolvane - Vocabulary List - Print settings";

} // namespace VocabularyPrintTitles
