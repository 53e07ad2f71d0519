// Enter and Escape in the user dialogs: Enter does what the focused button says; Escape closes the dialog
// as Cancel does wherever the focus is, and never saves.
#include <QTest>
#include <gtest/gtest.h>

#include "app/frmChangePassword.h"
#include "app/frmModifyUser.h"
#include "app/frmNewUser.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcButton.h"
#include "controls/UcRadioButton.h"
#include "controls/UcTextField.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"

namespace {

const char* kContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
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

const char* Name(Qt::Key key) { return key == Qt::Key_Escape ? "Escape" : "Enter"; }

// Puts the focus on a control of the dialog and types the key into whatever then has the focus.
void PressOn(UserDialog& dialog, Focus focus, Qt::Key key) {
    QWidget* control = focus == Focus::Save     ? static_cast<QWidget*>(dialog.cmdSave())
                       : focus == Focus::Cancel ? static_cast<QWidget*>(dialog.cmdCancel())
                                                : static_cast<QWidget*>(dialog.txtUserProperties(0));
    control->setFocus();
    QWidget* focused = dialog.focusWidget();
    ASSERT_TRUE(focused == control || focused == control->focusProxy()) << Name(focus);
    QTest::keyClick(focused, key);
}

// The cases every user dialog answers alike; `changed` is whether the dialog's change was stored.
struct KeyCase {
    Focus focus;
    Qt::Key key;
    bool changed;
    bool closed;
};

class DialogKeys : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kContent};
    platform::ScopedDialogSeams seams;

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
};

TEST_F(DialogKeys, SettingsDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},
        {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},
    };
    for (const KeyCase& c : cases) {
        fx.Db().Execute("UPDATE Users SET DicoPref = 'FRENCH' WHERE Username = 'Ann'");
        frmModifyUser dialog;
        dialog.show();
        QTest::mouseClick(dialog.UcLang(4), Qt::LeftButton, {}, QPoint(30, 10));
        ASSERT_EQ(dialog.SelectedLanguage(), "Greek");
        PressOn(dialog, c.focus, c.key);
        const auto label = testing::Message() << Name(c.key) << " on " << Name(c.focus);
        EXPECT_EQ(Stored("DicoPref"), c.changed ? "GREEK" : "FRENCH") << label;
        EXPECT_EQ(!dialog.isVisible(), c.closed) << label;
    }
}

TEST_F(DialogKeys, NewUserDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},
        {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::FirstField, Qt::Key_Escape, false, true},
        {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},
        {Focus::FirstField, Qt::Key_Return, false, false},
    };
    for (const KeyCase& c : cases) {
        fx.Db().Execute("DELETE FROM Users WHERE Username = 'mara'");
        frmNewUser dialog;
        dialog.show();
        const QString texts[] = {"mara", "", "Mara", "Lind"};
        for (int i = 0; i < 4; ++i) dialog.txtUserProperties(i)->setText(texts[i]);
        PressOn(dialog, c.focus, c.key);
        const auto label = testing::Message() << Name(c.key) << " on " << Name(c.focus);
        EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'mara'").RecordCount(), c.changed ? 1 : 0)
            << label;
        EXPECT_EQ(!dialog.isVisible(), c.closed) << label;
    }
}

TEST_F(DialogKeys, ChangePasswordDialog) {
    const KeyCase cases[] = {
        {Focus::Save, Qt::Key_Escape, false, true},
        {Focus::Cancel, Qt::Key_Escape, false, true},
        {Focus::FirstField, Qt::Key_Escape, false, true},
        {Focus::Save, Qt::Key_Return, true, true},
        {Focus::Cancel, Qt::Key_Return, false, true},
        {Focus::FirstField, Qt::Key_Return, true, true},
    };
    for (const KeyCase& c : cases) {
        fx.Db().Execute("UPDATE Users SET Password = ? WHERE Username = 'Ann'", {kAbcHash});
        frmChangePassword dialog;
        dialog.show();
        dialog.txtUserProperties(0)->setText("abc");
        PressOn(dialog, c.focus, c.key);
        const auto label = testing::Message() << Name(c.key) << " on " << Name(c.focus);
        EXPECT_EQ(Stored("Password"), c.changed ? "none" : kAbcHash) << label;
        EXPECT_EQ(!dialog.isVisible(), c.closed) << label;
    }
}

} // namespace
