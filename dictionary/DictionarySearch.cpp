#include "dictionary/DictionarySearch.h"

#include <algorithm>
#include <array>

namespace DictionarySearch {

namespace {

struct Language {
    const char* Code;
    const char* Name;
};

// Every code with a column of its own; both German codes show as German.
constexpr std::array<Language, 7> kLanguages{{
    {"GERMAN (HUMAN)", "German"},
    {"GERMAN", "German"},
    {"FRENCH", "French"},
    {"PORTUGUES", "Portuguese"},
    {"ITALIAN", "Italian"},
    {"GREEK", "Greek"},
    {"SPANISH", "Spanish"},
}};

const Language* Find(const QString& DicoLanguage) {
    const auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                                 [&](const Language& l) { return DicoLanguage == QLatin1String(l.Code); });
    return it == kLanguages.end() ? nullptr : &*it;
}

constexpr QChar kEscape = u'\\';

} // namespace

QString Title(const QString& DicoLanguage) {
    const Language* language = Find(DicoLanguage);
    return language ? QStringLiteral("Dictionary : English - ") + QLatin1String(language->Name)
                    : QStringLiteral("Dictionary : International Version");
}

QString TranslationColumn(const QString& DicoLanguage) {
    const Language* language = Find(DicoLanguage);
    return language ? '"' + QLatin1String(language->Code) + '"' : QString();
}

namespace {
const QString kFilter = QStringLiteral(" WHERE ENGLISH LIKE ? ESCAPE '\\'");
}

QString CountStatement(bool Filtered) {
    return QStringLiteral("SELECT COUNT(*) FROM Dictionary") + (Filtered ? kFilter : QString());
}

QString WindowStatement(const QString& DicoLanguage, bool Filtered) {
    const QString column = TranslationColumn(DicoLanguage);
    return QStringLiteral("SELECT ID, ENGLISH, TYPE, WDESC, Example, RecKey, ") +
           (column.isEmpty() ? QStringLiteral("NULL") : column) + QStringLiteral(" AS Translation FROM Dictionary") +
           (Filtered ? kFilter : QString()) + QStringLiteral(" ORDER BY ENGLISH, ID LIMIT ? OFFSET ?");
}

QString CountBeforeStatement() { return QStringLiteral("SELECT COUNT(*) FROM Dictionary WHERE ENGLISH IS NULL OR ENGLISH < ?"); }

QString PrefixPattern(const QString& SearchText) {
    QString pattern;
    for (const QChar c : SearchText.trimmed()) {
        if (c == u'*') {
            pattern += u'%';
        } else if (c == u'?') {
            pattern += u'_';
        } else {
            if (c == u'%' || c == u'_' || c == kEscape) pattern += kEscape;
            pattern += c;
        }
    }
    return pattern + u'%';
}

long StepUp(long Start) { return Start > 3 ? Start - 3 : 0; }

long StepDown(long Start, long Count) {
    return std::max(0L, Start + 10 <= Count ? Start + 3 : Count - kWindowRows);
}

short LetterCell(const QString& Text) {
    if (Text.isEmpty()) return -1;
    const char16_t c = Text.front().toLower().unicode();
    return c >= u'a' && c <= u'z' ? short(c - u'a') : short(-1);
}

} // namespace DictionarySearch
