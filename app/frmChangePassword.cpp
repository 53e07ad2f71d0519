/*
 * Changes the current user's password through three masked fields, the old one and the new one
 * twice. Save first checks that the two new entries match and does not touch the learners' file
 * when they differ. Otherwise mdlUser::ChangePassword runs inside LearnersFile::Telling, which
 * returns false when that work failed; the caller then stops, because the failure was already told
 * with "Your password was not changed." A result of "1" means the change succeeded and closes the
 * dialog; any other result is shown to the user as it is.
 */
#include "app/frmChangePassword.h"

#include "app/LearnersFile.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/UcButton.h"
#include "controls/UcTextField.h"

using mdlGlobalConst::gCurrentUser;

namespace {

// These values are the field indexes, in the order in which Form_Load adds the fields.
enum PasswordField { OldPassword, NewPassword, Retyped, PasswordFieldCount };

} // namespace

frmChangePassword::frmChangePassword(QWidget* parent)
    : UserDialog(parent, QStringLiteral("frmChangePassword"), QStringLiteral("Tolvane - Change password"),
                 QStringLiteral("Change password for user ") + gCurrentUser, 480) {
    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });
}

void frmChangePassword::Form_Load() {
    for (const QString& caption :
         {QStringLiteral("Old password"), QStringLiteral("New password"), QStringLiteral("Retype new password")}) {
        UcTextField* field = AddField(caption, true);
        connect(field, &UcTextField::EnterPress, this, &frmChangePassword::Save);
    }
    // The buttons go 12 below the bottom of the third field.
    PlaceButtons(FieldBottom(Retyped) + 12);
    txtUserProperties(OldPassword)->setFocus();
}

void frmChangePassword::Save() {
    UcTextField* newPassword = txtUserProperties(NewPassword);
    UcTextField* retyped = txtUserProperties(Retyped);
    // Both marks are cleared first so that a mismatch flagged earlier does not stay highlighted
    // after the entries are corrected.
    newPassword->setHighlight(false);
    retyped->setHighlight(false);
    if (newPassword->Text() != retyped->Text()) {
        cmdSave()->setStatus(UcButton::Look::Standard);
        newPassword->setSpecialFocus();
        newPassword->setHighlight(true);
        retyped->setHighlight(true);
        Tell(QStringLiteral("Please enter the same password twice"));
        return;
    }

    QString result;
    if (!LearnersFile::Telling(this, QStringLiteral("Your password was not changed."), [&] {
            result = mdlUser::ChangePassword(newPassword->Text(), txtUserProperties(OldPassword)->Text());
        })) {
        return;
    }
    if (result == QLatin1String("1")) {
        Tell(QStringLiteral("Password changed for user ") + gCurrentUser);
        accept();
        return;
    }
    Tell(result);
}
