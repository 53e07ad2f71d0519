#include "app/CurrentUserSetting.h"

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "platform/Settings.h"

namespace mdlUser {

bool SaveCurrentUser(QWidget* owner) {
    using namespace mdlGlobalConst;
    if (platform::SaveSetting(kAppName, kSection, QStringLiteral("CurrentUser"), gCurrentUser)) {
        mdlCommon::TellSettingsSaved(owner);
        return true;
    }
    // A store whose changes are not kept was told at the start, once.
    if (platform::SettingsStatus(kAppName) != platform::SettingsState::NotWritable) {
        mdlCommon::ShowMessage(owner, platform::SettingsNotSavedMessage(kAppName));
    }
    return false;
}

} // namespace mdlUser
