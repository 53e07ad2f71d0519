/*
 * Reads a typed answer so that the no-word mark compares with the stored "0"; both functions first
 * prepare the text as the comparison does.
 */
#include "common/NoWordAnswer.h"

#include "common/CheckAnswer.h"

#include <QStringList>

namespace mdlCommonObjects {

QString NoWordAnswer(const QString& Typed) {
    const QString answer = PreparedAnswer(Typed);
    if (answer.isEmpty()) return kNoWordSolution;
    QStringList pieces = answer.split(kCommaSeparator);
    for (QString& piece : pieces) {
        // Replacing inside the piece keeps the blank left after its comma, so "had, -" gives "had,
        // 0".
        if (IsNoWordMark(piece)) piece.replace(kNoWordTyped, kNoWordSolution);
    }
    return pieces.join(kCommaSeparator);
}

bool IsNoWordMark(const QString& Typed) { return PreparedAnswer(Typed) == kNoWordTyped; }

} // namespace mdlCommonObjects
