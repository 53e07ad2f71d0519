/*
 * Pure text rules for the browser. Title and TranslationColumn look the code up in
 * DictionaryLanguages, and PrefixPattern turns a search text into a LIKE pattern. SearchFilter
 * joins that pattern with sort bounds from Successor and a trigram query built from Phrase.
 * LetterCell maps a first letter to a letter-bar cell.
 */
#include "dictionary/DictionarySearch.h"

#include <QStringList>

#include <optional>

#include "app/DictionaryLanguages.h"

namespace DictionarySearch {

namespace {

constexpr QChar kEscape = u'\\';

} // namespace

QString Title(const QString& DicoLanguage) {
    const std::optional<DictionaryLanguages::Language> language = DictionaryLanguages::Find(DicoLanguage);
    return language ? QStringLiteral("Dictionary : English - ") + QLatin1String(language->Name)
                    : QStringLiteral("Dictionary : ") + QLatin1String(DictionaryLanguages::InternationalName);
}

QString TranslationColumn(const QString& DicoLanguage) {
    const std::optional<DictionaryLanguages::Language> language = DictionaryLanguages::Find(DicoLanguage);
    return language ? '"' + QLatin1String(language->Code) + '"' : QString();
}

QString PrefixPattern(const QString& SearchText) {
    QString pattern;
    for (const QChar c : SearchText.trimmed()) {
        if (c == u'*') {
            pattern += u'%';
        } else if (c == u'?') {
            pattern += u'_';
        } else {
            // The three LIKE specials are escaped so they match literally: "50%*" gives "50\%%",
            // then the closing "%".
            if (c == u'%' || c == u'_' || c == kEscape) pattern += kEscape;
            pattern += c;
        }
    }
    return pattern + u'%';
}

namespace {

bool IsWildcard(QChar c) { return c == u'*' || c == u'?'; }

// The least text that sorts after every text beginning with Prefix under the case-insensitive collation,
// which folds "A" to "Z" to lower case and compares the rest by code point: the folded prefix with its last
// character made the next one. "" when there is none.
QString Successor(const QString& Prefix) {
    QList<uint> code = Prefix.toUcs4();
    for (uint& c : code) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    while (!code.isEmpty() && code.back() == 0x10FFFF) code.removeLast();
    // Trailing 0x10FFFF have no successor and were dropped above; a prefix made only of them has
    // no upper bound.
    if (code.isEmpty()) return {};
    uint& last = code.back();
    ++last;
    // A raised character in "A" to "Z" would fold back below, so "x@" gives "x[" rather than "xA",
    // which folds to "xa".
    if (last >= 'A' && last <= 'Z') {
        last = 'Z' + 1;
    } else if (last >= 0xD800 && last <= 0xDFFF) {
        last = 0xE000;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code.constData()), code.size());
}

// A phrase of the trigram index's query language.
QString Phrase(const QString& Text) {
    QString quoted = Text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

Filter SearchFilter(const QString& SearchText) {
    // Trailing "*" add nothing to the pattern's closing "%", so "cat*" counts as a search without
    // wildcards.
    QString text = SearchText.trimmed();
    while (text.endsWith(u'*')) text.chop(1);
    Filter filter;
    filter.Pattern = PrefixPattern(SearchText);
    const auto wildcard = std::find_if(text.cbegin(), text.cend(), IsWildcard);
    // From is the text before the first wildcard: "ca?t" gives From "ca" and Below "cb".
    filter.From = text.left(wildcard - text.cbegin());
    filter.Below = Successor(filter.From);
    filter.Wildcards = wildcard != text.cend();
    if (!filter.Wildcards) return filter;
    QStringList phrases;
    QString run;
    // The appended "*" closes the last run. For "ab?cde*fg" only "cde" becomes a phrase, because
    // runs under three code points are skipped.
    for (const QChar c : text + u'*') {
        if (!IsWildcard(c)) {
            run += c;
            continue;
        }
        if (run.toUcs4().size() >= 3) phrases << Phrase(run);
        run.clear();
    }
    filter.Trigrams = phrases.join(QStringLiteral(" AND "));
    return filter;
}

short LetterCell(const QString& Text) {
    if (Text.isEmpty()) return -1;
    const char16_t c = Text.front().toLower().unicode();
    return c >= u'a' && c <= u'z' ? short(c - u'a') : short(-1);
}

} // namespace DictionarySearch
