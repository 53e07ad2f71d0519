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

// The word list is every word, or (Filtered) the words matching one bound LIKE pattern, ordered by the
// headword. Its statements: the number of its words; the Count words from the bound offset on, the
// translation read as the field "Translation" (Null without a column; parameters: the pattern when
// Filtered, the count, the offset); and the number of all words that sort before a bound text (a Null headword sorts first).
QString CountStatement(bool Filtered);
QString WindowStatement(const QString& DicoLanguage, bool Filtered);
QString CountBeforeStatement();

// The LIKE pattern (escape character "\") for a search text: the text with its blanks at both ends
// removed, "*" and "?" as any characters and any one character, every other character, "%", "_" and "\"
// included, matched as itself, and any characters after it.
QString PrefixPattern(const QString& SearchText);

// The first entry of the window after one arrow step from Start in a list of Count entries: up three
// rows, or down three rows as long as the window does not pass the last entry, never before the first.
long StepUp(long Start);
long StepDown(long Start, long Count);

// The letter bar's cell for the first character of Text: 0 for "a" to 25 for "z" in either case, -1 for
// an empty text or another first character.
short LetterCell(const QString& Text);

} // namespace DictionarySearch
