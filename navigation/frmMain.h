#pragma once

#include <QWidget>

class QLabel;

// The first full-screen screen: the backdrop, the framed 800 x 600 design area with its white work area,
// and the welcome layout.
class frmMain : public QWidget {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);

    // Builds the layout (the window's load); a failure is reported and the screen opens with what was built.
    void Load();

    // The design area, in which every element of the screen is placed (pixels from its top-left corner).
    QWidget* DesignArea() const { return designArea_; }
    QLabel* lblSpecialBG() const { return lblSpecialBG_; }
    QLabel* txtIntro() const { return txtIntro_; }

    QLabel* pctLogo() const { return pctLogo_; }

    static QString WelcomeText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void placePictures();

    QWidget* designArea_ = nullptr;
    QLabel* lblSpecialBG_ = nullptr;
    QWidget* lnLine_ = nullptr;
    QWidget* frameIntro_ = nullptr;
    QLabel* txtIntro_ = nullptr;
    QLabel* pctSplash_ = nullptr;
    QLabel* pctWelcome_ = nullptr;
    QLabel* pctLogo_ = nullptr;
};
