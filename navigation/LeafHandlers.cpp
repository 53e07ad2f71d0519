/*
 * Keeps a registry that maps each leaf kind to its handler. Registering replaces a handler or,
 * with an empty one, erases it; running looks up the action's kind.
 */
#include "navigation/LeafHandlers.h"

#include <map>
#include <utility>

namespace mdlMenu {

namespace {

std::map<LeafKind, LeafHandler>& leafHandlers() {
    // Created on first use, whatever order static initialization runs in.
    static std::map<LeafKind, LeafHandler> handlers;
    return handlers;
}

} // namespace

LeafHandler RegisterLeafHandler(LeafKind Kind, LeafHandler Handler) {
    LeafHandler before;
    // Stays empty when the kind had no handler.
    if (const auto found = leafHandlers().find(Kind); found != leafHandlers().end()) before = found->second;
    if (Handler) {
        leafHandlers()[Kind] = std::move(Handler);
    } else {
        leafHandlers().erase(Kind);
    }
    return before;
}

bool RunLeafHandler(ExerciseScreen& Screen, const LeafAction& Action) {
    const auto handler = leafHandlers().find(Action.Kind);
    // false lets the caller report the function as not available.
    if (handler == leafHandlers().end()) return false;
    handler->second(Screen, Action);
    return true;
}

} // namespace mdlMenu
