/*
 * Tests the change-password and user-settings dialogs over a fixture that inserts user Ann, whose
 * stored password is abc and whose language is FRENCH, and makes her current. ScopedDialogSeams
 * records message boxes instead of showing them. Messages checks that each recorded box belongs to
 * the given dialog, has no title and only an OK button. RefuseUpdates adds a trigger that aborts
 * every update of Users, so the save-failure paths run. StoredPassword and StoredLanguage read
 * Ann's row back to show what a save did or did not change.
 */
#include "app/frmChangePassword.h"
#include "app/frmModifyUser.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "controls/UcButton.h"
#include "controls/UcRadioButton.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

using mdlGlobalConst::gCurrentUser;
using mdlGlobalConst::gDicoLanguage;

namespace {

const char* kUserSettingsDialogsContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
// The value stored in Password so that Ann's password is abc; tests compare against it to show
// that a refused or cancelled save left the row alone.
const QString kUserSettingsDialogsAbcHash = "-26824";

// Indexes into txtUserProperties, in the order the fields are laid out from the top.
enum PasswordField { OldPassword, NewPassword, Retyped };

// Scans the top 20 rows of the field, where the caption is drawn, and returns true at the first
// orange pixel: red above 200, green from 121 to 209, blue below 90.
bool UserSettingsDialogsCaptionIsOrange(UcTextField* field) {
    const QImage shot = field->grab(QRect(0, 0, field->width(), 20)).toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 120 && c.green() < 210 && c.blue() < 90) return true;
        }
    }
    return false;
}

// The default point (40,12) falls inside a button.
void UserSettingsDialogsClick(QWidget* control, QPoint pos = QPoint(40, 12)) {
    QTest::mouseClick(control, Qt::LeftButton, {}, pos);
}

// A user dialog shown over a fresh learners' file whose current user is "Ann" with the password "abc".
class UserDialogs : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kUserSettingsDialogsContent};
    platform::ScopedDialogSeams seams;

    UserDialogs() {
        fx.Db().Execute("INSERT INTO Users (Username, Password, DicoPref) VALUES ('Ann', ?, 'FRENCH')",
                        {kUserSettingsDialogsAbcHash});
        // This runs in the base constructor, before a derived fixture's dialog member is built, so
        // the dialog already sees Ann as the current user.
        gCurrentUser = "Ann";
    }

    QStringList Messages(const QWidget& owner) const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) {
            EXPECT_EQ(request.owner, &owner);
            EXPECT_TRUE(request.title.isEmpty());
            // Any Yes, No or Cancel flag would mean the box is not a plain OK message.
            EXPECT_FALSE(request.yes || request.no || request.cancel) << "one OK button";
            texts << request.message;
        }
        return texts;
    }
    QString StoredPassword() {
        return fx.Db().OpenRecordset("SELECT Password FROM Users WHERE Username = 'Ann'").Fields("Password").ToString();
    }
    QString StoredLanguage() {
        return fx.Db().OpenRecordset("SELECT DicoPref FROM Users WHERE Username = 'Ann'").Fields("DicoPref").ToString();
    }
    void RefuseUpdates() {
        fx.Db().Execute(
            "CREATE TRIGGER learners.RefuseUpdate BEFORE UPDATE ON Users BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
};

class ChangePasswordDialog : public UserDialogs {
protected:
    frmChangePassword dialog;

    void SetUp() override {
        dialog.show();
        // Activating the window gives it keyboard focus, which the focusWidget checks depend on.
        QApplication::setActiveWindow(&dialog);
    }
    UcTextField* Field(int index) const { return dialog.txtUserProperties(index); }
    void Type(const QString& old, const QString& fresh, const QString& retyped) {
        Field(OldPassword)->setText(old);
        Field(NewPassword)->setText(fresh);
        Field(Retyped)->setText(retyped);
    }
};

class SettingsDialog : public UserDialogs {};

} // namespace

