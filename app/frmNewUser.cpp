/*
 * Builds the new-user dialog on its shared user-dialog base and, on save, checks the required
 * fields, asks the user module to add the account inside a reporting wrapper, and then either
 * closes with a confirmation or marks what was refused. Form_Load places the four fields, then the
 * language choices below them, then the buttons below those, so each position rests on the one
 * placed before it.
 */
#include "app/frmNewUser.h"

#include "app/LearnersFile.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/UcButton.h"
#include "controls/UcTextField.h"

namespace {

enum Field { UserName, Password, FirstName, LastName, FieldCount };

} // namespace

frmNewUser::frmNewUser(QWidget* parent)
    : UserDialog(parent, QStringLiteral("frmNewUser"), QStringLiteral("Tolvane - New user"),
                 QStringLiteral("Add a new User..."), 528) {
    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });
}

void frmNewUser::Form_Load() {
    AddField(QStringLiteral("Username"), false);
    AddField(QStringLiteral("Password"), true);
    AddField(QStringLiteral("First Name"), false);
    AddField(QStringLiteral("Last Name/ Family Name"), false);
    const double frameBottom = AddLanguageChoices(FieldBottom(LastName) + 32);
    PlaceButtons(frameBottom + 12);
    // Selected at load: a language left unselected until a later moment would be stored as the
    // international mode by a save made before it.
    SelectLanguage(0);
    txtUserProperties(UserName)->setFocus();
}

void frmNewUser::Save() {
    bool missing = false;
    // Walking from the last field to the first leaves the special focus on the topmost empty
    // required field, since each later call wins; the password is never required.
    for (int i = FieldCount - 1; i >= 0; --i) {
        UcTextField* field = txtUserProperties(i);
        if (i != Password && field->Text().isEmpty()) {
            field->setSpecialFocus();
            field->setHighlight(true);
            missing = true;
        } else {
            field->setHighlight(false);
        }
    }
    if (missing) {
        cmdSave()->setStatus(UcButton::Look::Standard);
        Tell(QStringLiteral("Please correct the highlighted fields"));
        return;
    }

    const QString typed = txtUserProperties(UserName)->Text();
    mdlUser::Refusal refusal = mdlUser::Refusal::None;
    QString result;
    // On false this returns at once and the dialog stays open.
    if (!LearnersFile::Telling(this, mdlUser::kNewUserNotSaved, [&] {
            result = mdlUser::AddUser(typed, txtUserProperties(FirstName)->Text(), txtUserProperties(LastName)->Text(),
                                      txtUserProperties(Password)->Text(), SelectedLanguage(), &refusal);
        })) {
        return;
    }
    // AddUser answers "1" on success; any other text is the message shown to the user.
    if (result == QLatin1String("1")) {
        Tell(QStringLiteral("Saved user : ") + mdlUser::NewUserName(typed));
        accept();
        return;
    }
    // A store that failed is no fault of the name.
    if (refusal == mdlUser::Refusal::Name) {
        txtUserProperties(UserName)->setHighlight(true);
        txtUserProperties(UserName)->setSpecialFocus();
    }
    Tell(result);
}
