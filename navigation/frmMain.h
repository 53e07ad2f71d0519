#pragma once

#include "navigation/ScreenFrame.h"

class QLabel;

// The first full-screen screen: the menu frame with a white work area and no counters, the welcome layout, and
// the line that names the run's account. Its timer ticks once a second; on its first tick in the run it signs
// the current user in, and each tick shows the account anew, whichever road changed it.
class frmMain : public ScreenFrame {
    Q_OBJECT

public:
    frmMain();

    QLabel* txtIntro() const { return txtIntro_; }
    QLabel* pctLogo() const { return pctLogo_; }
    // The line naming the run's account, whose results the papers are stored under.
    QLabel* lblAccount() const { return lblAccount_; }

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
    void showAccount();

    QWidget* lnLine_ = nullptr;
    QWidget* frameIntro_ = nullptr;
    QLabel* txtIntro_ = nullptr;
    QLabel* pctSplash_ = nullptr;
    QLabel* pctWelcome_ = nullptr;
    QLabel* pctLogo_ = nullptr;
    QLabel* lblAccount_ = nullptr;
};
