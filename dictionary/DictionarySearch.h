#pragma once

#include <QString>

// The browser's pure rules: the window title for a dictionary language, the translation column a language
// names, what a search text selects (a LIKE pattern and what narrows its search) and the letter a word locks
// on the letter bar.
namespace DictionarySearch {

// The rows the list window shows at once.
constexpr long kWindowRows = 7;

// "Dictionary : English - <language>" for a language the browser names, "Dictionary : International
// Version" for any other code (compared exactly).
QString Title(const QString& DicoLanguage);

// The Dictionary column holding the translations of DicoLanguage, quoted for a statement; "" for a code
// that names no column (the English-only "INTVER" among them).
QString TranslationColumn(const QString& DicoLanguage);

// The LIKE pattern (escape character "\") for a search text: the text with its blanks at both ends
// removed, "*" and "?" as any characters and any one character, every other character, "%", "_" and "\"
// included, matched as itself, and any characters after it.
QString PrefixPattern(const QString& SearchText);

// What a search text selects: the headwords matching Pattern (PrefixPattern of the text), each of them
// sorting (under the headwords' case-insensitive collation) at or after From and before Below when these
// are not empty. From is the text up to its first wildcard; without a wildcard before the end (Wildcards
// false) every headword between the two bounds matches. Trigrams is a query of the headwords' trigram index
// whose rows include every match (each run of three or more characters between the wildcards as a phrase),
// "" when the text has no such run or no wildcard.
struct Filter {
    QString Pattern;
    QString From;
    QString Below;
    bool Wildcards = false;
    QString Trigrams;
};
Filter SearchFilter(const QString& SearchText);

// The letter bar's cell for the first character of Text: 0 for "a" to 25 for "z" in either case, -1 for
// an empty text or another first character.
short LetterCell(const QString& Text);

} // namespace DictionarySearch
