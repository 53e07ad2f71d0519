#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

namespace platform {
class Database;
class Recordset;
} // namespace platform

// What the translation exercise asks: the word statement on Dictionary chosen in its settings, the pages
// of its result and the texts of one word. Plain rules, no widgets.
namespace TranslationQuery {

// One word-type box of the settings: its caption (plural) and the TYPE value it stands for.
struct WordType {
    const char* Caption;
    const char* Type;
};
inline constexpr std::array<WordType, 8> WordTypes = {{
    {"abbreviations", "abbreviation"},
    {"adjectives", "adjective"},
    {"adverbs", "adverb"},
    {"nouns", "noun"},
    {"phrasal verbs", "phrasal verb"},
    {"prepositions", "preposition"},
    {"pronouns", "pronoun"},
    {"verbs", "verb"},
}};
inline constexpr const char* SelectAllCaption = "select all";

// The learner's choice: "select all" ticked, or the ticked single types (none ticked means no type
// filter); all words, or only words beginning with Letter (a to z).
struct Choice {
    bool SelectAll = true;
    std::array<bool, WordTypes.size()> Types{};
    bool ByLetter = false;
    QChar Letter = u'a';
};

struct Statement {
    QString Sql;
    QVariantList Params;
};

// The word statement, ordered by the English headword; every value bound. A letter outside a to z
// counts as "a", so a letter choice always names one letter.
Statement BuildStatement(const Choice& choice);

inline constexpr int WordsPerPage = 10;
inline constexpr int MaxPages = 9;

// Pages offered for RowCount words: ten to a page, at most nine; the pager shows only above one page.
int PageCount(long RowCount);
bool ShowsPager(long RowCount);
// The result row (0-based) that page Page (1-based) starts with.
long FirstRowOfPage(int Page);

// The Dictionary column of the dictionary language Code: both German codes read "GERMAN"; a code that
// names no translation column (the English-only code among them) has none.
std::optional<QString> TranslationColumn(const QString& Code);

// The texts of the current row of Words for one item.
struct Word {
    QString Present;  // the translation and its word type in parentheses
    QString Solution; // the English headword, or the headwords it accepts (AcceptSharedTranslations)
    // What other headwords must share for the item to accept them: the word type and the translation.
    // No translation when the row lacks its translation or its headword.
    QString Type;
    std::optional<QString> Translation;
};
Word WordOf(const platform::Recordset& Words, const QString& Column);

// Whether two translations are the same: the same alternatives (parted by ";"), in any order.
bool SameTranslation(const QString& a, const QString& b);

// Widens the solution of each of Words to every headword of Dictionary with the same word type and the
// same translation in Column, after the word's own ("flat; apartment" for "die Wohnung"): the learner
// cannot tell them apart from what the item shows, so each is right. One statement for all the words.
// Column is one of the translation columns (TranslationColumn); any other leaves the words as they are.
void AcceptSharedTranslations(platform::Database& Db, const QString& Column, QList<Word>& Words);

} // namespace TranslationQuery
