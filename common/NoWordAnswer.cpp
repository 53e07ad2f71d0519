#include "common/NoWordAnswer.h"

#include "common/CheckAnswer.h"

namespace mdlCommonObjects {

QString NoWordAnswer(const QString& Typed, bool lowerOtherwise) {
    if (Typed.isEmpty() || Typed == kNoWordTyped) {
        return kNoWordSolution;
    }
    if (!Typed.contains(kNoWordTyped)) {
        return lowerOtherwise ? Typed.toLower() : Typed;
    }
    QString answer = Typed;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const bool last = i + 1 == answer.size();
        if (answer.at(i) == kNoWordTyped.front() && (last || Typed.at(i + 1) == u',')) {
            answer[i] = kNoWordSolution.front();
        }
    }
    return answer;
}

} // namespace mdlCommonObjects
