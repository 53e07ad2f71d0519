#include "common/NoWordAnswer.h"

#include "common/CheckAnswer.h"
#include "common/TrimBlanks.h"

#include <QStringList>

namespace mdlCommonObjects {

QString NoWordAnswer(const QString& Typed) {
    const QString answer = PreparedAnswer(Typed);
    if (answer.isEmpty()) return kNoWordSolution;
    QStringList pieces = answer.split(kCommaSeparator);
    for (QString& piece : pieces) {
        if (mdlCommon::TrimBlanks(piece) == kNoWordTyped) piece.replace(kNoWordTyped, kNoWordSolution);
    }
    return pieces.join(kCommaSeparator);
}

} // namespace mdlCommonObjects
