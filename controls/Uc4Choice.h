#pragma once

#include "controls/ChoiceItem.h"

class Uc2LineHeader;

// The answer item of the multiple-choice screen, 643 x 70 px: the large question header and under it one
// row of four options. A wrong option shows the Wrong picture and stays selected, and another try checks
// again; a right one shows Right at the first try, Corrected after a wrong one.
class Uc4Choice : public ChoiceItem {
    Q_OBJECT

public:
    explicit Uc4Choice(QWidget* parent = nullptr);

    // The header's number text; 0 while it is empty.
    short Number() const;
    void setNumber(short Number);

    QString Question() const;
    void setQuestion(const QString& Question);

    // On an exam paper every click checks again and the header's block covers the status cell, so that no
    // mark shows and no click on the cell reveals the answer.
    void setIsInExamMode(bool IsInExamMode);

private:
    Uc2LineHeader* UcQuestion_;
};
