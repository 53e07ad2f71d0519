#pragma once

class QWidget;

// mdlUser keeps the name its callers know; it spans app/mdlUser.h, app/CurrentUserSetting.h and its entry
// procedure Main in startup/StartUp.h.
namespace mdlUser {

// Stores the current user (mdlGlobalConst::gCurrentUser) as the one the next start signs in, after a sign-in
// or a switch of user; when the settings cannot be saved the learner is told why, over owner (but where the
// store's changes are not kept, SettingsState::NotWritable, which the start told), and the run goes on as that
// user; what else the save did is told as mdlCommon::TellSettingsSaved tells it. Returns whether it was stored.
bool SaveCurrentUser(QWidget* owner);

} // namespace mdlUser
