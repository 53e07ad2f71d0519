#pragma once

#include <QString>

// The browser's pure rules: the window title for a dictionary language, the translation column a language
// names, the word-list statements with the learner's search text bound as a LIKE pattern, the list
// window's scroll steps and the letter a word locks on the letter bar.
namespace DictionarySearch {

// The rows the list window shows at once.
constexpr long kWindowRows = 7;

// "Dictionary : English - <language>" for a language the browser names, "Dictionary : International
// Version" for any other code (compared exactly).
QString Title(const QString& DicoLanguage);

// The Dictionary column holding the translations of DicoLanguage, quoted for a statement; "" for a code
// that names no column (the English-only "INTVER" among them).
QString TranslationColumn(const QString& DicoLanguage);

// The statement that lists every word, or (Filtered) the words matching the bound LIKE pattern, ordered
// by the headword; the translation is read as the field "Translation" (Null without a column).
QString ListStatement(const QString& DicoLanguage, bool Filtered);

// The LIKE pattern (escape character "\") for a search text: the text with its blanks at both ends
// removed, "*" and "?" as any characters and any one character, every other character, "%", "_" and "\"
// included, matched as itself, and any characters after it.
QString PrefixPattern(const QString& SearchText);

// The pattern of the words that begin with Letter.
QString LetterPattern(const QString& Letter);

// The first entry of the window after one arrow step from Start in a list of Count entries: up three
// rows, or down three rows as long as the window does not pass the last entry, never before the first.
long StepUp(long Start);
long StepDown(long Start, long Count);

// The letter bar's cell for the first character of Text: 0 for "a" to 25 for "z" in either case, -1 for
// an empty text or another first character.
short LetterCell(const QString& Text);

} // namespace DictionarySearch
