#pragma once

#include <QStringList>

#include <array>

// The word types a learner chooses dictionary words by, in the order their boxes stand in the translation
// exercise's settings and in the vocabulary print dialog: each box's caption (plural) and the Dictionary
// TYPE value it stands for. Both select the words of the types ticked, or every word.
namespace DictionaryWordTypes {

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

using Ticked = std::array<bool, WordTypes.size()>;

// The TYPE values the words are narrowed to: none (every word) when "select all" is ticked or no single
// type is, else those of the ticked boxes.
inline QStringList ChosenTypes(bool SelectAll, const Ticked& Types) {
    QStringList chosen;
    if (SelectAll) return chosen;
    for (std::size_t i = 0; i < WordTypes.size(); ++i) {
        if (Types[i]) chosen.append(QString::fromLatin1(WordTypes[i].Type));
    }
    return chosen;
}

} // namespace DictionaryWordTypes
