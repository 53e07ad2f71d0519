#pragma once

#include <QString>

#include "controls/models/MenuEntryList.h"
#include "navigation/SubmenuRules.h"

class ExerciseScreen;

// Opening the next menu layer beside a clicked row with children: the list its rule names, filled into
// the layer and placed inside the design area.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The entry list of a source (reads the database). NoList and NotActive raise AppError.
MenuEntryList BuildSubmenuEntries(const SubmenuSource& source, const QString& CurrentUser);

// Opens the child of layer Index of Screen's menu frame for the row LocalIndex captioned Button, posTop
// twips from the top of its layer. A caption no rule names tells that its function is not active yet.
void OpenSubmenu(ExerciseScreen& Screen, int Index, int LocalIndex, const QString& Button, float posTop);

} // namespace mdlMenu
