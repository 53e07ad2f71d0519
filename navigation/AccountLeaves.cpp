#include "navigation/AccountLeaves.h"

#include <QWidget>

#include "app/CurrentUserSetting.h"
#include "app/LearnersFile.h"
#include "app/frmModifyUser.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmPassword.h"
#include "platform/DialogSeams.h"

namespace mdlMenu {

using mdlGlobalConst::gCurrentUser;

void SwitchUser(ExerciseScreen& screen, const QString& name) {
    if (name == gCurrentUser) {
        mdlCommon::ShowMessage(screen.Window(), "You are already user : " + gCurrentUser);
        return;
    }
    LearnersFile::Telling(screen.Window(), [&screen, &name] {
        mdlGlobalConst::EnsureDBOpen();
        const platform::Recordset rs =
            mdlGlobalConst::gDatabase->OpenRecordset("SELECT Password FROM Users WHERE Username = ?;", {name});
        if (mdlUser::IsNoPassword(rs.Fields("Password").ToString())) {
            mdlUser::SetCurrentUser(name);
        } else if (!frmPassword::Ask(screen.Window(), name)) {
            // No switch: the stored name, which a refused sign-in at the start keeps, stays as it is.
            return;
        }
        mdlUser::SaveCurrentUser(screen.Window());
    });
}

void DeleteCurrentUser(ExerciseScreen& screen) {
    QWidget* owner = screen.Window();
    if (gCurrentUser == mdlGlobalConst::kDefaultUser) {
        mdlCommon::ShowMessage(owner, "You cannot delete the default user account.");
        return;
    }
    const QString name = gCurrentUser;
    if (mdlCommon::ShowMessage(owner, "Would you really like to delete user " + name + "?", {},
                               {.yes = true, .no = true, .focusNo = true}) != platform::MsgYes) {
        return;
    }
    const QString notDeleted = "Could not delete user " + name;
    bool deleted = false;
    if (!LearnersFile::Telling(owner, notDeleted, [&deleted, &name] { deleted = mdlUser::DeleteUser(name); })) return;
    if (!deleted) {
        mdlCommon::ShowMessage(owner, notDeleted);
        return;
    }
    // The account is gone whatever follows: a language that cannot be read now is told, and the run goes on
    // as the default user with the language it had.
    LearnersFile::Telling(owner, [] { mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser); });
    mdlCommon::ShowMessage(owner, "User : " + name + " was deleted");
}

void ModifySettings(ExerciseScreen& screen) {
    QWidget* owner = screen.Window();
    if (owner->objectName() != QLatin1String("frmMain")) owner = ReturnToMainScreen(owner);
    frmModifyUser dialog(owner);
    if (dialog.StoredLanguageRead()) dialog.exec();
}

} // namespace mdlMenu
