#pragma once

#include "controls/QuestionHeader.h"

class QWidget;

// The large question header of the four-choice item, 643 x 40 px: the question wraps onto a second line.
// In exam mode a light grey block covers the status cell and takes its clicks; the picture under it stays.
class Uc2LineHeader : public QuestionHeader {
    Q_OBJECT

public:
    explicit Uc2LineHeader(QWidget* parent = nullptr);

    QString Number() const { return number_; }
    void setNumber(const QString& Number);

    bool ExamMode() const { return examMode_; }
    void setExamMode(bool ExamMode);

private:
    QWidget* pctHider_;
    QString number_;
    bool examMode_ = false;
};
