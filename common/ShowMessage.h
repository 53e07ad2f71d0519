#pragma once

#include "platform/DialogSeams.h"

#include <QString>

class QWidget;

// mdlCommon keeps the name its callers know; this part is in common/ for the control library and the common
// modules, the rest is in app/mdlCommon.h and help/ShortHelp.h.
namespace mdlCommon {

// Shows Message in the message box, modal over Owner (none: over no window), and returns the button
// pressed: Yes 0, Cancel 1 (captioned "OK" when no button is named and it is the only one), No 2. An empty
// Title shows the box's default title. Returns once the user has closed the box.
//
// The box is whatever is installed behind platform::ShowMessageBox, so the control library shows the
// program's own box and tests can answer in its place.
platform::MsgButton ShowMessage(QWidget* Owner, const QString& Message, const QString& Title = {},
                                platform::MsgButtons Buttons = {});

} // namespace mdlCommon
