/*
 * Registers the verb-form answer item with the control factory and fills in TypedAnswerItem's
 * hooks with a narrower row, default check rules and a trimmed, lower-case comparison.
 */
#include "controls/UCpast.h"

#include "controls/ControlFactory.h"
#include "controls/models/TypedAnswer.h"

#include <QLineEdit>

namespace {

const ControlRegistration<UCpast> UCpastRegistration("UCpast");

constexpr ItemCheckCycle::Rules PastRules{};

constexpr TypedAnswerItem::RowPlaces PastPlaces{.promptBack = QRect(30, 1, 116, 22),
                                                .prompt = QRect(33, 3, 110, 19),
                                                .answerBack = QRect(147, 1, 116, 22),
                                                .answerBox = QRect(150, 3, 111, 19)};

} // namespace

UCpast::UCpast(QWidget* parent)
    : TypedAnswerItem(QSize(292, 24), QRect(264, 1, 27, 22), 0, PastRules, parent),
      txtSolution_(AdoptAnswerLine(this)) {}

void UCpast::ShowLayout() { ShowRow(PastPlaces); }

bool UCpast::AnswerIsRight() { return TypedAnswer::MatchesTrimmedLower(BoxText(), Solution()); }

// The base class hands over a bool, but the signal carries a short, so true becomes 1 and false
// becomes 0.
void UCpast::RaiseSolved(bool Success, bool MoveOn) { emit Solved(Success ? 1 : 0, MoveOn); }
