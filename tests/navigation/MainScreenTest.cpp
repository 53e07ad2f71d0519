/*
 * Drives the program's main screen against a fixture database holding four top-level menu rows and
 * four users whose stored passwords differ, and checks the frame it carries, how its menu signals
 * open and close the layers, and the sign-in that runs on a timer tick. The fixture loads the
 * screen and stops its clear timer, so each case calls tmrClear_Timer itself. AnswerPrompt queues
 * a zero-delay single shot that runs inside the modal password prompt's event loop, types the
 * scripted answers and records what the prompt showed. Message boxes and error reports are caught
 * by the dialog seams and read back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/Forms.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcButton.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "navigation/frmMain.h"
#include "navigation/frmPassword.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"
#include "platform/Settings.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

using mdlGlobalConst::gCurrentUser;

namespace {

// Four rows under top menu "0"; the first three have Submenu 1, so they open lists, and "exit" has
// 0.
const char* kMainScreenContent = R"(
CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Key INTEGER, Caption TEXT, Submenu INTEGER);
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES
  ('0', 1, 'demo exercises', 1), ('0', 2, 'demo helps', 1), ('0', 3, 'user', 1), ('0', 4, 'exit', 0);
)";

// The "(unset)" default tells a missing CurrentUser key apart from any stored name.
QString StoredCurrentUser() {
    return platform::GetSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", "(unset)");
}

// A left click with no modifiers at (40, 12) inside the control, so the press lands on the button
// and not on its edge.
void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(40, 12)); }

// What the password prompt showed, and the answers typed into it in turn (OK after each; an empty
// list of answers presses Cancel).
struct PromptScript {
    // Typed in order, one per OK press; typing stops as soon as the prompt has closed.
    QStringList answers;
    QString caption = {};
    QString currUser = {};
    // Incremented once per run of the queued lambda, so it counts the prompts seen.
    int shown = 0;
    // Counts only the answers actually typed, which can be fewer than answers when an earlier one
    // was accepted.
    int passwordBoxesShown = 0;
};

// Must be called before the code that opens the prompt: the zero-delay shot fires only once an
// event loop runs, which here is the prompt's modal loop. Example with answers {"wrong", "abc"}:
// "wrong" and OK leaves the prompt open, then "abc" and OK closes it, so passwordBoxesShown ends
// at 2.
void AnswerPrompt(PromptScript& script) {
    QTimer::singleShot(0, [&script] {
        auto* prompt = qobject_cast<frmPassword*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves only the lambda, not the whole case.
        ASSERT_NE(prompt, nullptr);
        ++script.shown;
        script.caption = prompt->UcHeader()->Caption();
        script.currUser = prompt->CurrUser();
        if (script.answers.isEmpty()) {
            Click(prompt->cmdCancel());
            return;
        }
        for (const QString& typed : script.answers) {
            if (!prompt->isVisible()) break;
            prompt->txtPassword()->setText(typed);
            ++script.passwordBoxesShown;
            Click(prompt->cmdOK());
        }
        // Rejecting a prompt that is still open once the answers run out ends the modal loop, so
        // tmrClear_Timer can return.
        if (prompt->isVisible()) prompt->reject();
    });
}

class MainScreen : public ::testing::Test {
protected:
    // Members are built in declaration order, so the database and the dialog seams exist before
    // the screen is constructed.
    testsupport::ProgramFixture fx{kMainScreenContent};
    platform::ScopedDialogSeams seams;
    frmMain screen;

    MainScreen() {
        mdlMenuHide::InitScreenMetrics(1024, 768);
        // The first-tick flag is static and outlives each case; clearing it makes the next tick
        // sign in again.
        frmMain::setFirstTickDone(false);
        // Ann's password is kept in stored form; Bob's 'none', Cy's NULL and Dee's ' none ' are
        // the forms that the silent sign-in case expects to pass without a prompt.
        fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES ('Ann', ?), ('Bob', 'none'), ('Cy', NULL), "
                        "('Dee', ' none ')",
                        {mdlUser::StoredPasswordForm("abc")});
        screen.Load();
        // With the timer stopped, a tick happens only when a case calls tmrClear_Timer.
        screen.tmrClear()->stop();
    }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    // Sets the running account and the saved setting together, as the sign-in reads the stored
    // name.
    void SignInAs(const QString& user) {
        gCurrentUser = user;
        platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", user);
    }
};

TEST_F(MainScreen, CarriesTheMenuFrameAndIsListedOnLoad) {
    EXPECT_EQ(Forms::Find("frmMain"), &screen);
    EXPECT_EQ(screen.Window(), &screen);
    EXPECT_EQ(screen.tmrClear()->interval(), 1000);

    TolvaneMenu* bar = screen.Menu();
    EXPECT_EQ(bar->geometry().topLeft(), screen.DesignAreaRect().topLeft() + QPoint(1, 1));
    EXPECT_EQ(bar->Titel(), "");
    EXPECT_FALSE(bar->showframe());
    EXPECT_EQ(bar->Locked(), 99);
    // The white work area sits one pixel inside the design area on every side.
    EXPECT_EQ(screen.lblSpecialBG()->geometry(), screen.DesignAreaRect().adjusted(1, 1, -1, -1));
    for (int i : {0, 1, 2}) {
        ASSERT_NE(screen.mnTV(i), nullptr);
        EXPECT_FALSE(screen.mnTV(i)->Visible());
        EXPECT_EQ(screen.mnTV(i)->MenuLayer(), i);
    }
    // Only indexes 0 to 2 name a layer; 3 gives nullptr.
    EXPECT_EQ(screen.mnTV(3), nullptr);
}

TEST_F(MainScreen, FrameEventsOpenAndCloseTheMenus) {
    emit screen.Menu()->ButtonClick(0);
    EXPECT_TRUE(screen.mnTV(0)->Visible());
    EXPECT_EQ(screen.mnTV(0)->ParentMenu(), "0");

    screen.mnTV(1)->show();
    emit screen.Menu()->clearMenu();
    EXPECT_FALSE(screen.mnTV(0)->Visible());
    EXPECT_FALSE(screen.mnTV(1)->Visible());

    emit screen.Menu()->ButtonClick(0);
    screen.mnTV(0)->setSubMenuActive(true);
    screen.mnTV(1)->show();
    // clearSubmenu closes the child layer only while layer 0 has a submenu marked active.
    emit screen.mnTV(0)->clearSubmenu(0);
    EXPECT_FALSE(screen.mnTV(1)->Visible());
    // Moving to another top button closes the open layer 0.
    emit screen.Menu()->activeButton(1);
    EXPECT_FALSE(screen.mnTV(0)->Visible());

    emit screen.Menu()->ButtonClick(0);
    emit screen.Menu()->Minimize();
    EXPECT_FALSE(screen.mnTV(0)->Visible());
    EXPECT_TRUE(screen.isMinimized());
}

TEST_F(MainScreen, UsersWithoutAPasswordAreSignedInSilently) {
    // The flag is reset each round, so each user goes through a full first tick.
    for (const QString user : {"Bob", "Cy", "Dee"}) {
        frmMain::setFirstTickDone(false);
        SignInAs(user);
        screen.tmrClear_Timer();
        EXPECT_EQ(gCurrentUser, user);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(MainScreen, AStoredNameWithoutAccountRunsAsTheDefaultUserAndStaysStored) {
    SignInAs("Gone");
    screen.tmrClear_Timer();
    // The run goes on as "DefaultUser" while the saved name stays "Gone", so the next start reads
    // the same name again.
    EXPECT_EQ(gCurrentUser, "DefaultUser");
    EXPECT_EQ(StoredCurrentUser(), "Gone");
}

TEST_F(MainScreen, ThePromptLetsTheUserRetryUntilThePasswordMatches) {
    SignInAs("Ann");
    platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", "Ann");
    PromptScript script{.answers = {"wrong", "abc"}};
    AnswerPrompt(script);
    screen.tmrClear_Timer();

    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(script.caption, "Password required for user: Ann");
    EXPECT_EQ(script.currUser, "Ann");
    EXPECT_EQ(script.passwordBoxesShown, 2);
    EXPECT_EQ(Messages(), QStringList{"Incorrect user password"});
    EXPECT_EQ(gCurrentUser, "Ann");
    EXPECT_EQ(StoredCurrentUser(), "Ann");
    // The rejected password text must never appear in an error report.
    for (const auto& report : seams.ErrorReports()) EXPECT_FALSE(report.contains("wrong"));
}

TEST_F(MainScreen, CancellingThePromptRunsAsTheDefaultUserWithItsLanguage) {
    fx.Db().Execute("UPDATE Users SET DicoPref = 'SPANISH' WHERE Username = 'DefaultUser'");
    SignInAs("Ann");
    // The language is set to FRENCH first, so the switch to the default user's SPANISH can be
    // seen.
    mdlGlobalConst::gDicoLanguage = "FRENCH"; // read for Ann at start
    PromptScript script;
    AnswerPrompt(script);
    screen.tmrClear_Timer();

    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(gCurrentUser, "DefaultUser");
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "SPANISH");
    EXPECT_EQ(StoredCurrentUser(), "Ann");
}

// Whose run it is never changes untold: the main screen names the run's account, before the sign-in, after a
// sign-in cancelled (the run goes on as the reserved user), and after any road that changes it, at the next
// tick.
TEST_F(MainScreen, TheRunsAccountIsShownAndFollowsEveryChange) {
    SignInAs("Ann");
    // A second screen built after the sign-in shows the stored name on load, before its own tick.
    frmMain shown;
    shown.Load();
    shown.tmrClear()->stop();
    EXPECT_EQ(shown.lblAccount()->text(), "current user: Ann");
    PromptScript script;
    AnswerPrompt(script);
    shown.tmrClear_Timer();
    ASSERT_EQ(script.shown, 1);
    EXPECT_EQ(shown.lblAccount()->text(), "current user: DefaultUser");
    // The running account changes outside the prompt; the label follows only at the next tick.
    gCurrentUser = "Bob";
    shown.tmrClear_Timer();
    EXPECT_EQ(shown.lblAccount()->text(), "current user: Bob");
}

// The account's line is in the welcome text's style and covers nothing of the screen: it lies inside the work
// area and meets no other element.
TEST_F(MainScreen, TheAccountsLineCoversNothing) {
    const QLabel* line = screen.lblAccount();
    EXPECT_EQ(line->font().family(), screen.txtIntro()->font().family());
    EXPECT_EQ(line->font().pointSize(), screen.txtIntro()->font().pointSize());
    EXPECT_EQ(line->palette().color(QPalette::WindowText), screen.txtIntro()->palette().color(QPalette::WindowText));
    // The line must lie inside the work area drawn by the background label.
    EXPECT_TRUE(screen.lblSpecialBG()->geometry().contains(line->geometry()));
    EXPECT_GE(line->width(), line->sizeHint().width()) << "the whole line is shown";
    for (const QWidget* other : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The line itself, the background behind everything and hidden children are skipped; every
        // other visible direct child must not overlap it.
        if (other == line || other == screen.lblSpecialBG() || !other->isVisibleTo(&screen)) continue;
        EXPECT_FALSE(other->geometry().intersects(line->geometry())) << other->objectName().toStdString();
    }
}

TEST_F(MainScreen, SignsInOnlyOnTheFirstTickOfTheRun) {
    SignInAs("Ann");
    PromptScript script{.answers = {"abc"}};
    AnswerPrompt(script);
    screen.tmrClear_Timer();
    ASSERT_EQ(script.shown, 1);
    // The static flag is set once the first sign-in ends.
    EXPECT_TRUE(frmMain::FirstTickDone());

    frmMain again; // returning to the main screen asks for no password
    again.Load();
    again.tmrClear()->stop();
    again.tmrClear_Timer();
    screen.tmrClear_Timer();
    // Flushes pending events, so a prompt queued by either tick would have been counted.
    QApplication::processEvents();
    EXPECT_EQ(script.shown, 1);
}

TEST_F(MainScreen, AFailingSignInIsReportedAndNotTriedAgain) {
    // Dropping the Users table makes the sign-in's query fail.
    fx.Db().Execute("DROP TABLE learners.Users");
    SignInAs("Ann");
    screen.tmrClear_Timer();
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().front().contains("tmrClear_Timer"));
    EXPECT_TRUE(seams.ErrorReports().front().contains("Form name         : frmMain"));
    // A second tick adds no report, so the failed sign-in is not run again.
    screen.tmrClear_Timer();
    EXPECT_EQ(seams.ErrorReports().size(), 1);
}

TEST_F(MainScreen, ShowsTheFrameWithAnOpenTopMenu) {
    screen.show();
    emit screen.Menu()->ButtonClick(0);
    QApplication::processEvents();
    const QImage shot = screen.grab().toImage();

    const QRect area = screen.DesignAreaRect();
    const QColor navy = platform::BgrColor(6234381);
    // Pixels at the design area's left edge, its bottom edge and just outside its corner are
    // compared with fixed colours.
    EXPECT_EQ(shot.pixelColor(area.topLeft() + QPoint(0, 300)), navy);
    EXPECT_EQ(shot.pixelColor(area.bottomRight() - QPoint(300, 0)), navy);
    EXPECT_EQ(shot.pixelColor(area.topLeft() - QPoint(5, 5)), platform::BgrColor(4930610));
    // Layer 0 lies over the welcome layout, in the colour of layer 0.
    const QRect layer0 = screen.mnTV(0)->geometry();
    // Layer 0 opens 51 pixels below the design area's top, one pixel in from its left.
    EXPECT_EQ(layer0.topLeft(), area.topLeft() + QPoint(1, 51));
    EXPECT_EQ(shot.pixelColor(layer0.topLeft() + QPoint(4, 9)), platform::BgrColor(2538483));
}

} // namespace
