#pragma once

#include <QString>

class ExerciseScreen;

// The account leaves of the program's own menu, run over the screen the menu was used from.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// Makes Name the current user, through the password prompt when the account has a password, and stores
// it in the settings; a prompt refused or closed stores nothing. Name already current is told and changes
// nothing. A learners' file
// that cannot be read is told as such, and the user stays.
void SwitchUser(ExerciseScreen& Screen, const QString& Name);

// Deletes the current user's account after asking (No is focused); the default account is refused. The
// current user becomes the default user only when the account was deleted; a deletion the learners' file
// refused says why.
void DeleteCurrentUser(ExerciseScreen& Screen);

// The language dialog over the main screen, returning to it first from any other screen. It opens only
// with the language stored for the user: a learners' file that cannot be read is told instead.
void ModifySettings(ExerciseScreen& Screen);

} // namespace mdlMenu
