/*
 * Routes the program's three modal questions through replaceable handlers, each kept in a
 * function-local static and read again on every call. With no handler, the program's message box
 * and the error report write to standard error and answer OK or Continue, while the platform box
 * builds a QMessageBox. That box reads three bit fields of `buttons`: the low four bits choose the
 * button set, bits 4 to 6 the icon, and bits 8 and 9 the default button. DefaultButtonAnswer works
 * the default out from the same tables without showing anything.
 */
#include "platform/DialogSeams.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace platform {

namespace {

// A function-local static is built on first use, so the handler exists whichever file's code asks
// first; it stays empty until a Set call fills it.
MessageBoxHandler& MessageBoxSeam() {
    static MessageBoxHandler handler;
    return handler;
}

PlatformMsgBoxHandler& PlatformMsgBoxSeam() {
    static PlatformMsgBoxHandler handler;
    return handler;
}

ErrorReportHandler& ErrorReportSeam() {
    static ErrorReportHandler handler;
    return handler;
}

// An empty title leaves the text alone, so the "title: " prefix appears only when a title was
// given.
void WriteToStderr(const QString& title, const QString& text) {
    TellOnStandardError(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
}

// Pairs a Qt button with the answer number the caller gets back when that button closes the box.
struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of each set, in the order they are shown.
QList<Choice> ButtonSet(int buttons) {
    // Only the low four bits choose the set, so icon and default-button bits added into `buttons`
    // do not disturb it; a set value of 6 to 15 shows a lone OK.
    switch (buttons & 0x0F) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// The default button of the set; a default past the set's last button is its first.
const Choice& DefaultChoice(const QList<Choice>& choices, int buttons) {
    // Bits 8 and 9 give the index: 256 gives 1 and 512 gives 2. With vbYesNo + 512, index 2 is
    // past the two buttons, so Yes becomes the default; ButtonSet never returns an empty list, so
    // front() always exists.
    const qsizetype named = (buttons & 0x300) >> 8;
    return named < choices.size() ? choices[named] : choices.front();
}

QMessageBox::Icon IconOf(int buttons) {
    // Bits 4 to 6 are compared as a whole, so vbExclamation (48) maps to Warning rather than to
    // some mix of Critical (16) and Question (32).
    switch (buttons & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowQMessageBox(const PlatformMsgBoxRequest& request) {
    const QString title = request.title.isEmpty() ? QGuiApplication::applicationDisplayName() : request.title;
    // Reports break their lines with CR LF or a lone CR, which a label would not break at.
    QString prompt = request.prompt;
    prompt.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The box is built with no buttons, so that only the set's buttons appear, in ButtonSet's
    // order. Its parent is whichever window is active, which may be none.
    QMessageBox box(IconOf(request.buttons), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<Choice> choices = ButtonSet(request.buttons);
    for (const Choice& choice : choices) {
        box.addButton(choice.button);
    }
    box.setDefaultButton(DefaultChoice(choices, request.buttons).button);
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const Choice& choice : choices) {
        if (choice.button == clicked) {
            return choice.answer;
        }
    }
    // A clicked button that matches none of the set, as when no button was clicked, answers
    // vbCancel, even for a set without Cancel.
    return vbCancel;
}

} // namespace

// Both break forms become LF before writing. The text goes out in the local 8-bit encoding, and
// the flush pushes it out before whatever follows.
void TellOnStandardError(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", lines.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The handler is looked up on every call, so one installed later takes effect from the next box.
MsgButton ShowMessageBox(const MessageBoxRequest& request) {
    if (MessageBoxSeam()) {
        return MessageBoxSeam()(request);
    }
    WriteToStderr(request.title, request.message);
    return MsgOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // std::exchange stores the new handler and returns the old one, so a test can restore it
    // afterwards; an empty function brings back the stderr fallback.
    return std::exchange(MessageBoxSeam(), std::move(handler));
}

int PlatformMsgBox(const QString& prompt, int buttons, const QString& title) {
    const PlatformMsgBoxRequest request{prompt, buttons, title};
    return PlatformMsgBoxSeam() ? PlatformMsgBoxSeam()(request) : ShowQMessageBox(request);
}

PlatformMsgBoxHandler SetPlatformMsgBoxHandler(PlatformMsgBoxHandler handler) {
    return std::exchange(PlatformMsgBoxSeam(), std::move(handler));
}

// Example: vbYesNoCancel + vbDefaultButton2 (3 + 256) picks index 1 of Yes, No, Cancel, so the
// answer is vbNo.
int DefaultButtonAnswer(int buttons) { return DefaultChoice(ButtonSet(buttons), buttons).answer; }

ErrorReportChoice ShowErrorReport(const QString& reportText) {
    if (ErrorReportSeam()) {
        return ErrorReportSeam()(reportText);
    }
    // The report carries no title, so it is written on its own, without a prefix.
    WriteToStderr({}, reportText);
    return ErrorReportChoice::Continue;
}

ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler) {
    return std::exchange(ErrorReportSeam(), std::move(handler));
}

} // namespace platform
