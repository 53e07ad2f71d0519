/*
 * Checks the pure helpers behind dictionary search: the window title, the quoted translation
 * column, the LIKE pattern, the filter built from the search text, and the letter cell of a word.
 */
#include "dictionary/DictionarySearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DictionarySearch;

// Codes match exactly, so lower-case "german" and the empty code both fall back to the
// international title.
TEST(DictionarySearch, TitleNamesTheLanguageOrTheInternationalVersion) {
    const std::vector<std::pair<QString, QString>> cases{
        {"GERMAN (HUMAN)", "Dictionary : English - German"}, {"GERMAN", "Dictionary : English - German"},
        {"FRENCH", "Dictionary : English - French"},         {"PORTUGUES", "Dictionary : English - Portuguese"},
        {"ITALIAN", "Dictionary : English - Italian"},       {"GREEK", "Dictionary : English - Greek"},
        {"SPANISH", "Dictionary : English - Spanish"},       {"INTVER", "Dictionary : International Version"},
        {"german", "Dictionary : International Version"},    {"", "Dictionary : International Version"},
    };
    for (const auto& [code, title] : cases) EXPECT_EQ(Title(code), title) << code.toStdString();
}

TEST(DictionarySearch, OnlyALanguageCodeNamesATranslationColumn) {
    EXPECT_EQ(TranslationColumn("GERMAN (HUMAN)"), "\"GERMAN (HUMAN)\"");
    EXPECT_EQ(TranslationColumn("GREEK"), "\"GREEK\"");
    EXPECT_EQ(TranslationColumn("INTVER"), "");
    // Only the listed codes come back, double-quoted; any other text, even one holding a quote,
    // gives an empty column.
    EXPECT_EQ(TranslationColumn("ENGLISH\" FROM x; --"), "");
}

// The text is trimmed, * becomes % and ? becomes _, and a literal %, _ or backslash gets a
// backslash before it. A closing % then makes it a prefix match, so "50%" gives "50\%%" and empty
// text gives "%".
TEST(DictionarySearch, SearchTextBecomesAPatternWithItsOwnWildcardsOnly) {
    const std::vector<std::pair<QString, QString>> cases{
        {"ab", "ab%"},     {"  ab ", "ab%"},  {"a*b", "a%b%"},     {"?x", "_x%"},
        {"50%", "50\\%%"}, {"a_b", "a\\_b%"}, {"a\\b", "a\\\\b%"}, {"don't", "don't%"},
        {"**", "%%%"},     {"", "%"},         {"Ωμέγα", "Ωμέγα%"},
    };
    for (const auto& [text, pattern] : cases) EXPECT_EQ(PrefixPattern(text), pattern) << text.toStdString();
}

// The bounds hold every headword that begins with the text before its first wildcard, in either ASCII
// case, and, without wildcards, nothing else; the trigram query holds every run of three characters.
TEST(DictionarySearch, SearchFilterBoundsTheMatchesAndNamesTheirTrigrams) {
    struct Case {
        QString text;
        QString from;
        QString below;
        bool wildcards;
        QString trigrams;
    };
    // Below is the lowered prefix with its last code point raised by one, so "AB" gives "ac". A
    // last code point at the top is dropped and the one before it raised instead, and on its own
    // it leaves no bound. U+D7FF steps past the surrogates to U+E000.
    const std::vector<Case> cases{
        {"ab", "ab", "ac", false, ""},
        {"  AB ", "AB", "ac", false, ""},
        {"abz", "abz", "ab{", false, ""},
        {"abZ", "abZ", "ab{", false, ""},
        {"a@", "a@", "a[", false, ""}, // "A" to "Z" sort as lower case: "[" comes next
        {"don't", "don't", "don'u", false, ""},
        {"50%", "50%", "50&", false, ""},
        {"a\\", "a\\", "a]", false, ""},
        {"Ωμέγα", "Ωμέγα", "Ωμέγβ", false, ""},
        {"ab*", "ab", "ac", false, ""},
        {"ab**", "ab", "ac", false, ""},
        {"*ing", "", "", true, "\"ing\""},
        {"*in", "", "", true, ""},
        {"?", "", "", true, ""},
        {"bri*ing?x", "bri", "brj", true, "\"bri\" AND \"ing\""},
        {"?é\"ab*", "", "", true, "\"é\"\"ab\""},
        {"a*b", "a", "b", true, ""},
        {"\U0001F600x", "\U0001F600x", "\U0001F600y", false, ""},
        {QString::fromUcs4(U"a\U0010FFFF"), QString::fromUcs4(U"a\U0010FFFF"), "b", false, ""},
        {QString::fromUcs4(U"\U0010FFFF"), QString::fromUcs4(U"\U0010FFFF"), "", false, ""},
        {QString::fromUcs4(U"\uD7FF"), QString::fromUcs4(U"\uD7FF"), QString::fromUcs4(U"\uE000"), false, ""},
        {"", "", "", false, ""},
    };
    for (const Case& c : cases) {
        // Trailing stars leave nothing after the prefix, so "ab*" is a plain prefix search. A run
        // of three or more characters between wildcards is quoted whole, with inner quotes
        // doubled, and the runs are joined by AND.
        const Filter f = SearchFilter(c.text);
        EXPECT_EQ(f.Pattern, PrefixPattern(c.text)) << c.text.toStdString();
        EXPECT_EQ(f.From, c.from) << c.text.toStdString();
        EXPECT_EQ(f.Below, c.below) << c.text.toStdString();
        EXPECT_EQ(f.Wildcards, c.wildcards) << c.text.toStdString();
        EXPECT_EQ(f.Trigrams, c.trigrams) << c.text.toStdString();
    }
}

// Cells 0 to 25 stand for the ASCII letters in either case, while empty text, digits, apostrophes
// and non-ASCII letters give -1.
TEST(DictionarySearch, LetterCellOfTheFirstCharacter) {
    const std::vector<std::pair<QString, short>> cases{
        {"apple", 0}, {"Zebra", 25}, {"m", 12}, {"", -1}, {"'tis", -1}, {"7up", -1}, {"Ωμέγα", -1}, {"é", -1},
    };
    for (const auto& [text, cell] : cases) EXPECT_EQ(LetterCell(text), cell) << text.toStdString();
}

} // namespace
