/*
 * ShowShortHelp packs its arguments into a ShortHelpRequest. It passes the request to the
 * installed handler, or, when none is installed, to ShowDialog. ShowDialog builds frmShortHelp and
 * runs it modally. SetShortHelpHandler swaps the handler held in a static inside Handler().
 */
#include "help/ShortHelp.h"

#include <utility>

#include "app/OwnedDialog.h"
#include "help/frmShortHelp.h"

namespace mdlCommon {

namespace {

ShortHelpHandler& Handler() {
    // Made on first use, empty until SetShortHelpHandler fills it.
    static ShortHelpHandler handler;
    return handler;
}

platform::MsgButton ShowDialog(const ShortHelpRequest& request) {
    OwnedDialog<frmShortHelp> dialog(request.owner);

    dialog->setMessage(request.message);
    dialog->setTitle(request.title);
    // The link before the sizing, which makes room for it too.
    dialog->SetLink(request.moreHelpText, short(request.helpId));
    dialog->lclResize();
    dialog->SetButtons(request.yes, request.no, request.cancel);

    // A dialog closed without accepting answers MsgCancel; otherwise the answer is the button the
    // dialog stored in rtrn.
    return dialog.exec() ? platform::MsgButton(dialog->rtrn) : platform::MsgCancel;
}

} // namespace

platform::MsgButton ShowShortHelp(QWidget* Owner, const QString& Message, const QString& Title,
                                  platform::MsgButtons Buttons, const QString& MoreHelpText, int HelpID) {
    const ShortHelpRequest request{{Buttons, Owner, Message, Title}, MoreHelpText, HelpID};
    // An empty std::function tests false, so the real dialog is used.
    return Handler() ? Handler()(request) : ShowDialog(request);
}

// std::exchange installs the new handler and returns the old one, so the caller can restore it
// later.
ShortHelpHandler SetShortHelpHandler(ShortHelpHandler handler) { return std::exchange(Handler(), std::move(handler)); }

} // namespace mdlCommon
