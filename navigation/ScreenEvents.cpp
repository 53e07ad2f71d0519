#include "navigation/ScreenEvents.h"

#include <QPointer>
#include <QWidget>

#include "app/Forms.h"
#include "common/DoEvents.h"

namespace mdlMenu {

bool DoEventsKeepsScreen(QWidget* Window) {
    const QPointer<QWidget> window = Window;
    // A window that was never listed (a screen made outside the form list) is left only when it is deleted.
    const bool listed = Forms::All().contains(Window);
    DoEvents();
    return window && !(listed && !Forms::All().contains(window.data()));
}

} // namespace mdlMenu
