#include "dictionary/DictionarySearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DictionarySearch;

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
    EXPECT_EQ(TranslationColumn("ENGLISH\" FROM x; --"), "");
    EXPECT_TRUE(WindowStatement("INTVER", false).contains("NULL AS Translation"));
    EXPECT_TRUE(WindowStatement("FRENCH", false).contains("\"FRENCH\" AS Translation"));
}

TEST(DictionarySearch, SearchTextBecomesAPatternWithItsOwnWildcardsOnly) {
    const std::vector<std::pair<QString, QString>> cases{
        {"ab", "ab%"},         {"  ab ", "ab%"},      {"a*b", "a%b%"},          {"?x", "_x%"},
        {"50%", "50\\%%"},     {"a_b", "a\\_b%"},     {"a\\b", "a\\\\b%"},      {"don't", "don't%"},
        {"**", "%%%"},         {"", "%"},             {"Ωμέγα", "Ωμέγα%"},
    };
    for (const auto& [text, pattern] : cases) EXPECT_EQ(PrefixPattern(text), pattern) << text.toStdString();
}

TEST(DictionarySearch, ArrowStepsKeepTheWindowInsideTheList) {
    std::vector<long> down{0};
    for (int i = 0; i < 6; ++i) down.push_back(StepDown(down.back(), 20));
    EXPECT_EQ(down, (std::vector<long>{0, 3, 6, 9, 12, 13, 13}));
    std::vector<long> up{13};
    for (int i = 0; i < 6; ++i) up.push_back(StepUp(up.back()));
    EXPECT_EQ(up, (std::vector<long>{13, 10, 7, 4, 1, 0, 0}));
    EXPECT_EQ(StepDown(0, 7), 0);
    EXPECT_EQ(StepDown(0, 3), 0);
    EXPECT_EQ(StepDown(0, 0), 0);
}

TEST(DictionarySearch, LetterCellOfTheFirstCharacter) {
    const std::vector<std::pair<QString, short>> cases{
        {"apple", 0}, {"Zebra", 25}, {"m", 12}, {"", -1}, {"'tis", -1}, {"7up", -1}, {"Ωμέγα", -1}, {"é", -1},
    };
    for (const auto& [text, cell] : cases) EXPECT_EQ(LetterCell(text), cell) << text.toStdString();
}

} // namespace
