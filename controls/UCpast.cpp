#include "controls/UCpast.h"

#include "controls/ControlFactory.h"
#include "controls/TypedAnswer.h"

#include <QLineEdit>

namespace {

const ControlRegistration<UCpast> UCpastRegistration("UCpast");

constexpr ItemCheckCycle::Rules PastRules{};

} // namespace

UCpast::UCpast(QWidget* parent)
    : TypedAnswerItem(QSize(292, 24), QRect(264, 1, 27, 22), 0, PastRules, parent), txtSolution_(NewAnswerLine(this)) {
    AdoptAnswerBox(txtSolution_);
}

void UCpast::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void UCpast::setPresent(const QString& Present) {
    present_ = Present;
    ShowPrompt(Present);
}

void UCpast::Clean() {
    ShowOpen();
    txtSolution_->clear();
    setCounted(false);
}

void UCpast::ShowLayout() {
    ShowOpen();
    PlaceNumberBox(QRect(1, 1, 28, 22), QRect(1, 3, 28, 19));
    look_.promptBack = QRect(30, 1, 116, 22);
    look_.prompt = QRect(33, 3, 110, 19);
    look_.answerBack = QRect(147, 1, 116, 22);
    txtSolution_->setGeometry(150, 3, 111, 19);
    update();
}

bool UCpast::AnswerIsRight() { return TypedAnswer::MatchesTrimmedLower(BoxText(), Solution()); }

void UCpast::RaiseSolved(bool Success, bool MoveOn) { emit Solved(Success ? 1 : 0, MoveOn); }