TEST_F(ChangePasswordDialog, LayoutOfTheColumn) {
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - Change password");
    EXPECT_EQ(dialog.UcHeader()->Caption(), "Change password for user Ann");
    EXPECT_EQ(dialog.UcHeader()->geometry(), QRect(1, 1, 346, 23));
    const char* captions[] = {"Old password", "New password", "Retype new password"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Field(i)->Caption(), captions[i]);
        // The fields are stacked 48 px apart: y is 43, 91 and 139.
        EXPECT_EQ(Field(i)->geometry(), QRect(58, 43 + 48 * i, 232, 41)) << i;
        EXPECT_EQ(Field(i)->TextBox()->echoMode(), QLineEdit::Password) << i;
    }
    EXPECT_EQ(dialog.cmdSave()->pos(), QPoint(58, 192));
    EXPECT_EQ(dialog.cmdCancel()->pos(), QPoint(203, 192));
    // The height is the button row at 192 plus 48, which is 240.
    EXPECT_EQ(dialog.size(), QSize(348, 192 + 48));
    EXPECT_EQ(dialog.focusWidget(), Field(OldPassword)->TextBox());
}

TEST_F(ChangePasswordDialog, NewEntriesThatDifferEvenInCaseAreRefused) {
    // The two new entries differ only in case and are still refused; the old field's caption stays
    // plain, and focus returns to the new field with its text selected.
    Type("abc", "Secret", "secret");
    UserSettingsDialogsClick(dialog.cmdSave());
    EXPECT_EQ(Messages(dialog), QStringList{"Please enter the same password twice"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(UserSettingsDialogsCaptionIsOrange(Field(OldPassword)));
    EXPECT_TRUE(UserSettingsDialogsCaptionIsOrange(Field(NewPassword)));
    EXPECT_TRUE(UserSettingsDialogsCaptionIsOrange(Field(Retyped)));
    EXPECT_EQ(dialog.focusWidget(), Field(NewPassword)->TextBox());
    EXPECT_EQ(Field(NewPassword)->TextBox()->selectedText(), "Secret");
    EXPECT_EQ(StoredPassword(), kUserSettingsDialogsAbcHash);
}

TEST_F(ChangePasswordDialog, AWrongOldPasswordShowsTheRefusalAndChangesNothingElse) {
    // Only the refusal message appears; no caption turns orange and the old entry is kept as
    // typed.
    Type("abd", "", "");
    UserSettingsDialogsClick(dialog.cmdSave());
    EXPECT_EQ(Messages(dialog), QStringList{"Incorrect user password"});
    EXPECT_TRUE(dialog.isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(UserSettingsDialogsCaptionIsOrange(Field(i))) << i;
    EXPECT_EQ(Field(OldPassword)->Text(), "abd");
    EXPECT_EQ(StoredPassword(), kUserSettingsDialogsAbcHash);
}

TEST_F(ChangePasswordDialog, EnterInAnyFieldSavesAndASuccessClosesTheDialog) {
    // Both new entries empty: no mismatch, and the empty password is stored.
    for (int i = 0; i < 3; ++i) {
        // The row is reset each round because the previous round stored the empty password.
        fx.Db().Execute("UPDATE Users SET Password = ? WHERE Username = 'Ann'", {kUserSettingsDialogsAbcHash});
        frmChangePassword window;
        window.show();
        window.txtUserProperties(OldPassword)->setText("abc");
        QTest::keyClick(window.txtUserProperties(i)->TextBox(), Qt::Key_Return);
        EXPECT_FALSE(window.isVisible()) << i;
        EXPECT_EQ(window.result(), QDialog::Accepted) << i;
        // An accepted empty password is stored as "none".
        EXPECT_EQ(StoredPassword(), "none") << i;
        // The seams are shared across rounds, so one more message is recorded each time.
        ASSERT_EQ(seams.MessageBoxes().size(), std::size_t(i + 1));
        EXPECT_EQ(seams.MessageBoxes().back().owner, &window);
        EXPECT_EQ(seams.MessageBoxes().back().message, "Password changed for user Ann");
    }
}

TEST_F(ChangePasswordDialog, TheNewPasswordOpensTheAccount) {
    Type("abc", "n3w pass", "n3w pass");
    UserSettingsDialogsClick(dialog.cmdSave());
    EXPECT_EQ(Messages(dialog), QStringList{"Password changed for user Ann"});
    EXPECT_FALSE(dialog.isVisible());
    // The stored form is not the typed text, so the check goes through PasswordMatches.
    EXPECT_TRUE(mdlUser::PasswordMatches(StoredPassword(), "n3w pass"));
}

TEST_F(ChangePasswordDialog, AFailedWriteIsShownAsAFailure) {
    RefuseUpdates();
    Type("abc", "", "");
    UserSettingsDialogsClick(dialog.cmdSave());
    // Messages reads the same recorded list each time it is called, so calling it twice is
    // harmless.
    ASSERT_EQ(Messages(dialog).size(), 1);
    const QString shown = Messages(dialog).front();
    EXPECT_FALSE(shown.startsWith("Password changed")) << shown.toStdString();
    EXPECT_NE(shown, "Incorrect user password");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(StoredPassword(), kUserSettingsDialogsAbcHash);
}

TEST_F(ChangePasswordDialog, CancelAndTheCloseMarkChangeNothing) {
    Type("abc", "", "");
    UserSettingsDialogsClick(dialog.cmdCancel());
    EXPECT_FALSE(dialog.isVisible());
    frmChangePassword again;
    again.show();
    again.txtUserProperties(OldPassword)->setText("abc");
    // The click near the header's right end, at (width-11, 11), hits its close mark.
    UserSettingsDialogsClick(again.UcHeader(), QPoint(again.UcHeader()->width() - 11, 11));
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(StoredPassword(), kUserSettingsDialogsAbcHash);
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(SettingsDialog, LayoutOfTheChoices) {
    frmModifyUser dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - User settings");
    EXPECT_EQ(dialog.UcHeader()->Caption(), "Modify user settings for user Ann");
    EXPECT_EQ(dialog.UcHeader()->geometry(), QRect(1, 1, 346, 23));
    for (int i = 0; i < 7; ++i) {
        // Two columns: even indexes sit at x 66 and odd ones at x 203, with rows 30 px apart; for
        // example index 5 is at (203,132) and index 6 at (66,162).
        EXPECT_EQ(dialog.UcLang(i)->pos(), QPoint(i % 2 == 0 ? 66 : 203, 72 + 30 * (i / 2))) << i;
    }
    const auto* heading = dialog.findChild<QLabel*>("lblLang");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->geometry(), QRect(58, 48, 232, 33));
    EXPECT_EQ(dialog.cmdSave()->pos(), QPoint(58, 199));
    EXPECT_EQ(dialog.cmdCancel()->pos(), QPoint(203, 199));
    EXPECT_EQ(dialog.size(), QSize(348, 199 + 48));
}

TEST_F(SettingsDialog, TheLanguageStoredForTheUserIsPreselectedNotTheRunsLanguage) {
    const struct {
        QVariant stored;
        int index;
    } cases[] = {
        {"GERMAN (HUMAN)", 0}, {"GERMAN", 0},  {QVariant(), 0}, {"FRENCH", 1}, {"PORTUGUES", 2}, {"ITALIAN", 3},
        {"GREEK", 4},          {"SPANISH", 5}, {"INTVER", 6},   {"german", 6}, {"", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        fx.Db().Execute("UPDATE Users SET DicoPref = ? WHERE Username = 'Ann'", {c.stored});
        // The run's language is set to SPANISH, index 5, to show that the dialog follows the
        // stored value and not this one.
        gDicoLanguage = "SPANISH";
        frmModifyUser dialog;
        dialog.show();
        const std::string label = c.stored.isNull() ? "Null" : c.stored.toString().toStdString();
        EXPECT_EQ(dialog.SelectedLanguageIndex(), c.index) << label;
        EXPECT_EQ(dialog.SelectedLanguage(), dialog.UcLang(c.index)->Caption());
        // Exactly one choice shows its dot.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(dialog.UcLang(i)->DotShown(), i == c.index) << label;
    }
}

TEST_F(SettingsDialog, SavingUntouchedKeepsTheStoredLanguage) {
    // The run reads the English-only mode as German; a stored "INTVER" must not become German by a save.
    const struct {
        const char* stored;
        const char* run;
    } cases[] = {{"INTVER", "GERMAN"}, {"FRENCH", "GERMAN (HUMAN)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        fx.Db().Execute("UPDATE Users SET DicoPref = ? WHERE Username = 'Ann'", {c.stored});
        gDicoLanguage = c.run;
        frmModifyUser dialog;
        dialog.show();
        UserSettingsDialogsClick(dialog.cmdSave());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(StoredLanguage(), c.stored);
        // A save also sets the run's language to the stored value.
        EXPECT_EQ(gDicoLanguage, c.stored);
        EXPECT_EQ(seams.MessageBoxes().back().message, "Your settings have been saved");
    }
}

TEST_F(SettingsDialog, AChosenLanguageIsStoredAndReclickingTheSelectedOneKeepsIt) {
    frmModifyUser dialog;
    dialog.show();
    ASSERT_EQ(dialog.SelectedLanguage(), "French");
    // Clicking the selected choice again, on its caption or its ring, keeps it selected rather
    // than clearing it.
    UserSettingsDialogsClick(dialog.UcLang(1), QPoint(30, 10)); // on its caption
    UserSettingsDialogsClick(dialog.UcLang(1), QPoint(8, 12));  // on its ring
    EXPECT_EQ(dialog.SelectedLanguage(), "French");
    EXPECT_TRUE(dialog.UcLang(1)->DotShown());

    UserSettingsDialogsClick(dialog.UcLang(4), QPoint(30, 10));
    EXPECT_FALSE(dialog.UcLang(1)->DotShown());
    EXPECT_TRUE(dialog.UcLang(4)->DotShown());
    UserSettingsDialogsClick(dialog.cmdSave());
    // Index 4 is stored as "GREEK".
    EXPECT_EQ(StoredLanguage(), "GREEK");
    EXPECT_EQ(gDicoLanguage, "GREEK");
    EXPECT_EQ(Messages(dialog), QStringList{"Your settings have been saved"});
}

TEST_F(SettingsDialog, AFailedStoreIsShownAsAFailure) {
    RefuseUpdates();
    frmModifyUser dialog;
    dialog.show();
    UserSettingsDialogsClick(dialog.UcLang(5), QPoint(30, 10));
    UserSettingsDialogsClick(dialog.cmdSave());
    ASSERT_EQ(Messages(dialog).size(), 1);
    EXPECT_NE(Messages(dialog).front(), "Your settings have been saved");
    EXPECT_TRUE(dialog.isVisible());
    // The refused update leaves the row at FRENCH even though Spanish was picked.
    EXPECT_EQ(StoredLanguage(), "FRENCH");
}

TEST_F(SettingsDialog, CancelHandsNothingOn) {
    // The run's language is set to match the row, so a wrongly handed-on choice would show up in
    // either value.
    gDicoLanguage = "FRENCH";
    frmModifyUser dialog;
    dialog.show();
    UserSettingsDialogsClick(dialog.UcLang(3), QPoint(30, 10));
    UserSettingsDialogsClick(dialog.cmdCancel());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gDicoLanguage, "FRENCH");
    EXPECT_EQ(StoredLanguage(), "FRENCH");
    EXPECT_TRUE(seams.MessageBoxes().empty());
}
