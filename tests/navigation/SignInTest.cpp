// The password prompt of the sign-in and of the user switch: keys, wrong tries and passwords kept in the
// older form.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "app/frmChangePassword.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "controls/UcButton.h"
#include "controls/UcTextField.h"
#include "navigation/PasswordTries.h"
#include "navigation/frmPassword.h"
#include "support/FakeClock.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

using mdlGlobalConst::gCurrentUser;

namespace {

// Only the Menu table is created here; the Users rows come from the fixture constructor below.
const char* kSignInContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
const QString kAbcHash = "-26824"; // the older stored form of "abc", which "mbf" shares
// This message is expected whenever an account still keeps its password in the older form.
const QString kOlderForm = "Your password is kept in an older, less safe form. Please choose a new password.";

// The click point (40, 12) lies inside the control, so the click lands on the button itself.
void SignInClick(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(40, 12)); }

// Runs `act` on the dialog shown modally next; a dialog it leaves open is closed.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
    // A zero-delay timer runs once the modal dialog's own event loop is running, because the call
    // that shows it does not return until the dialog closes.
    QTimer::singleShot(0, [act = std::move(act)] {
        // QPointer becomes null if act deletes the dialog, which the check before reject relies
        // on.
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is shown modally";
            return;
        }
        act(*dialog);
        // Rejecting a dialog that act left open lets the blocking call return, so the test goes on
        // instead of hanging.
        if (dialog != nullptr && dialog->isVisible()) dialog->reject();
    });
}

class SignIn : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kSignInContent};
    platform::ScopedDialogSeams seams;
    testsupport::FakeClock clock;
    // The fake clock is declared before the member that installs it, so it exists for the whole
    // time it is in use.
    testsupport::ScopedClock useClock{clock};
    PasswordTries::Scoped tries;

    // Ann's password is stored in the current form and Old's in the older form; their language
    // preferences differ, so a test can tell which user's settings were read.
    SignIn() {
        fx.Db().Execute("INSERT INTO Users (Username, Password, DicoPref) VALUES ('Ann', ?, 'FRENCH'), "
                        "('Old', ?, 'GREEK')",
                        {mdlUser::StoredPasswordForm("abc"), kAbcHash});
    }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    QString Stored(const QString& user) {
        return fx.Db()
            .OpenRecordset("SELECT Password FROM Users WHERE Username = ?", {user})
            .Fields("Password")
            .ToString();
    }
};

// No delay is added before three wrong tries. After that it starts at 1000 ms and doubles with
// each further wrong try: 3 gives 1000 ms, 5 gives 4000 ms and 8 gives 32000 ms. From 9, where
// doubling would give 64000 ms, it stays at 60000 ms, even for INT_MAX.
TEST(PasswordTriesDelay, GrowsAfterThreeWrongTriesUpToAMinute) {
    const struct {
        int wrong;
        qint64 delayMs;
    } cases[] = {{0, 0},     {2, 0},     {3, 1000},   {4, 2000},       {5, 4000},
                 {8, 32000}, {9, 60000}, {10, 60000}, {INT_MAX, 60000}};
    for (const auto& c : cases) EXPECT_EQ(PasswordTries::DelayAfter(c.wrong), c.delayMs) << c.wrong;
}

