#pragma once

#include "navigation/ScreenFrame.h"

class QLabel;

// The first full-screen screen: the menu frame with a white work area and no counters, and the welcome
// layout. Its timer ticks once a second; on its first tick in the run it signs the current user in.
class frmMain : public ScreenFrame {
    Q_OBJECT

public:
    frmMain();

    QLabel* txtIntro() const { return txtIntro_; }
    QLabel* pctLogo() const { return pctLogo_; }

    static QString WelcomeText();

    // Whether the first tick of the run has come (the sign-in then ran). Program-wide: loading the screen
    // again does not sign in again.
    static bool FirstTickDone();
    static void setFirstTickDone(bool Done);

protected:
    void LoadLayout() override;
    void Tick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePictures();
    void SignIn();

    QWidget* lnLine_ = nullptr;
    QWidget* frameIntro_ = nullptr;
    QLabel* txtIntro_ = nullptr;
    QLabel* pctSplash_ = nullptr;
    QLabel* pctWelcome_ = nullptr;
    QLabel* pctLogo_ = nullptr;
};
