#pragma once

#include "controls/ChoiceItem.h"

class Uc2LineHeaderSmall;

// One gap of the multiple-choice cloze, 632 x 24 px: the small header with the gap number and the status
// cell, and the four options in a white frame over its question box. check(Pick::Example()) marks the worked
// example without raising Solved and locks it. In exam mode no state is shown, no answer locks, every click
// raises Solved, and the choice is read and restored through Answer.
class UcMultiCloze : public ChoiceItem {
    Q_OBJECT

public:
    explicit UcMultiCloze(QWidget* parent = nullptr);

    short Number() const;
    void setNumber(short Number);

    // Written once, before the item is first shown.
    void setIsInExamMode(bool IsInExamMode);

    // The first selected option, -1 when none; writing selects that option alone (-1: none) and checks
    // nothing.
    int Answer() const;
    void setAnswer(int Answer);

private:
    Uc2LineHeaderSmall* UcQuestion_;
};
