#pragma once

#include <QString>

#include <functional>

#include "platform/DialogSeams.h"

class QWidget;

namespace mdlCommon {

// Shows Message in the short-help dialog modally over Owner and returns the button pressed: a lone "OK"
// (MsgOK) when no button flag is set, else the "Yes", "Cancel" and "No" buttons whose flags are set. An
// empty Title shows "Tolvane - Help". When MoreHelpText is not "" and HelpID is not 0 the dialog shows the
// link "Additional Help: " & MoreHelpText to help document HelpID. Flag4 is not read.
platform::MsgButton ShowShortHelp(QWidget* Owner, const QString& Message, const QString& Title, bool ShowYes,
                                  bool ShowNo, bool ShowCancel, bool Flag4, const QString& MoreHelpText, int HelpID);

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
