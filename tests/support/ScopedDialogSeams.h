#pragma once

#include <QStringList>

#include <deque>
#include <vector>

#include "platform/DialogSeams.h"

namespace platform {

// Replaces all three handlers for its lifetime: records every request and answers from the queues given
// to Answer...(), in order. When a queue runs dry the answer is MsgOK, the default button of the platform
// box's set, or Continue. The handlers in place before are restored on destruction.
class ScopedDialogSeams {
public:
    ScopedDialogSeams();
    ~ScopedDialogSeams();
    ScopedDialogSeams(const ScopedDialogSeams&) = delete;
    ScopedDialogSeams& operator=(const ScopedDialogSeams&) = delete;

    void AnswerMessageBox(MsgButton answer) { messageBoxAnswers_.push_back(answer); }
    void AnswerPlatformMsgBox(int answer) { platformAnswers_.push_back(answer); }
    void AnswerErrorReport(ErrorReportChoice answer) { errorReportAnswers_.push_back(answer); }

    const std::vector<MessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }
    const std::vector<PlatformMsgBoxRequest>& PlatformMsgBoxes() const { return platformMsgBoxes_; }
    const QStringList& ErrorReports() const { return errorReports_; }

private:
    std::vector<MessageBoxRequest> messageBoxes_;
    std::vector<PlatformMsgBoxRequest> platformMsgBoxes_;
    QStringList errorReports_;
    std::deque<MsgButton> messageBoxAnswers_;
    std::deque<int> platformAnswers_;
    std::deque<ErrorReportChoice> errorReportAnswers_;
    MessageBoxHandler previousMessageBox_;
    PlatformMsgBoxHandler previousPlatformMsgBox_;
    ErrorReportHandler previousErrorReport_;
};

} // namespace platform
