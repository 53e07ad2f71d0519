/*
 * Checks the dialog seams, the functions through which the program shows message boxes and error
 * reports. With no handler installed, each request is written to standard error and gets a fixed
 * answer. ScopedDialogSeams records every request and hands out scripted answers in order; nested
 * scopes put back whatever handlers they replaced. The real QMessageBox path of PlatformMsgBox is
 * driven by a zero-interval timer that waits for the modal box and then presses a button or a key.
 * The test that sets the application's display name changes it for the tests that follow.
 */
#include "platform/DialogSeams.h"
#include "support/ScopedDialogSeams.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

// With no handlers installed, a yes/no box answers MsgOK rather than Yes, the error report answers
// Continue, and both texts reach standard error.
TEST(DialogSeams, WithoutHandlersMessagesGoToStderrAndTheProgramGoesOn) {
    testing::internal::CaptureStderr();
    const MsgButton answer =
        ShowMessageBox({{.yes = true, .no = true}, nullptr, "Could not load exercise X", "Tolvane"});
    const ErrorReportChoice choice = ShowErrorReport("Error in Form_Load");
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(answer, MsgOK);
    EXPECT_EQ(choice, ErrorReportChoice::Continue);
    EXPECT_NE(written.find("Could not load exercise X"), std::string::npos) << written;
    EXPECT_NE(written.find("Error in Form_Load"), std::string::npos) << written;
}

// The program's messages end their lines in CR LF; on the standard error stream they end in LF, as a terminal ends
// them, so that a command copied from there carries no CR.
TEST(DialogSeams, LinesOnTheStandardErrorStreamEndInLineFeedsAlone) {
    const QString told =
        "The folder is not there. In a terminal, run:\r\n\r\nmkdir -p '/home/a b'\r\n\r\nThen try again.";
    const std::string lines =
        "The folder is not there. In a terminal, run:\n\nmkdir -p '/home/a b'\n\nThen try again.\n";
    testing::internal::CaptureStderr();
    TellOnStandardError(told);
    // Even with an empty title and no buttons, the box writes the same text as the other two
    // routes.
    ShowMessageBox({{}, nullptr, told, {}});
    ShowErrorReport(told);
    // Each of the three routes writes the text with its CR LF turned into LF and a final LF added.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), lines + lines + lines);
}

// Each kind of request has its own queue of answers, used in order. Once a queue is empty, a
// message box answers MsgOK and an error report answers Continue.
TEST(DialogSeams, ScopedSeamsRecordEveryRequestAndGiveScriptedAnswersInOrder) {
    QWidget owner;
    ScopedDialogSeams seams;
    seams.AnswerMessageBox(MsgNo);
    seams.AnswerMessageBox(MsgYes);
    seams.AnswerPlatformMsgBox(vbCancel);
    seams.AnswerErrorReport(ErrorReportChoice::Exit);

    EXPECT_EQ(ShowMessageBox({{.yes = true, .no = true}, &owner, "Delete user?", ""}), MsgNo);
    EXPECT_EQ(ShowMessageBox({{.yes = true, .no = true, .cancel = true}, nullptr, "Sure?", "Users"}), MsgYes);
    EXPECT_EQ(ShowMessageBox({{}, nullptr, "Done", ""}), MsgOK) << "answers ran out";

    EXPECT_EQ(PlatformMsgBox("Retry?", vbOKCancel | vbExclamation, "  Error"), vbCancel);
    EXPECT_EQ(ErrorReportChoice::Exit, ShowErrorReport("first"));
    EXPECT_EQ(ErrorReportChoice::Continue, ShowErrorReport("second"));

    // Requests are recorded whether or not an answer was scripted for them, so all three boxes
    // appear here.
    ASSERT_EQ(seams.MessageBoxes().size(), 3u);
    const MessageBoxRequest& asked = seams.MessageBoxes()[0];
    EXPECT_EQ(asked.owner, &owner);
    EXPECT_EQ(asked.message, "Delete user?");
    EXPECT_TRUE(asked.yes);
    EXPECT_TRUE(asked.no);
    EXPECT_FALSE(asked.cancel);
    EXPECT_EQ(seams.MessageBoxes()[1].title, "Users");
    EXPECT_TRUE(seams.MessageBoxes()[1].cancel);

    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].prompt, "Retry?");
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].buttons, vbOKCancel | vbExclamation);
    // The title is recorded as given, leading spaces included.
    EXPECT_EQ(seams.PlatformMsgBoxes()[0].title, "  Error");
    EXPECT_EQ(seams.ErrorReports(), QStringList({"first", "second"}));
}

// With no answer scripted, the box answers with its default button: the first button of the set
// unless vbDefaultButton2 or vbDefaultButton3 picks another. The icon flags change nothing.
// vbOKOnly with vbDefaultButton2 still answers vbOK, because OK is its only button.
TEST(DialogSeams, UnscriptedPlatformBoxAnswersWithTheDefaultButtonOfItsSet) {
    ScopedDialogSeams seams;
    const struct {
        int buttons;
        int answer;
    } cases[] = {{vbOKOnly | vbInformation, vbOK},   {vbOKCancel, vbOK},
                 {vbAbortRetryIgnore, vbAbort},      {vbYesNoCancel | vbQuestion, vbYes},
                 {vbYesNo | vbCritical, vbYes},      {vbRetryCancel, vbRetry},
                 {vbYesNo | vbDefaultButton2, vbNo}, {vbYesNoCancel | vbDefaultButton3, vbCancel},
                 {vbOKOnly | vbDefaultButton2, vbOK}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformMsgBox("?", c.buttons), c.answer) << c.buttons;
    }
}

