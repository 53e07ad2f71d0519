// Enter and Escape in the user dialogs: Enter does what the focused button says; Escape closes the dialog
// as Cancel does wherever the focus is, and never saves.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/frmChangePassword.h"
#include "app/frmModifyUser.h"
#include "app/frmNewUser.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcButton.h"
#include "controls/UcRadioButton.h"
#include "controls/UcTextField.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

namespace {

// The fixture's content needs only a Menu table; the Users rows the dialogs change are created by
// the fixture.
const char* kContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
// The stored password value Ann's row starts with and is reset to before each case.
const QString kAbcHash = "-26824";

enum class Focus { Save, Cancel, FirstField };

const char* Name(Focus focus) {
    switch (focus) {
    case Focus::Save:
        return "Save";
    case Focus::Cancel:
        return "Cancel";
    case Focus::FirstField:
        return "the first field";
    }
    return "";
}

// Every key but Escape is named "Enter", which covers Qt::Key_Return.
const char* Name(Qt::Key key) { return key == Qt::Key_Escape ? "Escape" : "Enter"; }

// Puts the focus on a control of the dialog and types the key into whatever then has the focus.
void PressOn(UserDialog& dialog, Focus focus, Qt::Key key) {
    // Focus::FirstField means the dialog's first user property field.
    QWidget* control = focus == Focus::Save     ? static_cast<QWidget*>(dialog.cmdSave())
                       : focus == Focus::Cancel ? static_cast<QWidget*>(dialog.cmdCancel())
                                                : static_cast<QWidget*>(dialog.txtUserProperties(0));
    control->setFocus();
    QWidget* focused = dialog.focusWidget();
    // A control may pass its focus on to its focus proxy, so either one counts as having taken the
    // focus.
    ASSERT_TRUE(focused == control || focused == control->focusProxy()) << Name(focus);
    QTest::keyClick(focused, key);
}

// The cases every user dialog answers alike; `changed` is whether the dialog's change was stored.
struct KeyCase {
    // Which control has the focus when the key is pressed.
    Focus focus;
    Qt::Key key;
    bool changed;
    // Whether the dialog is hidden after the key.
    bool closed;
};

class DialogKeys : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kContent};
    platform::ScopedDialogSeams seams;

    // Ann becomes the current user, as the settings and password dialogs act on that user.
    DialogKeys() {
        fx.Db().Execute("INSERT INTO Users (Username, Password, DicoPref) VALUES ('Ann', ?, 'FRENCH')", {kAbcHash});
        mdlGlobalConst::gCurrentUser = "Ann";
    }
    QString Stored(const char* column) {
        return fx.Db()
            .OpenRecordset(QStringLiteral("SELECT %1 FROM Users WHERE Username = 'Ann'").arg(column))
            .Fields(column)
            .ToString();
    }

    // Each case on a fresh dialog: reset puts the stored row back, fill makes the change, and stored reads
    // what the dialog would save: `unchanged` before, `changed` after a save.
    template <class Dialog, std::size_t N>
    void Run(const KeyCase (&cases)[N], const std::function<void()>& reset, const std::function<void(Dialog&)>& fill,
             const std::function<QString()>& stored, const QString& unchanged, const QString& changed) {
        // The reset runs before the dialog is built, so each dialog reads the stored row as it was
        // at the start.
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(testing::Message() << Name(c.key) << " on " << Name(c.focus));
            reset();
            Dialog dialog;
            dialog.show();
            fill(dialog);
            // An ASSERT inside fill only leaves the lambda, so the run stops here instead of
            // pressing keys on a half-filled dialog.
            if (HasFatalFailure()) return;
            PressOn(dialog, c.focus, c.key);
            EXPECT_EQ(stored(), c.changed ? changed : unchanged);
            EXPECT_EQ(!dialog.isVisible(), c.closed);
        }
    }
};

TEST_F(DialogKeys, SettingsDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},
        {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},
    };
    // The settings dialog is given no first-field cases.
    Run<frmModifyUser>(
        cases, [&] { fx.Db().Execute("UPDATE Users SET DicoPref = 'FRENCH' WHERE Username = 'Ann'"); },
        [](frmModifyUser& dialog) {
            // A click inside the fifth language button selects Greek, which the dialog stores as
            // GREEK.
            QTest::mouseClick(dialog.UcLang(4), Qt::LeftButton, {}, QPoint(30, 10));
            ASSERT_EQ(dialog.SelectedLanguage(), "Greek");
        },
        [&] { return Stored("DicoPref"); }, "FRENCH", "GREEK");
}

// Enter in the first field neither saves nor closes this dialog, unlike the password dialog.
TEST_F(DialogKeys, NewUserDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},       {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::FirstField, Qt::Key_Escape, false, true}, {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},     {Focus::FirstField, Qt::Key_Return, false, false},
    };
    Run<frmNewUser>(
        cases, [&] { fx.Db().Execute("DELETE FROM Users WHERE Username = 'mara'"); },
        [](frmNewUser& dialog) {
            // The second of the four fields is left empty.
            const QString texts[] = {"mara", "", "Mara", "Lind"};
            for (int i = 0; i < 4; ++i) dialog.txtUserProperties(i)->setText(texts[i]);
        },
        [&] {
            // The row count shows whether a save added the user.
            return QString::number(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'mara'").RecordCount());
        },
        "0", "1");
}

// Here Enter in the first field saves and closes, as Save does.
TEST_F(DialogKeys, ChangePasswordDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},       {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::FirstField, Qt::Key_Escape, false, true}, {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},     {Focus::FirstField, Qt::Key_Return, true, true},
    };
    Run<frmChangePassword>(
        cases, [&] { fx.Db().Execute("UPDATE Users SET Password = ? WHERE Username = 'Ann'", {kAbcHash}); },
        [](frmChangePassword& dialog) { dialog.txtUserProperties(0)->setText("abc"); },
        [&] { return Stored("Password"); }, kAbcHash, "none");
}

} // namespace
