#include "common/ShowMessage.h"

namespace mdlCommon {

platform::MsgButton ShowMessage(QWidget* Owner, const QString& Message, const QString& Title, bool ShowYes,
                                bool ShowNo, bool ShowCancel) {
    platform::MessageBoxRequest request;
    request.owner = Owner;
    request.message = Message;
    request.title = Title;
    request.yes = ShowYes;
    request.no = ShowNo;
    request.cancel = ShowCancel;
    return platform::ShowMessageBox(request);
}

} // namespace mdlCommon
