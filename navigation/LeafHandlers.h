#pragma once

#include <functional>

#include "navigation/LeafRules.h"

class ExerciseScreen;

// The leaves whose window belongs to a subsystem above the menus (printing, exam papers and results),
// registered at start-up.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// What such a leaf does: the screen the menu was used from and the leaf's action.
using LeafHandler = std::function<void(ExerciseScreen& Screen, const LeafAction& Action)>;

// Makes the leaves of Kind run Handler and returns the handler it replaces; an empty handler removes it. A
// leaf of a kind without a handler tells that its function is not available.
LeafHandler RegisterLeafHandler(LeafKind Kind, LeafHandler Handler);

// Runs the handler registered for Action's kind; false when there is none.
bool RunLeafHandler(ExerciseScreen& Screen, const LeafAction& Action);

} // namespace mdlMenu
