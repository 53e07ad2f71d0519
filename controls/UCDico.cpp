/*
 * Registers the translation row with the control factory and supplies the hooks that
 * TypedAnswerItem calls during its check cycle: the row places, the answer test, the box text
 * after a right answer and the signals.
 */
#include "controls/UCDico.h"

#include "common/CheckAnswer.h"
#include "controls/ControlFactory.h"

#include <QLineEdit>

using namespace mdlCommonObjects;

namespace {

const ControlRegistration<UCDico> UCDicoRegistration("UCDico");

constexpr ItemCheckCycle::Rules Rules{.LockedOnceRight = false, .WhiteWhenSolved = true};

constexpr TypedAnswerItem::RowPlaces DicoPlaces{.promptBack = QRect(30, 1, 286, 22),
                                                .prompt = QRect(32, 3, 283, 19),
                                                .answerBack = QRect(317, 1, 286, 22),
                                                .answerBox = QRect(319, 3, 282, 19)};

} // namespace

UCDico::UCDico(QWidget* parent)
    : TypedAnswerItem(QSize(633, 24), QRect(604, 1, 28, 22), 1, Rules, parent), txtSolution_(AdoptAnswerLine(this)) {}

void UCDico::Clean() {
    setSolution(QString());
    setPresent(QString());
    setReference(QString());
    furtherAnswers_ = {};
    TypedAnswerItem::Clean();
}

void UCDico::ShowLayout() { ShowRow(DicoPlaces); }

bool UCDico::AnswerIsRight() {
    // The stored solution is tried first. The further-answers judge is asked only when that check
    // fails and a judge has been set, so an empty function is never called.
    return CheckAnswer(BoxText(), Solution(), kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient,
                       AfterGap{}) ||
           (furtherAnswers_ && furtherAnswers_(BoxText()));
}

void UCDico::AnsweredRight(ItemState) {
    if (showAllSolution_) {
        setBoxText(ResolveCapitalTags(Solution()));
    }
}
