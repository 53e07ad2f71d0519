/*
 * Installs recording handlers for message boxes, platform message boxes and error reports, each
 * answering from its own queue, and restores the handlers it displaced on destruction.
 */
#include "support/ScopedDialogSeams.h"

#include <utility>

namespace platform {

namespace {

template <typename T>
T TakeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

// The handlers capture this; the destructor reinstalls the previous handlers before any member is
// destroyed.
ScopedDialogSeams::ScopedDialogSeams()
    : previousMessageBox_(SetMessageBoxHandler([this](const MessageBoxRequest& request) {
          messageBoxes_.push_back(request);
          return TakeOr(messageBoxAnswers_, MsgOK);
      })),
      previousPlatformMsgBox_(SetPlatformMsgBoxHandler([this](const PlatformMsgBoxRequest& request) {
          platformMsgBoxes_.push_back(request);
          return TakeOr(platformAnswers_, DefaultButtonAnswer(request.buttons));
      })),
      previousErrorReport_(SetErrorReportHandler([this](const QString& reportText) {
          errorReports_.append(reportText);
          return TakeOr(errorReportAnswers_, ErrorReportChoice::Continue);
      })) {}

ScopedDialogSeams::~ScopedDialogSeams() {
    SetMessageBoxHandler(std::move(previousMessageBox_));
    SetPlatformMsgBoxHandler(std::move(previousPlatformMsgBox_));
    SetErrorReportHandler(std::move(previousErrorReport_));
}

} // namespace platform
