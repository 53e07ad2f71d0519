#pragma once

#include <QRect>
#include <QWidget>

#include <array>

#include "navigation/ExerciseScreen.h"

class QLabel;
class QTimer;

// The first full-screen screen: the backdrop, the framed 800 x 600 design area with its white work area,
// the menu frame (bar and three menu layers) and the welcome layout. Its timer runs the menus' auto-close
// rule and, on its first tick in the run, signs the current user in.
class frmMain : public QWidget, public ExerciseScreen {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);

    // Builds the layout (the window's load), lists the window among the open ones and starts the timer; a
    // failure is reported and the screen opens with what was built.
    void Load();

    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return TolvaneMenu_; }
    UcMenuTolvane* mnTV(int Index) override;
    QLabel* lblSpecialBG() override { return lblSpecialBG_; }
    QTimer* tmrClear() override { return tmrClear_; }
    void clearMenu() override;

    // The design area in the window's pixels; every element of the screen is placed relative to it.
    QRect DesignAreaRect() const;
    QLabel* txtIntro() const { return txtIntro_; }
    QLabel* pctLogo() const { return pctLogo_; }

    static QString WelcomeText();

    // Whether the first tick of the run has come (the sign-in then ran). Program-wide: loading the screen
    // again does not sign in again.
    static bool FirstTickDone();
    static void setFirstTickDone(bool Done);

public slots:
    void tmrClear_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void buildMenuFrame();
    void placePictures();
    void SignIn();
    QRect inArea(const QRect& pixels) const;

    QLabel* lblSpecialBG_ = nullptr;
    QWidget* lnLine_ = nullptr;
    QWidget* frameIntro_ = nullptr;
    QLabel* txtIntro_ = nullptr;
    QLabel* pctSplash_ = nullptr;
    QLabel* pctWelcome_ = nullptr;
    QLabel* pctLogo_ = nullptr;
    TolvaneMenu* TolvaneMenu_ = nullptr;
    std::array<UcMenuTolvane*, 3> mnTV_{};
    QTimer* tmrClear_ = nullptr;
};
