/*
 * A screen counts as kept while its window lives and, if it was listed when the check began, while
 * Forms still lists it.
 */
#include "navigation/ScreenEvents.h"

#include "app/Forms.h"
#include "common/DoEvents.h"

namespace mdlMenu {

ScreenInUse::ScreenInUse(QWidget* Window) : window_(Window), listed_(Forms::All().contains(Window)) {}

bool ScreenInUse::Kept() const { return window_ && !(listed_ && !Forms::All().contains(window_.data())); }

bool DoEventsKeepsScreen(QWidget* Window) {
    const ScreenInUse screen(Window);
    DoEvents();
    return screen.Kept();
}

} // namespace mdlMenu
