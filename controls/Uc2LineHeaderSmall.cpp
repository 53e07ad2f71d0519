/*
 * Sets up the small question header and lets exam mode hide its status cell and widen the question
 * background at the next show.
 */
#include "controls/Uc2LineHeaderSmall.h"

#include "controls/ItemStatusCell.h"

namespace {

constexpr int QuestionBackWidth = 573;
// 30 + 573 ends at x 602, short of the cell at 604. 30 + 601 ends at x 630, over the cell's whole
// place from 604 to 630.
constexpr int ExamQuestionBackWidth = 601;

} // namespace

Uc2LineHeaderSmall::Uc2LineHeaderSmall(QWidget* parent)
    : QuestionHeader(Layout{QSize(632, 24), QRect(1, 1, 28, 22), QRect(1, 3, 28, 19),
                            QRect(30, 1, QuestionBackWidth, 22), QRect(32, 3, 571, 19), QRect(604, 1, 27, 22)},
                     parent) {}

void Uc2LineHeaderSmall::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void Uc2LineHeaderSmall::setIsInExamMode(bool IsInExamMode) {
    isInExamMode_ = IsInExamMode;
    Cell()->setVisible(!IsInExamMode);
}

void Uc2LineHeaderSmall::ShowLayout() {
    setQuestionBackWidth(isInExamMode_ ? ExamQuestionBackWidth : QuestionBackWidth);
}
