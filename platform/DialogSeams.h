#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// The three modal windows the program asks the user through. Each is reached through a replaceable
// handler, so that the real window can be installed at start and tests can answer without a window.
// Every Set...Handler returns the handler it replaces.

// --- The program's own message box -------------------------------------------------------------------

// The button that closed the box; a box with none of the three flags shows a single "OK" in the Cancel slot.
enum MsgButton : int { MsgYes = 0, MsgCancel = 1, MsgOK = MsgCancel, MsgNo = 2 };

// The buttons a box shows besides the lone "OK", named where the box is asked for: {.yes = true, .no = true}.
// focusNo puts the focus on "No" instead of "Yes", for a question whose Yes deletes or ends something, so that
// a stray Enter does not.
struct MsgButtons {
    bool yes = false;
    bool no = false;
    bool cancel = false;
    bool focusNo = false;
};

struct MessageBoxRequest : MsgButtons {
    QWidget* owner = nullptr;
    QString message;
    QString title;
};

using MessageBoxHandler = std::function<MsgButton(const MessageBoxRequest&)>;

// Writes text to the standard error stream, its lines ended as a terminal ends them (LF): the program's messages end
// theirs in CR LF, which a command copied from the terminal would carry. Every road that tells the learner anything
// there goes through here.
void TellOnStandardError(const QString& text);

// With no handler installed the message goes to stderr (TellOnStandardError) and the answer is MsgOK.
MsgButton ShowMessageBox(const MessageBoxRequest& request);
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// --- The platform's standard message box ---------------------------------------------------------------

// Button sets, icons and the default button (the one Enter presses; the first when none is named), added
// together in `buttons`.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

struct PlatformMsgBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;
};

using PlatformMsgBoxHandler = std::function<int(const PlatformMsgBoxRequest&)>;

// With no handler installed a QMessageBox is shown modally over the active window; an empty title
// becomes the application's display name.
int PlatformMsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
PlatformMsgBoxHandler SetPlatformMsgBoxHandler(PlatformMsgBoxHandler handler);

// The answer of the default button of `buttons` (the one Enter presses).
int DefaultButtonAnswer(int buttons);

// --- The error-report window ---------------------------------------------------------------------------

enum class ErrorReportChoice { Exit, Continue };

using ErrorReportHandler = std::function<ErrorReportChoice(const QString& reportText)>;

// With no handler installed the report goes to stderr and the answer is Continue.
ErrorReportChoice ShowErrorReport(const QString& reportText);
ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler);

} // namespace platform
