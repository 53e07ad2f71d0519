#pragma once

#include "controls/QuestionHeader.h"

// The small question header of the cloze choice item, 632 x 24 px. In exam mode it has no status cell: no
// state is shown and nothing can be clicked there; written before the first show, the question box then
// reaches over the cell's place.
class Uc2LineHeaderSmall : public QuestionHeader {
    Q_OBJECT

public:
    explicit Uc2LineHeaderSmall(QWidget* parent = nullptr);

    short Number() const { return number_; }
    void setNumber(short Number);

    void setIsInExamMode(bool IsInExamMode);

protected:
    void ShowLayout() override;

private:
    short number_ = 0;
    bool isInExamMode_ = false;
};
