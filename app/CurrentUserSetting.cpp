#include "app/CurrentUserSetting.h"

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "platform/Settings.h"

namespace mdlUser {

namespace {

std::optional<platform::SettingsNotSaved>& ToldAtTheStart() {
    static std::optional<platform::SettingsNotSaved> told;
    return told;
}

} // namespace

void SettingsNotSavedWasTold(const std::optional<platform::SettingsNotSaved>& cause) { ToldAtTheStart() = cause; }

bool SaveCurrentUser(QWidget* owner) {
    using namespace mdlGlobalConst;
    if (platform::SaveSetting(kAppName, kSection, QStringLiteral("CurrentUser"), gCurrentUser)) {
        mdlCommon::TellSettingsSaved(owner);
        return true;
    }
    // A cause the start told is told once; one that came since is told.
    if (platform::SettingsNotSavedCause(kAppName) != ToldAtTheStart()) {
        mdlCommon::ShowMessage(owner, platform::SettingsNotSavedMessage(kAppName));
    }
    return false;
}

} // namespace mdlUser
