#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

// The dictionary languages: the code an account stores (Users.DicoPref) for each, which is also the
// Dictionary column its translations stand in, and the name the user dialogs and the browser's title give
// it. The user dialogs, the browser, the vocabulary print and the translation exercise all read this list.
// Codes are written by the program from this list alone, so a code is compared exactly, letter case
// included.
namespace DictionaryLanguages {

struct Language {
    const char* Code;
    const char* Name;
    // The user dialogs offer it; GERMAN is the column of an account without a choice, shown as German.
    bool Offered;
};
inline constexpr std::array<Language, 7> Languages = {{
    {"GERMAN (HUMAN)", "German", true},
    {"GERMAN", "German", false},
    {"FRENCH", "French", true},
    {"PORTUGUES", "Portuguese", true},
    {"ITALIAN", "Italian", true},
    {"GREEK", "Greek", true},
    {"SPANISH", "Spanish", true},
}};

// The language of an account without a stored choice.
inline constexpr const char* Default = "GERMAN";
// The English-only mode, which names no translation column, and its name.
inline constexpr const char* International = "INTVER";
inline constexpr const char* InternationalName = "International Version";
// Translations written in the Greek character set.
inline constexpr const char* Greek = "GREEK";

// The language of a code; none for a code the list does not hold (INTVER among them).
inline std::optional<Language> Find(const QString& Code) {
    const auto it = std::find_if(Languages.begin(), Languages.end(),
                                 [&](const Language& l) { return Code == QLatin1String(l.Code); });
    if (it == Languages.end()) return std::nullopt;
    return *it;
}

// The column the word lists read (the vocabulary print, the translation exercise): every German code, any
// code that begins with "GER", reads GERMAN; any other code of the list its own column; none for the rest.
inline std::optional<QString> WordListColumn(const QString& Code) {
    if (Code.startsWith(QLatin1String("GER"))) return QString::fromLatin1(Default);
    if (const std::optional<Language> language = Find(Code)) return QString::fromLatin1(language->Code);
    return std::nullopt;
}

} // namespace DictionaryLanguages