// A trace of the steps below. Three wrong tries set a 1 s wait, and the right password is refused
// during that wait. A refused try during the wait is not counted as wrong, so "w" becomes the
// fourth wrong try, which sets 2 s.
TEST_F(SignIn, WrongTriesSlowTheNextTryDownAndARightOneEndsTheWait) {
    frmPassword prompt;
    prompt.setCurrUser("Ann");
    prompt.show();
    const QString wrong = "Incorrect user password";
    const struct {
        qint64 afterMs; // time since the step before
        const char* typed;
        QString answer; // the message shown; "" when the prompt takes the password
    } steps[] = {
        {0, "x", wrong},
        {0, "y", wrong},
        {0, "z", wrong},
        {0, "abc", "Too many wrong passwords. Please wait 1 second before you try again."},
        {999, "abc", "Too many wrong passwords. Please wait 1 second before you try again."},
        {1, "w", wrong},
        {0, "abc", "Too many wrong passwords. Please wait 2 seconds before you try again."},
        {1500, "abc", "Too many wrong passwords. Please wait 1 second before you try again."},
        {500, "abc", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        clock.AdvanceMs(step.afterMs);
        const std::size_t before = seams.MessageBoxes().size();
        prompt.txtPassword()->setText(step.typed);
        SignInClick(prompt.cmdOK());
        if (step.answer.isEmpty()) {
            EXPECT_EQ(seams.MessageBoxes().size(), before) << step.typed;
            EXPECT_FALSE(prompt.isVisible());
            EXPECT_EQ(prompt.result(), QDialog::Accepted);
        } else {
            ASSERT_EQ(seams.MessageBoxes().size(), before + 1) << step.typed;
            EXPECT_EQ(seams.MessageBoxes().back().message, step.answer) << step.typed << " after " << step.afterMs;
            // The message box is owned by the prompt, so it appears over the dialog.
            EXPECT_EQ(seams.MessageBoxes().back().owner, &prompt);
            EXPECT_TRUE(prompt.isVisible());
            // The password field is emptied after every refused try, whether it was wrong or too
            // early.
            EXPECT_EQ(prompt.txtPassword()->Text(), "") << "the typed password is cleared";
            EXPECT_EQ(gCurrentUser, "DefaultUser");
        }
    }
    // Taking the password sets the current user, loads that user's dictionary language and ends
    // any wait.
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "FRENCH") << "the user's language is read for the run";
    EXPECT_EQ(PasswordTries::WaitMs(), 0);
}

// Each wrong try is made on a new prompt and for different accounts, and the clock never moves.
// The count still reaches three, so the right password is then held back by the 1-second wait.
TEST_F(SignIn, WrongTriesCountAcrossPromptsAndAccounts) {
    for (const char* user : {"Ann", "Old", "Ann"}) {
        frmPassword prompt;
        prompt.setCurrUser(user);
        prompt.show();
        prompt.txtPassword()->setText("nope");
        SignInClick(prompt.cmdOK());
    }
    frmPassword again;
    again.setCurrUser("Ann");
    again.show();
    again.txtPassword()->setText("abc");
    SignInClick(again.cmdOK());
    EXPECT_TRUE(again.isVisible()) << "closing and opening the prompt does not start the count again";
    EXPECT_EQ(Messages().back(), "Too many wrong passwords. Please wait 1 second before you try again.");
}

