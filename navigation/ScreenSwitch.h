#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "navigation/ExerciseRow.h"

class ExerciseScreen;
class QWidget;

// Moving from one full-screen screen to the next. Screens are reached by name: an exercise's layout name
// gives the name of the screen that shows it, and a screen is created by name from the factory registered
// for it. A screen's window owns the screen: deleting Window() destroys it (a screen is normally a QWidget
// that implements ExerciseScreen and answers Window() with itself).
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// Which flag chooses between the two screens of a layout.
enum class LayoutChoice { None, Listening, Flag };

// One layout name and the screen that presents it; "" for a layout whose screen is not part of the
// program. With a choice, Screen applies when the flag is set and OtherScreen when it is clear.
struct LayoutForm {
    const char* Layout;
    LayoutChoice By;
    const char* Screen;
    const char* OtherScreen;
};

extern const std::array<LayoutForm, 38> LayoutFormTable;

// The name of the screen that presents Layout (compared exactly, letter case included), chosen by
// IsListening or Flag where the layout has two; "" when the program has no screen for it. A name outside
// the table raises AppError (ObjectErrorBase + 1, source "FindLayoutForm", "Unkown layout : " + Layout).
QString FindLayoutForm(const QString& Layout, bool IsListening, bool Flag);

// Creates a new instance of one screen; the instance's window has no parent.
using ScreenFactory = std::function<ExerciseScreen*()>;

// Makes screen Name loadable by displayForm and returns the factory it replaces; an empty factory
// removes the name.
ScreenFactory RegisterScreen(const QString& Name, ScreenFactory Factory);

// Whether displayForm can show the screen named Name: a screen is registered under that name or one of
// that name is open. The empty name of a layout without a screen never is.
bool IsScreenAvailable(const QString& Name);

// Switches from Caller to the screen named Target: loads Target unless a screen of that name is already
// open (it is then reused, and when it is Caller itself nothing is loaded or unloaded), lists it among
// the open windows, puts its menu bar into or out of exam mode from the exam state, shows it, lets
// pending events run once (a click that ran then and left Caller or Target for a screen of its own ends the
// switch there, with Caller unloaded, and Target too unless that click showed it),
// lets it build its items (failures ignored) and hands it the exercise:
// SetData(ExName, Section), or SetData(ExName, Section, SpecialString) when SpecialString is not empty,
// with the exercise's catalogue row when the caller hands one (Row).
// Then Caller is unloaded: taken off the open windows, closed and deleted once control returns to the
// event loop (the switch usually runs inside one of Caller's own event handlers).
// An open screen that the switch loaded while exam mode was the other way is not reused: its items were
// built for that mode (a paper's part would show practice cells and marks, a practice exercise none). A new
// one is loaded, and the old one goes, at once or, when it is Caller, as Caller does.
// Any other failure, a Target with no registered screen included, stops the switch, is reported as
// "displayForm" with the target's name and the exercise's, and leaves Caller open. A switch without Caller, or without
// both an exercise name and a section, is refused that way too.
// Returns the screen that was handed the exercise; nothing when the switch stopped or a click made while the
// target loaded chose another screen.
ExerciseScreen* displayForm(ExerciseScreen* Caller, const QString& Target, const QString& ExName,
                            const QString& Section, const QString& SpecialString = {},
                            const std::optional<ExerciseRow>& Row = {});

// Shows the main screen full-screen, loading it when it is not open, and unloads Leaving unless it is the
// main screen itself; returns the main screen.
QWidget* ReturnToMainScreen(QWidget* Leaving);

} // namespace mdlMenu
