#pragma once

#include <QPointer>
#include <QWidget>

// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// Whether the screen whose window is given is still in use after events ran: it is not deleted and, when it
// was listed among the open windows, it still is. A click that ran meanwhile and left the screen for one of
// its own took it out of use.
class ScreenInUse {
public:
    explicit ScreenInUse(QWidget* Window);
    bool Kept() const;
    // The window while it is not deleted, else nullptr.
    QWidget* Window() const { return window_.data(); }

private:
    QPointer<QWidget> window_;
    // A window that was never listed (a screen made outside the form list) is left only when it is deleted.
    bool listed_;
};

// Lets pending events run while a click on the screen whose window is Window is being answered. False when
// a click that ran meanwhile left that screen (unloaded or deleted it) for one of its own: the learner chose
// again, and the first click has no screen left to act on.
bool DoEventsKeepsScreen(QWidget* Window);

} // namespace mdlMenu