TEST_F(SignIn, EscapeCancelsThePromptAndEnterDoesWhatTheFocusedControlSays) {
    const struct {
        const char* focus;
        Qt::Key key;
        bool signedIn;
    } cases[] = {
        {"OK", Qt::Key_Escape, false}, {"Cancel", Qt::Key_Escape, false}, {"password", Qt::Key_Escape, false},
        {"OK", Qt::Key_Return, true},  {"Cancel", Qt::Key_Return, false}, {"password", Qt::Key_Return, true},
    };
    for (const auto& c : cases) {
        // The current user is reset for every case, so a sign-in from an earlier case cannot make
        // this one pass.
        gCurrentUser = "DefaultUser";
        frmPassword prompt;
        prompt.setCurrUser("Ann");
        prompt.show();
        prompt.txtPassword()->setText("abc");
        QWidget* control = QLatin1String(c.focus) == "OK"       ? static_cast<QWidget*>(prompt.cmdOK())
                           : QLatin1String(c.focus) == "Cancel" ? static_cast<QWidget*>(prompt.cmdCancel())
                                                                : static_cast<QWidget*>(prompt.txtPassword());
        control->setFocus();
        // The key goes to the widget that actually holds focus after setFocus.
        QTest::keyClick(prompt.focusWidget(), c.key);
        const auto label = testing::Message() << (c.key == Qt::Key_Escape ? "Escape" : "Enter") << " on " << c.focus;
        EXPECT_FALSE(prompt.isVisible()) << label;
        // Escape cancels whatever has focus. Enter signs in from OK or the password field, but
        // cancels from Cancel.
        EXPECT_EQ(prompt.result() == QDialog::Accepted, c.signedIn) << label;
        EXPECT_EQ(gCurrentUser, c.signedIn ? "Ann" : "DefaultUser") << label;
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(SignIn, APasswordOfTheOlderFormOpensTheAccountAndAsksForANewOne) {
    // "mbf" matches the older form of "abc" as well as "abc" does; the row is never rewritten with it.
    for (const char* typed : {"mbf", "abc"}) {
        // The change-password dialog opens only after OK is clicked, so its handler is queued from
        // inside the prompt's handler.
        WhenShown<frmPassword>([typed](frmPassword& prompt) {
            EXPECT_EQ(prompt.CurrUser(), "Old");
            prompt.txtPassword()->setText(typed);
            SignInClick(prompt.cmdOK());
            WhenShown<frmChangePassword>([](frmChangePassword& change) { SignInClick(change.cmdCancel()); });
        });
        QWidget owner;
        EXPECT_TRUE(frmPassword::Ask(&owner, "Old")) << typed;
        EXPECT_EQ(gCurrentUser, "Old");
        // The sign-in succeeds with either typed text, yet the stored row keeps the older form
        // because the new-password dialog was cancelled.
        EXPECT_EQ(Stored("Old"), kAbcHash) << typed;
        ASSERT_FALSE(seams.MessageBoxes().empty());
        EXPECT_EQ(seams.MessageBoxes().back().message, kOlderForm);
        // The older-form notice is owned by the window passed to Ask, not by the prompt, which is
        // closed by then.
        EXPECT_EQ(seams.MessageBoxes().back().owner, &owner);
        // This resets the user so the second pass starts signed out.
        gCurrentUser = "DefaultUser";
    }
}

TEST_F(SignIn, TheNewPasswordChosenAfterAnOlderFormSignInIsStoredAsArgon2id) {
    WhenShown<frmPassword>([](frmPassword& prompt) {
        prompt.txtPassword()->setText("abc");
        SignInClick(prompt.cmdOK());
        WhenShown<frmChangePassword>([](frmChangePassword& change) {
            const char* texts[] = {"abc", "n3w pass", "n3w pass"};
            // Field 0 takes the current password, and fields 1 and 2 take the new one twice.
            for (int i = 0; i < 3; ++i) change.txtUserProperties(i)->setText(texts[i]);
            SignInClick(change.cmdSave());
        });
    });
    EXPECT_TRUE(frmPassword::Ask(nullptr, "Old"));
    EXPECT_EQ(Messages(), (QStringList{kOlderForm, "Password changed for user Old"}));
    // After saving, the stored form is argon2id, so the new password opens the account and "mbf",
    // which matched the older form, no longer does.
    EXPECT_TRUE(Stored("Old").startsWith("$argon2id$"));
    EXPECT_EQ(mdlUser::SignInPassword("Old", "n3w pass"), mdlUser::SignIn::Opened);
    EXPECT_EQ(mdlUser::SignInPassword("Old", "mbf"), mdlUser::SignIn::Refused);
}

TEST_F(SignIn, AnArgon2idPasswordAsksForNothingMore) {
    WhenShown<frmPassword>([](frmPassword& prompt) {
        prompt.txtPassword()->setText("abc");
        SignInClick(prompt.cmdOK());
    });
    EXPECT_TRUE(frmPassword::Ask(nullptr, "Ann"));
    EXPECT_TRUE(seams.MessageBoxes().empty());
    // An account already stored in the current form gets no notice, and no dialog is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SignIn, ACancelledPromptChangesNothing) {
    WhenShown<frmPassword>([](frmPassword& prompt) { SignInClick(prompt.cmdCancel()); });
    EXPECT_FALSE(frmPassword::Ask(nullptr, "Old"));
    EXPECT_EQ(gCurrentUser, "DefaultUser");
    // Cancelling leaves the user signed out and leaves the older-form password as it was stored.
    EXPECT_EQ(Stored("Old"), kAbcHash);
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

} // namespace
