#pragma once

#include <QString>

#include "navigation/LeafHandlers.h"
#include "navigation/LeafRules.h"
#include "navigation/MenuPath.h"
#include "navigation/MenuWidth.h"
#include "navigation/SubmenuOpening.h"
#include "navigation/SubmenuRules.h"

class ExerciseScreen;
class QWidget;

// A click on a row of a menu layer: opening the next layer for a row with children (SubmenuOpening, by
// the rules of SubmenuRules), and the action of a leaf (chosen by LeafRules, run here, the account leaves
// in AccountLeaves and the leaves of the subsystems above the menus through LeafHandlers).
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The one handler of a click on row LocalIndex of layer Index (0 to 2) of Screen's menu frame. posTop is
// the row's offset in its layer in twips; posLeft is not used. Failures are reported, never raised.
void MenuClick(ExerciseScreen* Screen, int Index, int LocalIndex, const QString& Button, bool Active, float posLeft,
               float posTop);

// "newUser": the new-user dialog, modal. "exit": unloads every open window, first to last, then closes
// the database and ends the process. Any other command does nothing.
void RunCommand(const QString& Command, const QString& Unused = {});

// Tells the user, in the platform's box, that the function named Caption is not available.
void ShowFunctionNotAvailable(const QString& Caption);

// Tells the user, in the message box over Owner, that the program has no screen yet for exercises of the
// type Layout, so Exercise cannot be opened.
void ShowExerciseTypeNotAvailable(QWidget* Owner, const QString& Exercise, const QString& Layout);

} // namespace mdlMenu
