#include "controls/UCDico.h"

#include "common/CheckAnswer.h"
#include "controls/ControlFactory.h"

#include <QLineEdit>

using namespace mdlCommonObjects;

namespace {

const ControlRegistration<UCDico> UCDicoRegistration("UCDico");

constexpr ItemCheckCycle::Rules Rules{.LockedOnceRight = false, .WhiteWhenSolved = true};

} // namespace

UCDico::UCDico(QWidget* parent)
    : TypedAnswerItem(QSize(633, 24), QRect(604, 1, 28, 22), 1, Rules, parent), txtSolution_(NewAnswerLine(this)) {
    AdoptAnswerBox(txtSolution_);
}

void UCDico::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void UCDico::setPresent(const QString& Present) {
    present_ = Present;
    ShowPrompt(Present);
}

void UCDico::Clean() {
    setSolution(QString());
    setPresent(QString());
    setReference(QString());
    setCounted(false);
    txtSolution_->clear();
    ShowOpen();
}

void UCDico::ShowLayout() {
    ShowOpen();
    PlaceNumberBox(QRect(1, 1, 28, 22), QRect(1, 3, 28, 19));
    look_.promptBack = QRect(30, 1, 286, 22);
    look_.prompt = QRect(32, 3, 283, 19);
    look_.answerBack = QRect(317, 1, 286, 22);
    txtSolution_->setGeometry(319, 3, 282, 19);
    update();
}

bool UCDico::AnswerIsRight() {
    return CheckAnswer(BoxText(), Solution(), kCommaSeparator, kAlternativeSeparator, CompareMode::Lenient);
}

void UCDico::AnsweredRight(ItemState) {
    if (showAllSolution_) {
        setBoxText(ResolveCapitalTags(Solution()));
    }
}
