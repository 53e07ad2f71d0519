#pragma once

#include "app/BorderlessDialog.h"

class ProgressBar;
class QLabel;
class QTimer;

// The splash window start-up shows modally over the main screen: the title picture, the version and a
// progress bar that fills over 99 ticks of 50 ms. It closes itself on the 100th tick, which ends the
// modal showing.
class frmSplash : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* pctIntro() const { return pctIntro_; }
    ProgressBar* pbIntro() const { return pbIntro_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QTimer* Timer1() const { return timer1_; }

    // One tick of Timer1: paints the next hundredth of the bar, or closes the window on the 100th tick.
    void Timer1_Timer();

private:
    void Form_Load();

    QLabel* pctIntro_;
    ProgressBar* pbIntro_;
    QLabel* lblVersion_;
    QTimer* timer1_;
    short X = 1;
    short Y = 0;
};
