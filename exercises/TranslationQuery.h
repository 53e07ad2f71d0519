#pragma once

#include "app/DictionaryWordTypes.h"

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

// The word-type boxes of the settings.
using DictionaryWordTypes::SelectAllCaption;
using DictionaryWordTypes::WordType;
using DictionaryWordTypes::WordTypes;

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
    QString Solution; // the English headword
    // What another headword must have for the item to accept it (AcceptsAnswer): the word type, and a
    // translation holding every alternative of this one. No translation when the row lacks its translation
    // or its headword.
    QString Type;
    std::optional<QString> Translation;
};
Word WordOf(const platform::Recordset& Words, const QString& Column);

// Whether Other holds every alternative of Shown (parted by ";", without blanks at their ends, letter case
// counting). A translation without alternatives is held by none.
bool HoldsTranslation(const QString& Shown, const QString& Other);

// The typed answer read as the comparison reads it (mdlCommonObjects::PreparedAnswer) and, for a verb,
// without one "to " in front; for a noun, without one article ("a", "an", "the") in front. Letter case is
// ignored in them.
QString TypedHeadword(const QString& Typed, const QString& Type);

// Whether the item of word takes Typed as right: the word's own headword; for a short form ("I'd"), one of
// its full forms as its definition lists them ("I would; I had"), which the dictionary's translations of a
// short form each show (FullForms); or another headword of its word
// type whose translation in Column holds every alternative of the word's ("little" for "klein": "klein;
// wenig"), the learner cannot tell them apart from what the item shows; either as typed or as
// TypedHeadword has it. The other headword is read by the typed text, through the index on ENGLISH, the
// value bound. Column is one of the translation columns (TranslationColumn); with any other only the own
// headword is right.
// The full forms of the short form headword as its definition lists them; empty when the dictionary holds no
// short form of that headword. Read through the index on ENGLISH, the value bound.
QString FullForms(platform::Database& Db, const QString& Headword);

bool AcceptsAnswer(platform::Database& Db, const QString& Column, const Word& word, const QString& Typed);

} // namespace TranslationQuery
