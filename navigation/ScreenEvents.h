#pragma once

class QWidget;

// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// Lets pending events run while a click on the screen whose window is Window is being answered. False when
// a click that ran meanwhile left that screen (unloaded or deleted it) for one of its own: the learner chose
// again, and the first click has no screen left to act on.
bool DoEventsKeepsScreen(QWidget* Window);

} // namespace mdlMenu
