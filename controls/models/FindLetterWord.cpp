/*
 * Hides a one-character solution in a word, counting by graphemes, and compares a typed answer
 * with the solution.
 */
#include "controls/models/FindLetterWord.h"

#include "controls/models/TypedAnswer.h"

#include <QTextBoundaryFinder>

namespace FindLetterWord {

QString WithGaps(const QString& Word, const QString& Solution) {
    QString shown;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, Word);
    qsizetype start = 0;
    while (start < Word.size()) {
        // A failed search returns -1 and a stalled one returns no advance; either way the rest of
        // the word is taken as one character, so the loop always ends.
        qsizetype end = characters.toNextBoundary();
        if (end <= start) end = Word.size();
        const QString character = Word.mid(start, end - start);
        // The comparison is exact and case-sensitive.
        shown += character == Solution ? QString::fromLatin1(Gap) : character;
        start = end;
    }
    return shown;
}

bool IsRight(const QString& Typed, const QString& Solution) {
    // Trimming and lowering both sides lets " T " match "t".
    return TypedAnswer::TrimmedLower(Typed) == TypedAnswer::TrimmedLower(Solution);
}

} // namespace FindLetterWord
