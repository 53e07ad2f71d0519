#pragma once

#include <QRect>
#include <QWidget>

#include <array>

#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"

class QLabel;
class QTimer;

// The frame every full-screen screen carries: a borderless window covering the screen in the backdrop
// colour, the 800 x 600 design area centred on it inside four navy lines, the work area `lblSpecialBG`,
// the menu bar one pixel into the area, the three hidden menu layers and the timer `tmrClear`, whose every
// tick runs the menus' auto-close rule. The bar's and the layers' events go to the menus and the screen
// switch. A screen adds its own controls in LoadLayout and its own work on a tick in Tick.
class ScreenFrame : public QWidget, public ExerciseScreen {
    Q_OBJECT

public:
    // What the screen switch registers for a screen: a new, loaded Screen.
    template <class Screen>
    static mdlMenu::ScreenFactory Factory() {
        return [] {
            auto* screen = new Screen();
            screen->Load();
            return screen;
        };
    }

    // Builds the window (its load): the frame, the screen's own layout, the bar brought to the front; lists
    // the window among the open ones and starts the timer. A failure is reported as "Form_Load" and the
    // screen opens with what was built.
    void Load();

    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return TolvaneMenu_; }
    UcMenuTolvane* mnTV(int Index) override;
    QLabel* lblSpecialBG() override { return lblSpecialBG_; }
    QTimer* tmrClear() override { return tmrClear_; }
    // Hides the three menu layers.
    void clearMenu() override;

    // The design area in the window's pixels; every element of the screen is placed relative to it.
    QRect DesignAreaRect() const;

public slots:
    // One tick: the menus' auto-close rule, then the screen's Tick. A failure is reported as "tmrClear_Timer".
    void tmrClear_Timer();

protected:
    // What differs from screen to screen.
    struct Looks {
        const char* Name;    // the window's object name, the screen's name
        long WorkAreaColour; // of lblSpecialBG
        bool ShowCounters;   // the bar's counter frame
        int TickMs;          // tmrClear's interval
    };
    explicit ScreenFrame(const Looks& looks);

    // A rectangle in pixels of the design area, in pixels of the window.
    QRect InArea(const QRect& pixels) const;
    // A point in pixels of the design area, in pixels of the window.
    QPoint InArea(const QPoint& pixels) const;

    virtual void LoadLayout() {}
    virtual void Tick() {}

    // A request from outside to close the screen (see the definition) is answered as the exit picture.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildFrame();
    void WireMenus();

    Looks looks_;
    QLabel* lblSpecialBG_ = nullptr;
    TolvaneMenu* TolvaneMenu_ = nullptr;
    std::array<UcMenuTolvane*, 3> mnTV_{};
    QTimer* tmrClear_ = nullptr;
};
