/*
 * Tests the user-account leaves of the menu (switching user, deleting, changing password,
 * modifying settings) and the "exit" and "newUser" commands. CommandScreen is a bare widget
 * implementing ExerciseScreen, so that mdlMenu::MenuClick can be driven without a real screen.
 * AccountLeaves fills the users table with five accounts, with Ann both signed in and stored as
 * the current user; each test then clicks one leaf through Leaf. Modal dialogs are caught by
 * WhenShown and CloseNextModal, which poll from timers for a visible QDialog and close it. Message
 * boxes go through dialog seams that record them and answer as told.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/Forms.h"
#include "app/frmModifyUser.h"
#include "app/frmMsg.h"
#include "app/frmNewUser.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcButton.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcStdHeader.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/frmPassword.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/DataFault.h"
#include "platform/DialogSeams.h"
#include "platform/Settings.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

#include "ScopedNavigation.h"

using mdlGlobalConst::gCurrentUser;

namespace {

class CommandScreen : public QWidget, public ExerciseScreen {
public:
    explicit CommandScreen(const QString& name) {
        setObjectName(name);
        bar_ = new TolvaneMenu(this);
        // Three menu layers, reached by mnTV with an index from 0 to 2; clearMenu hides all three.
        for (int i = 0; i < 3; ++i) layers_[i] = new UcMenuTolvane(this);
        background_ = new QLabel(this);
        timer_ = new QTimer(this);
    }
    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return bar_; }
    UcMenuTolvane* mnTV(int Index) override { return layers_[Index]; }
    QLabel* lblSpecialBG() override { return background_; }
    QTimer* tmrClear() override { return timer_; }
    void clearMenu() override {
        for (UcMenuTolvane* layer : layers_) layer->hide();
    }

private:
    TolvaneMenu* bar_;
    UcMenuTolvane* layers_[3];
    QLabel* background_;
    QTimer* timer_;
};

// What the next modal dialog shows: its class, its owner and (for the password prompt) its header; the
// dialog is then closed without saving. The watch ends with the record, so a dialog that never came
// leaves nothing behind for the tests that follow.
struct ModalSeen {
    // Filled by CloseNextModal's callback. header and currUser stay empty unless the dialog is a
    // frmPassword.
    QString className;
    QWidget* owner = nullptr;
    QString header;
    QString currUser;
    // The context object of the polling timers; destroying the record drops any poll still
    // pending.
    QObject watch;
};
// Returns the first visible QDialog among the top-level widgets, or null when none is visible.
QDialog* ShownDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}
// Runs `act` on the next dialog shown, once it is up (a click lets pending events run before its action);
// a dialog that `act` leaves open is closed. The watch ends with `context`, so a dialog that never came
// leaves nothing behind for the tests that follow.
void WhenShown(QObject* context, std::function<void(QDialog&)> act, int attempts = 100) {
    // Polls once per event-loop turn, up to 100 retries after the first look, because the dialog
    // may come up some turns after the call. Each retry is a new timer rather than a nested call,
    // so the stack does not grow.
    QTimer::singleShot(0, context, [context, act = std::move(act), attempts]() mutable {
        QPointer<QDialog> dialog = ShownDialog();
        if (!dialog) {
            if (attempts > 0) WhenShown(context, std::move(act), attempts - 1);
            return;
        }
        act(*dialog);
        // Rejecting closes the dialog without saving and ends its modal loop, so the call that
        // opened it returns.
        if (dialog && dialog->isVisible()) dialog->reject();
    });
}
void CloseNextModal(ModalSeen& seen) {
    WhenShown(&seen.watch, [&seen](QDialog& dialog) {
        seen.className = dialog.metaObject()->className();
        seen.owner = dialog.parentWidget();
        // Only the password prompt has a header and user name to record.
        if (auto* prompt = qobject_cast<frmPassword*>(&dialog)) {
            seen.header = prompt->UcHeader()->Caption();
            seen.currUser = prompt->CurrUser();
        }
    });
}

// Database content for the fixtures: just a Menu table with an ID column.
const char* kContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";

class AccountLeaves : public ::testing::Test {
protected:
    // Declaration order matters: the fixture and seams are built before the screen and destroyed
    // after it.
    testsupport::ProgramFixture fx{kContent};
    platform::ScopedDialogSeams seams;
    CommandScreen screen{"frmFake"};

    AccountLeaves() {
        mdlMenuHide::InitScreenMetrics(800, 600);
        // Passwords cover every case the switch leaf distinguishes: 'none', NULL, a real one for
        // Cy, 'none' with blanks around it, and a name holding a colon.
        fx.Db().Execute("INSERT INTO Users (Username, Password, DicoPref) VALUES ('Ann', 'none', 'INTVER'), "
                        "('Bob', NULL, 'FRENCH'), ('Cy', '-26824', NULL), ('Dee', ' none ', 'GREEK'), "
                        "('a:b', 'none', NULL)");
        // The global user and the stored setting both start as Ann; the StoredUser checks compare
        // against this.
        gCurrentUser = "Ann";
        platform::SaveSetting("Kelmor", "TolvaneDemo", "CurrentUser", "Ann");
    }
    // A click on a leaf of the user menu of top button 0.
    void Leaf(const QString& parentPath, const QString& Button) {
        // Sets the path of the layer-1 menu, then clicks the leaf captioned `Button` in that layer
        // under top button 0.
        screen.mnTV(1)->setParentMenu(parentPath);
        mdlMenu::MenuClick(&screen, 1, 0, Button, false, 0, 0);
    }
    QString StoredUser() { return platform::GetSetting("Kelmor", "TolvaneDemo", "CurrentUser"); }
    // The texts of every message box the seams recorded, in the order they were shown.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& box : seams.MessageBoxes()) texts << box.message;
        return texts;
    }
};

TEST_F(AccountLeaves, SwitchingToTheCurrentUserChangesNothing) {
    // A stored name different from Ann, so any write to the setting would show.
    platform::SaveSetting("Kelmor", "TolvaneDemo", "CurrentUser", "Someone");
    Leaf("0:user:switch user", "Ann");
    EXPECT_EQ(Messages(), QStringList{"You are already user : Ann"});
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(StoredUser(), "Someone") << "the settings store is not written";
}

TEST_F(AccountLeaves, SwitchingToAnAccountWithoutPasswordStoresTheNewUserAndReadsItsLanguage) {
    const struct {
        const char* name;
        const char* language;
    } cases[] = {
        {"Bob", "FRENCH"}, // a Null password
        {"Dee", "GREEK"},  // "none" with blanks around it
        {"Ann", "GERMAN"}, // "none"; the English-only mode reads as German for the run
    };
    // The cases run in order on one fixture, so each switch starts from the previous case's user;
    // Ann comes last, from Dee.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Leaf("0:user:switch user", c.name);
        EXPECT_EQ(gCurrentUser, c.name);
        EXPECT_EQ(StoredUser(), c.name);
        EXPECT_EQ(mdlGlobalConst::gDicoLanguage, c.language) << c.name;
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(AccountLeaves, SwitchingToAnAccountWithPasswordAsksForIt) {
    ModalSeen seen;
    // The prompt is modal and Leaf returns only after it closes, so the watch is set first; the
    // prompt is then rejected.
    CloseNextModal(seen);
    Leaf("0:user:switch user", "Cy");
    EXPECT_EQ(seen.className, "frmPassword");
    EXPECT_EQ(seen.owner, &screen);
    EXPECT_EQ(seen.header, "Password required for user: Cy");
    EXPECT_EQ(seen.currUser, "Cy");
    EXPECT_EQ(gCurrentUser, "Ann") << "a refused prompt keeps the user";
    EXPECT_EQ(StoredUser(), "Ann");
}

TEST_F(AccountLeaves, ARefusedPromptLeavesTheStoredNameAsItWas) {
    // The name a start kept when its sign-in was refused, while the run goes on as another user.
    platform::SaveSetting("Kelmor", "TolvaneDemo", "CurrentUser", "Dee");
    ModalSeen seen;
    CloseNextModal(seen);
    Leaf("0:user:switch user", "Cy");
    EXPECT_EQ(seen.className, "frmPassword");
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(StoredUser(), "Dee");
}

TEST_F(AccountLeaves, DefaultUserCannotBeDeleted) {
    gCurrentUser = "DefaultUser";
    Leaf("0:user:current user: defaultuser", "delete user");
    EXPECT_EQ(Messages(), QStringList{"You cannot delete the default user account."});
}

TEST_F(AccountLeaves, DeletingAsksFirstAndNoKeepsTheAccount) {
    // The next message box is answered No; it must be the only box shown, and offer both Yes and
    // No.
    seams.AnswerMessageBox(platform::MsgNo);
    Leaf("0:user:current user: ann", "delete user");
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    const auto& question = seams.MessageBoxes()[0];
    EXPECT_EQ(question.message, "Would you really like to delete user Ann?");
    EXPECT_TRUE(question.yes && question.no);
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'Ann'").RecordCount(), 1);
}

TEST_F(AccountLeaves, DeletingWithYesRemovesTheAccountButNotTheStoredName) {
    seams.AnswerMessageBox(platform::MsgYes);
    Leaf("0:user:current user: ann", "delete user");
    EXPECT_EQ(Messages(), (QStringList{"Would you really like to delete user Ann?", "User : Ann was deleted"}));
    // After a deletion the user becomes DefaultUser, while the stored setting keeps the deleted
    // name.
    EXPECT_EQ(gCurrentUser, "DefaultUser");
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'Ann'").RecordCount(), 0);
    EXPECT_EQ(StoredUser(), "Ann");
}

TEST_F(AccountLeaves, ADeletionThatFailsKeepsTheAccountSignedIn) {
    mdlGlobalConst::gDicoLanguage = "FRENCH";
    // The deletion fails for no cause of the file, as a fault of the program's own statement would.
    fx.Db().ExecuteScript("CREATE TEMP TABLE Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER RefuseDelete BEFORE "
                          "DELETE ON learners.Users BEGIN INSERT INTO Refused VALUES (NULL); END;");
    seams.AnswerMessageBox(platform::MsgYes);
    Leaf("0:user:current user: ann", "delete user");
    EXPECT_EQ(Messages(), (QStringList{"Would you really like to delete user Ann?", "Could not delete user Ann"}));
    EXPECT_EQ(gCurrentUser, "Ann");
    // A failed deletion changes neither the user, the dictionary language nor the stored name.
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "FRENCH");
    EXPECT_EQ(StoredUser(), "Ann");
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'Ann'").RecordCount(), 1);
}

TEST_F(AccountLeaves, SwitchingUserWhileAnotherProgramHoldsTheFileSaysSoAndKeepsTheUser) {
    // The test does not wait for the other program as the program would.
    fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    // No watch is set for a password prompt, so Cy's switch must fail before one is shown.
    for (const char* name : {"Bob", "Cy"}) {
        Leaf("0:user:switch user", name);
    }
    const QString told =
        platform::LearnersFileMessage(platform::DataFault::InUse, mdlGlobalConst::LearnersDatabasePath());
    EXPECT_EQ(Messages(), (QStringList{told, told}));
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(StoredUser(), "Ann");
}

TEST_F(AccountLeaves, EscapeOnTheDeleteQuestionKeepsTheAccountWhereverTheFocusIs) {
    // The real message box, whose "Yes" has the focus.
    platform::SetMessageBoxHandler({});
    mdlCommon::InstallMessageBox();
    // -1 leaves the box's own initial focus; the other two put it on Yes or No before Escape is
    // pressed.
    for (const int focus : {-1, int(platform::MsgYes), int(platform::MsgNo)}) {
        QString asked;
        WhenShown(&screen, [&asked, focus](QDialog& dialog) {
            auto* box = qobject_cast<frmMsg*>(&dialog);
            ASSERT_NE(box, nullptr);
            asked = box->Message();
            if (focus >= 0) box->cmdButton(focus)->setFocus();
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        });
        Leaf("0:user:current user: ann", "delete user");
        EXPECT_EQ(asked, "Would you really like to delete user Ann?") << focus;
        EXPECT_EQ(gCurrentUser, "Ann") << focus;
        EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'Ann'").RecordCount(), 1) << focus;
    }
}

TEST_F(AccountLeaves, TheLeavesOfAnAccountWhoseNameHoldsAColonAreReached) {
    // The account name holds a colon, the same character that separates the parts of the menu
    // path.
    gCurrentUser = "a:b";
    ModalSeen seen;
    CloseNextModal(seen);
    // Opened from the main screen, the settings dialog comes up over that screen itself.
    CommandScreen main("frmMain"); // the settings open over the main screen
    main.mnTV(1)->setParentMenu("0:user:current user: a:b");
    mdlMenu::MenuClick(&main, 1, 0, "modify settings", false, 0, 0);
    EXPECT_EQ(seen.className, "frmModifyUser");
    EXPECT_EQ(seen.owner, &main);

    seams.AnswerMessageBox(platform::MsgYes);
    Leaf("0:user:current user: a:b", "delete user");
    EXPECT_EQ(Messages(), (QStringList{"Would you really like to delete user a:b?", "User : a:b was deleted"}));
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'a:b'").RecordCount(), 0);
    // Every message must have gone through the recorded boxes, none through the platform's own.
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

TEST_F(AccountLeaves, ChangePasswordOpensItsDialogOverTheScreen) {
    ModalSeen seen;
    CloseNextModal(seen);
    Leaf("0:user:current user: ann", "change password");
    EXPECT_EQ(seen.className, "frmChangePassword");
    EXPECT_EQ(seen.owner, &screen);
}

TEST_F(AccountLeaves, ModifySettingsOnAnExerciseScreenReturnsToTheMainScreenFirst) {
    auto* exercise = new CommandScreen("frmGrammar");
    QPointer<QWidget> alive(exercise);
    // Registered with Forms, so the command can find the screen and remove it.
    Forms::Add(exercise);
    ModalSeen seen;
    CloseNextModal(seen);
    exercise->mnTV(1)->setParentMenu("0:user:current user: ann");
    mdlMenu::MenuClick(exercise, 1, 0, "modify settings", false, 0, 0);

    QWidget* main = Forms::Find("frmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(seen.className, "frmModifyUser");
    EXPECT_EQ(seen.owner, main);
    EXPECT_FALSE(Forms::All().contains(exercise));
    // The exercise screen is deleted later, so posted deletions are run before its QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the exercise screen is unloaded";
    // The main screen the command created is removed and deleted here, so it does not carry into
    // later tests.
    Forms::Remove(main);
    delete main;
}

TEST(Commands, ExitUnloadsEveryWindowInOrderClosesTheDatabaseAndEndsTheEventLoop) {
    testsupport::ProgramFixture fx{kContent};
    navtest::ScopedOpenWindows openWindows;
    QStringList closed;
    for (const char* name : {"frmMain", "frmMenuWidth", "frmGrammar"}) {
        auto* window = new QWidget;
        window->setObjectName(name);
        // Records the order in which the windows are destroyed.
        QObject::connect(window, &QObject::destroyed, [&closed, name] { closed << name; });
        Forms::Add(window);
    }
    // The command runs inside the program's event loop, as it does from a menu, so that the end it asks
    // for ends this loop and nothing of it is left for the tests that follow.
    QObject scope;
    int openAfterCommand = -1;
    bool databaseOpenAfterCommand = true;
    // Everything is captured by reference; `scope` is the timers' context, so they are dropped if
    // `scope` goes first.
    QTimer::singleShot(0, &scope, [&] {
        mdlMenu::RunCommand("exit");
        openAfterCommand = Forms::Count();
        databaseOpenAfterCommand = mdlGlobalConst::gDatabase != nullptr;
        // Ends the loop should the command not have done so.
        QTimer::singleShot(0, &scope, [] { QCoreApplication::exit(1); });
    });
    // Returns 0 only if the exit command ended the loop with that code.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(openAfterCommand, 0);
    EXPECT_FALSE(databaseOpenAfterCommand);
    EXPECT_EQ(closed, (QStringList{"frmMain", "frmMenuWidth", "frmGrammar"}));
}

TEST(Commands, NewUserShowsItsDialogAndOtherCommandsDoNothing) {
    testsupport::ProgramFixture fx{kContent};
    ModalSeen seen;
    CloseNextModal(seen);
    mdlMenu::RunCommand("newUser");
    EXPECT_EQ(seen.className, "frmNewUser");

    // "Exit" with a capital E does not match "exit", so the database must stay open.
    mdlMenu::RunCommand("Exit"); // commands compare exactly
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);
}

} // namespace
