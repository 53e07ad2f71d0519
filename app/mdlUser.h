#pragma once

#include <QString>

namespace platform {
class Database;
}

// The learners' accounts (the Users rows). Operations on an existing account work on the current user,
// mdlGlobalConst::gCurrentUser, through the one connection gDatabase.
// A failure of the learners' file itself (in use by another program, disk full, not writable, damaged)
// raises AppError from every operation, for the caller to tell through LearnersFile::Telling; the answers
// given below for a failure are those to any other failure (no connection).
//
// Passwords: a new or changed password is stored as an Argon2id string with the costs of an interactive
// sign-in; an empty one as "none". A value made with other costs is made again at the next successful
// sign-in. Older rows may hold the CRC form of PasswordHash, which is still accepted; since other passwords
// share its value, a sign-in with it never rewrites the row: the learner is asked to choose a new password.
// A typed password never appears in a message, a log or an error text.
// mdlUser keeps the name its callers know; it spans app/mdlUser.h, app/CurrentUserSetting.h and its entry
// procedure Main in startup/StartUp.h.
namespace mdlUser {

// The older stored form of a password: "none" for an empty text, else the signed decimal CRC16 of the text.
QString PasswordHash(const QString& Text);

// The form a new or changed password is stored in: "none" for an empty password, else an Argon2id string.
// Raises AppError (without the password in it) when the hash cannot be made.
QString StoredPasswordForm(const QString& password);

// Whether a stored Password value (a Null column read as "") stands for an empty password: "" or "none",
// blanks around either ignored. Such an account is opened without asking for a password.
bool IsNoPassword(const QString& stored);

// The one rule for whether a typed password opens an account whose Password column holds `stored` (a Null
// column read as ""). A value for which IsNoPassword holds matches only an empty password; an Argon2id
// string is verified as such; any other value is compared, trimmed, with PasswordHash(typed).
bool PasswordMatches(const QString& stored, const QString& typed);

enum class SignIn {
    Refused,
    Opened,
    // Opened by a match with the older CRC form, which other passwords match too: the stored value is left
    // as it is, and the learner is to choose a new password.
    OpenedByOlderForm,
};

// For the sign-in password prompt: whether `typed` opens the account `UserName` (Refused when there is no
// such row). An Argon2id value made with other costs than today's is made again from the typed password;
// a failure to store it does not refuse the sign-in. A failure to read the row raises AppError.
SignIn SignInPassword(const QString& UserName, const QString& typed);

// The refusal of a password that does not open the account.
inline const QString kIncorrectPassword = QStringLiteral("Incorrect user password");

// "1" when the current user's password was changed to NewPassword; kIncorrectPassword when
// OldPassword does not match or the current user has no row; a failure text when the new value could not
// be stored for another reason than the file's.
QString ChangePassword(const QString& NewPassword, const QString& OldPassword);

// Deletes the current user's row (UserName is not read) and then makes "DefaultUser" the current user. True
// only when a row was deleted; otherwise the current user stays. The reserved "DefaultUser" account is never
// deleted.
bool DeleteUser(const QString& UserName);

// True when the current user's stored DicoPref is "INTVER", or when the row cannot be read.
bool IsInternationalMode();

// The current user's trimmed first name, then a blank and the trimmed last name when that is not Null;
// "No username found" when the row cannot be read.
QString GetUserFullName();
// The same of account, read on db.
QString GetUserFullName(platform::Database& db, const QString& account);

// The name AddUser stores an account under: the typed name without blanks around it.
QString NewUserName(const QString& typed);

// The longest user name, in characters: the menus that list the accounts show a name of this length.
inline constexpr int kMaxUserNameLength = 40;

// What AddUser answers when the row could not be written.
inline const QString kNewUserNotSaved = QStringLiteral("The new user could not be saved.");

// What a refusal of AddUser is about: the name, or the store (the row could not be written).
enum class Refusal { None, Name, Store };

// Creates an account under NewUserName(UserName), with the password in its stored form and the code of the
// language caption as its DicoPref. "1" when stored, otherwise the text to show to the user: the name is
// empty, longer than kMaxUserNameLength, taken, reserved or holds ":" (the menus split their paths there),
// or the row could not be written. `refusal`, when given, tells which.
QString AddUser(const QString& UserName, const QString& FirstName, const QString& LastName, const QString& Password,
                const QString& Language, Refusal* refusal = nullptr);

// Makes the code of Caption the dictionary language of the run and stores it as the current user's
// DicoPref (UserName is not read). Returns whether it was stored.
bool SetUserLanguage(const QString& UserName, const QString& Caption);

// Makes UserName the current user and the language stored for it the dictionary language of the run, read
// as at start. A failure to read the language reaches the caller, with the user and the language unchanged.
void SetCurrentUser(const QString& UserName);

} // namespace mdlUser
