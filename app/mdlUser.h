#pragma once

#include <QString>

// The learners' accounts (the Users rows) and the program's entry procedure. Operations on an existing
// account work on the current user, mdlGlobalConst::gCurrentUser, through the one connection gDatabase.
//
// Passwords: a new or changed password is stored as an Argon2id string; an empty one as "none". Older
// rows may hold the CRC form of PasswordHash, which is still accepted and is replaced by an Argon2id string
// at the next successful sign-in. A typed password never appears in a message, a log or an error text.
namespace mdlUser {

// The entry procedure of the program.
int Main(int argc, char** argv);

// The older stored form of a password: "none" for an empty text, else the signed decimal CRC16 of the text.
QString PasswordHash(const QString& Text);

// The form a new or changed password is stored in: "none" for an empty password, else an Argon2id string.
// Raises AppError (without the password in it) when the hash cannot be made.
QString StoredPasswordForm(const QString& password);

// The one rule for whether a typed password opens an account whose Password column holds `stored` (a Null
// column read as ""). A stored Null, "" or "none" matches only an empty password; an Argon2id string is
// verified as such; any other value is compared, trimmed, with PasswordHash(typed).
bool PasswordMatches(const QString& stored, const QString& typed);

// For the sign-in password prompt: whether `typed` opens the account `UserName` (False when there is no
// such row). On a match against a stored CRC value the row is given the Argon2id form; a failure of that
// upgrade does not refuse the sign-in. A failure to read the row raises AppError to the caller.
bool SignInPassword(const QString& UserName, const QString& typed);

// "1" when the current user's password was changed to NewPassword; "Incorrect user password" when
// OldPassword does not match or the current user has no row; a failure text when the new value could not
// be stored.
QString ChangePassword(const QString& NewPassword, const QString& OldPassword);

// Deletes the current user's row (UserName is not read) and makes "DefaultUser" the current user in every
// case. True only when a row was deleted; the reserved "DefaultUser" account is never deleted.
bool DeleteUser(const QString& UserName);

// True when the current user's stored DicoPref is "INTVER", or when the row cannot be read.
bool IsInternationalMode();

// The current user's trimmed first name, then a blank and the trimmed last name when that is not Null;
// "No username found" when the row cannot be read.
QString GetUserFullName();

// Creates an account with the password in its stored form and the code of the language caption as its
// DicoPref. "1" when stored, otherwise the text to show to the user (the name is empty, taken or
// reserved, or the row could not be written).
QString AddUser(const QString& UserName, const QString& FirstName, const QString& LastName, const QString& Password,
                const QString& Language);

// Makes the code of Caption the dictionary language of the run and stores it as the current user's
// DicoPref (UserName is not read). Returns whether it was stored.
bool SetUserLanguage(const QString& UserName, const QString& Caption);

// Makes UserName the current user and the language stored for it the dictionary language of the run, read
// as at start. A failure to read the language reaches the caller, with the user already changed.
void SetCurrentUser(const QString& UserName);

} // namespace mdlUser
