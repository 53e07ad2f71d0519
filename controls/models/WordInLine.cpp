#include "controls/models/WordInLine.h"

namespace WordInLine {

namespace {

// A character that goes on a word rather than ending it.
bool ContinuesWord(QChar c) { return c.isLetterOrNumber() || c == u'\'' || c == u'\u2019' || c == u'-'; }

// Whether the word that starts at From of Line ends at From + Length.
bool EndsThere(const QString& Line, qsizetype From, qsizetype Length) {
    const qsizetype end = From + Length;
    return end == Line.size() || !ContinuesWord(Line.at(end));
}

} // namespace

std::optional<qsizetype> PrefixLength(const QString& Line, const QString& Word) {
    const QString word = Word.trimmed();
    if (word.isEmpty()) return std::nullopt;
    const qsizetype between = Line.indexOf(u' ' + word + u' ');
    if (between >= 0) return between;
    for (qsizetype at = Line.indexOf(u' ' + word); at >= 0; at = Line.indexOf(u' ' + word, at + 1)) {
        if (EndsThere(Line, at + 1, word.size())) return at;
    }
    if (Line.startsWith(word) && EndsThere(Line, 0, word.size())) return 0;
    return std::nullopt;
}

bool ShowsGap(const QString& Line) { return Line.contains(QLatin1String(GapMark)); }

} // namespace WordInLine
