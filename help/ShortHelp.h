#pragma once

#include <QString>

#include <functional>

#include "platform/DialogSeams.h"

class QWidget;

// mdlCommon keeps the name its callers know; the rest of it is in app/mdlCommon.h and common/ (IsBetween,
// ShowMessage, TrimBlanks).
namespace mdlCommon {

// Shows Message in the short-help dialog modally over Owner and returns the button pressed: a lone "OK"
// (MsgOK) when Buttons names none, else the "Yes", "Cancel" and "No" buttons it names. An empty Title shows
// "Tolvane - Help". When MoreHelpText is not "" and HelpID is not 0 the dialog shows the link
// "Additional Help: " & MoreHelpText to help document HelpID.
platform::MsgButton ShowShortHelp(QWidget* Owner, const QString& Message, const QString& Title,
                                  platform::MsgButtons Buttons = {}, const QString& MoreHelpText = {}, int HelpID = 0);

// What ShowShortHelp was asked to show, for a replacement of the dialog.
struct ShortHelpRequest : platform::MessageBoxRequest {
    QString moreHelpText;
    int helpId = 0;
};

// Replaces the dialog behind ShowShortHelp (tests answer without a window); an empty handler restores the
// real dialog. Returns the handler it replaces.
using ShortHelpHandler = std::function<platform::MsgButton(const ShortHelpRequest&)>;
ShortHelpHandler SetShortHelpHandler(ShortHelpHandler handler);

} // namespace mdlCommon