// Each Set… call returns the handler it replaced. The three handlers installed here record their
// texts, and the originals are put back at the end so that later tests see the handlers they
// expect.
TEST(DialogSeams, ScopeRestoresTheHandlersItReplaced) {
    QStringList installed;
    const MessageBoxHandler beforeMessageBox = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        installed << request.message;
        return MsgNo;
    });
    const PlatformMsgBoxHandler beforePlatform = SetPlatformMsgBoxHandler([&](const PlatformMsgBoxRequest& request) {
        installed << request.prompt;
        return vbIgnore;
    });
    const ErrorReportHandler beforeReport = SetErrorReportHandler([&](const QString& report) {
        installed << report;
        return ErrorReportChoice::Exit;
    });
    {
        ScopedDialogSeams outer;
        {
            // The inner scope keeps its requests to itself. The outer scope records only "outer"
            // and the installed handlers record neither.
            ScopedDialogSeams inner;
            ShowMessageBox({{}, nullptr, "inner", ""});
            EXPECT_EQ(inner.MessageBoxes().size(), 1u);
        }
        ShowMessageBox({{}, nullptr, "outer", ""});
        ASSERT_EQ(outer.MessageBoxes().size(), 1u);
        EXPECT_EQ(outer.MessageBoxes()[0].message, "outer");
    }
    EXPECT_EQ(ShowMessageBox({{.yes = true, .no = true}, nullptr, "box", ""}), MsgNo);
    EXPECT_EQ(PlatformMsgBox("platform", vbAbortRetryIgnore), vbIgnore);
    EXPECT_EQ(ShowErrorReport("report"), ErrorReportChoice::Exit);
    // Only the three calls made after both scopes reach the installed handlers.
    EXPECT_EQ(installed, QStringList({"box", "platform", "report"}));

    SetMessageBoxHandler(beforeMessageBox);
    SetPlatformMsgBoxHandler(beforePlatform);
    SetErrorReportHandler(beforeReport);
}

namespace {

// The state of the real box as it was shown, captured before the box is answered.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the real box and presses `press` in it as soon as it is up.
int AnswerRealBox(const QString& prompt, int buttons, const QString& title, QMessageBox::StandardButton press,
                  ShownBox& shown) {
    // PlatformMsgBox blocks in the box's own event loop, so the timer must be started first. It
    // fires from inside that loop until a QMessageBox becomes the active modal widget.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        poll.stop();
        // defaultButton() returns the push button, which standardButton() maps back to its
        // StandardButton value.
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                 box->standardButton(box->defaultButton())};
        // If the box has no such button it is rejected instead.
        box->button(press) ? box->button(press)->click() : box->reject();
    });
    poll.start();
    return PlatformMsgBox(prompt, buttons, title);
}

} // namespace

// Each row gives the flags, the icon, buttons and default button they should show, the button to
// press and the answer expected. In the vbDefaultButton2 row No is the default, yet pressing Yes
// answers vbYes: only the button pressed decides the answer.
TEST(DialogSeams, RealPlatformBoxShowsTheAskedButtonsAndIconAndMapsTheAnswer) {
    const struct {
        int buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton byDefault;
        QMessageBox::StandardButton press;
        int answer;
    } cases[] = {
        {vbOKOnly | vbExclamation, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, vbOK},
        {vbOKCancel | vbInformation, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
         QMessageBox::Cancel, vbCancel},
        {vbYesNo | vbQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         QMessageBox::No, vbNo},
        {vbYesNoCancel | vbCritical, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes, QMessageBox::Yes, vbYes},
        {vbAbortRetryIgnore, QMessageBox::NoIcon, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         QMessageBox::Abort, QMessageBox::Ignore, vbIgnore},
        {vbRetryCancel, QMessageBox::NoIcon, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
         QMessageBox::Retry, vbRetry},
        {vbYesNo | vbExclamation | vbDefaultButton2, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, QMessageBox::Yes, vbYes},
        {vbYesNoCancel | vbDefaultButton3, QMessageBox::NoIcon,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::No, vbNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        ShownBox shown;
        EXPECT_EQ(AnswerRealBox("Sorry, no help", c.buttons, "Help", c.press, shown), c.answer);
        EXPECT_EQ(shown.title, "Help");
        EXPECT_EQ(shown.text, "Sorry, no help");
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, c.shown);
        EXPECT_EQ(shown.defaultButton, c.byDefault);
    }
}

TEST(DialogSeams, RealPlatformBoxWithoutTitleUsesTheApplicationsName) {
    // An empty title must fall back to the application's display name, which is set here and
    // remains set for the tests that follow.
    QGuiApplication::setApplicationDisplayName("Tolvane");
    ShownBox shown;
    AnswerRealBox("text", vbOKOnly, "", QMessageBox::Ok, shown);
    EXPECT_EQ(shown.title, "Tolvane");
}

// Enter presses the default button, Escape the one that answers no.
TEST(DialogSeams, RealPlatformBoxTakesEnterAndEscape) {
    // Return presses the default button in every row, including Cancel when vbDefaultButton2 picks
    // it. Escape answers vbNo for a yes/no box whichever button is the default.
    const struct {
        int buttons;
        Qt::Key key;
        int answer;
    } cases[] = {
        {vbYesNo, Qt::Key_Return, vbYes},
        {vbYesNo, Qt::Key_Escape, vbNo},
        {vbYesNo | vbDefaultButton2, Qt::Key_Return, vbNo},
        {vbYesNo | vbDefaultButton2, Qt::Key_Escape, vbNo},
        {vbOKCancel | vbDefaultButton2, Qt::Key_Return, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll.stop();
                // The key goes straight to the box, as if the user had typed it.
                QTest::keyClick(box, c.key);
            }
        });
        poll.start();
        EXPECT_EQ(PlatformMsgBox("Start anyway?", c.buttons, "Tolvane"), c.answer);
    }
}
