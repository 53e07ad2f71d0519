/*
 * Passes the owner, message, title and buttons on to whatever box is installed behind
 * platform::ShowMessageBox.
 */
#include "common/ShowMessage.h"

namespace mdlCommon {

platform::MsgButton ShowMessage(QWidget* Owner, const QString& Message, const QString& Title,
                                platform::MsgButtons Buttons) {
    return platform::ShowMessageBox({Buttons, Owner, Message, Title});
}

} // namespace mdlCommon
