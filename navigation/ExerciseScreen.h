#pragma once

#include <QString>

#include <optional>

#include "navigation/ExerciseRow.h"

class QLabel;
class QTimer;
class QWidget;
class TolvaneMenu;
class UcMenuTolvane;

// What the menu code, the screen switch and the exam answer model use of a full-screen screen. A screen
// implements what it has; the defaults do nothing, as a member a screen lacks is simply not called.
class ExerciseScreen {
public:
    virtual ~ExerciseScreen() = default;

    // The window itself (its object name is the screen's name, e.g. "frmMain").
    virtual QWidget* Window() = 0;

    // The frame every full-screen screen carries.
    virtual TolvaneMenu* Menu() = 0;
    virtual UcMenuTolvane* mnTV(int Index) = 0;
    virtual QLabel* lblSpecialBG() = 0;
    virtual QTimer* tmrClear() = 0;

    // Hides the three menu layers and the screen's own popups.
    virtual void clearMenu() = 0;
    virtual void LoadControls() {}
    // Row: the exercise's catalogue row when the caller has read it already; none: the screen finds it.
    virtual void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {},
                         const std::optional<ExerciseRow>& Row = {}) {
        (void)ExName;
        (void)Section;
        (void)SpecialString;
        (void)Row;
    }
    // The help popup of the screens that have one, or nullptr.
    virtual UcMenuTolvane* mnHelp() { return nullptr; }
};
