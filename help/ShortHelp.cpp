#include "help/ShortHelp.h"

#include <QPointer>
#include <QScopeGuard>

#include <utility>

#include "help/frmShortHelp.h"

namespace mdlCommon {

namespace {

ShortHelpHandler& Handler() {
    static ShortHelpHandler handler;
    return handler;
}

platform::MsgButton ShowDialog(const ShortHelpRequest& request) {
    // The owner deletes the dialog along with itself, for instance when a timer unloads the screen meanwhile.
    const QPointer<frmShortHelp> dialog = new frmShortHelp(request.owner);
    const auto unload = qScopeGuard([&dialog] { delete dialog.data(); });

    dialog->setMessage(request.message);
    dialog->setTitle(request.title);
    dialog->lclResize();
    dialog->SetButtons(request.yes, request.no, request.cancel);
    dialog->SetLink(request.moreHelpText, short(request.helpId));

    dialog->exec();
    return dialog ? platform::MsgButton(dialog->rtrn) : platform::MsgCancel;
}

} // namespace

platform::MsgButton ShowShortHelp(QWidget* Owner, const QString& Message, const QString& Title, bool ShowYes,
                                  bool ShowNo, bool ShowCancel, bool /*Flag4*/, const QString& MoreHelpText,
                                  int HelpID) {
    const ShortHelpRequest request{Owner, Message, Title, ShowYes, ShowNo, ShowCancel, MoreHelpText, HelpID};
    return Handler() ? Handler()(request) : ShowDialog(request);
}

ShortHelpHandler SetShortHelpHandler(ShortHelpHandler handler) { return std::exchange(Handler(), std::move(handler)); }

} // namespace mdlCommon
