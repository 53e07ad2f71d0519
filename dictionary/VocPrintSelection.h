#pragma once

#include <QString>

#include "dictionary/PrintText.h"

namespace platform {
class Recordset;
}

// The vocabulary print dialog's pure rules: which printout a title asks for, the statement that selects
// the words, how many of them a printout takes and the word list it is handed.
namespace VocPrintSelection {

// Learning cards when the title is exactly the cards' title (VocabularyPrintTitles::Cards); a vocabulary
// list otherwise.
bool IsCardsTitle(const QString& Title);

// The column the word lists read of a dictionary language (DictionaryLanguages::WordListColumn), quoted
// for a statement; "" for a code that names no translation column.
QString TranslationColumn(const QString& DicoLanguage);

// The words in alphabetical order with their ID, type and translation; ByLetter binds one LIKE pattern
// (`DictionarySearch::PrefixPattern` of the letter), then TypeCount binds as many TYPE values
// (`DictionaryWordTypes::ChosenTypes`): the words are narrowed to those types, none narrowing nothing.
QString Statement(const QString& Column, bool ByLetter, qsizetype TypeCount = 0);

// The pages field as a whole number from -32768 to 32767, rounded half to even; anything else raises.
short PagesValue(const QString& Text);

// How many of Rows words are handed over: all of them, except learning cards that need more pages than
// MaxPages, which take MaxPages pages of cards (none for a maximum below 1).
long WordsToPass(long Rows, bool Cards, int MaxPages);

// The first Count rows of Rows, from its first row on, as English word and translation; a Null becomes
// "Error ID: " and the row's ID, with the column's name in brackets for a translation.
mdlPrint::PrintWordList BuildList(platform::Recordset& Rows, long Count, const QString& ColumnName);

} // namespace VocPrintSelection
