/*
 * Keeps the one-letter answer line to one character, counted in code points so a surrogate pair
 * counts as one, and puts that character in capitals.
 */
#include "common/LetterLine.h"

#include <QChar>
#include <QList>

namespace mdlCommonObjects {

bool FitsLetterLine(const QString& Text) { return Text.toUcs4().size() <= 1; }

QString LetterLineAfterChange(const QString& Text, const QString& Before) {
    // A change that overflows restores the previous text whole rather than cutting Text down.
    if (!FitsLetterLine(Text)) return Before;
    if (Text.isEmpty()) return Text;
    const char32_t upper = QChar::toUpper(Text.toUcs4().constFirst());
    return QString::fromUcs4(&upper, 1);
}

} // namespace mdlCommonObjects
