#pragma once

#include <optional>

#include "platform/Settings.h"

class QWidget;

// mdlUser keeps the name its callers know; it spans app/mdlUser.h, app/CurrentUserSetting.h and its entry
// procedure Main in startup/StartUp.h.
namespace mdlUser {

// Stores the current user (mdlGlobalConst::gCurrentUser) as the one the next start signs in, after a sign-in
// or a switch of user; when the settings cannot be saved the learner is told why, over owner (but where the
// cause is the one the start told, SettingsNotSavedWasTold), and the run goes on as that user; what else the save
// did is told as mdlCommon::TellSettingsSaved tells it. Returns whether it was stored.
bool SaveCurrentUser(QWidget* owner);

// The cause of a store that cannot be written that the start told the learner (none for none): a save of the current
// user that fails for that cause says nothing more, whatever its words now.
void SettingsNotSavedWasTold(const std::optional<platform::SettingsNotSaved>& cause);

} // namespace mdlUser
