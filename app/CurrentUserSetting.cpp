#include "app/CurrentUserSetting.h"

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "platform/Settings.h"

namespace mdlUser {

namespace {

QString& ToldAtTheStart() {
    static QString told;
    return told;
}

} // namespace

void SettingsNotSavedWasTold(const QString& message) { ToldAtTheStart() = message; }

bool SaveCurrentUser(QWidget* owner) {
    using namespace mdlGlobalConst;
    if (platform::SaveSetting(kAppName, kSection, QStringLiteral("CurrentUser"), gCurrentUser)) {
        mdlCommon::TellSettingsSaved(owner);
        return true;
    }
    // A cause the start told is told once; one that came since is told.
    if (const QString why = platform::SettingsNotSavedMessage(kAppName); why != ToldAtTheStart()) {
        mdlCommon::ShowMessage(owner, why);
    }
    return false;
}

} // namespace mdlUser
