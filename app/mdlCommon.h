#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include "common/ShowMessage.h"
#include "platform/DialogSeams.h"

class QUrl;
class QWidget;

// Small procedures that screens and dialogs of every subsystem share.
// mdlCommon keeps the name its callers know; the rest of it is in common/ (IsBetween, ShowMessage,
// TrimBlanks), which the control library uses as well, and help/ShortHelp.h, which stands above this folder.
namespace mdlCommon {

// --- Database password and SQL text --------------------------------------------------------------------

// The database password built from HexText (two hexadecimal digits a character) and the installation's
// key word: character k is the byte of digits 2k, 2k+1 XOR the Windows-1252 code of key-word character k.
// A missing or too short key word, or a text that is not hexadecimal, raises AppError (source
// "DerivePassword"); neither value is ever put into the failure.
QString DerivePassword(const QString& HexText);

// The stored hexadecimal text of the database password from the installation's settings; "" when missing.
QString StoredPasswordHex();

// Text with every apostrophe doubled, for a text that must stand inside an SQL string literal.
QString EscapeApostrophes(const QString& Text);

// The field values of the first row of the statement, in the order of its fields; a Null field gives an
// invalid QVariant. No row gives an empty list. `params` are bound to the statement's "?" placeholders.
// Failures (a bad statement, no connection) raise AppError to the caller.
QVariantList GetFirstRecordValues(const QString& Sql, const QVariantList& params = {});

// --- Errors the program raises itself --------------------------------------------------------------------

// Raises AppError with number ObjectErrorBase + 1 (-2147221503), the given source and description.
[[noreturn]] void RaiseError(const QString& Source, const QString& Description);

// When Condition is false: RaiseError("Assert : Assertion error", Message).
void Assert(bool Condition, const QString& Message);

// --- Controls ---------------------------------------------------------------------------------------------

// True when Ctl is a control (not yet created or already deleted elements are null; pass a QPointer so
// that a deleted control reads as null).
bool ControlExists(const QWidget* Ctl);

// Walks the controls of window (every child widget, in order) and compares each objectName with Name
// ignoring case; at the first match sets Found to it and answers True. Without one, Found is unchanged.
bool FindControlByName(const QWidget* window, const QString& Name, QWidget*& Found);

// --- Opening an address ---------------------------------------------------------------------------------

// Opens an http or https address in the user's browser with the hourglass shown meanwhile. Anything else
// (a file path, another scheme, a malformed address) is refused without a word, and every failure is
// ignored.
void ShellOpen(const QString& Target);

// How ShellOpen hands an accepted address to the desktop. Returns the opener it replaces; an empty one
// restores the desktop's (QDesktopServices::openUrl).
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

// --- Text -------------------------------------------------------------------------------------------------

// The characters "0" to "9" of Text in order; "0" when there are none.
QString DigitsOnly(const QString& Text);

// Text cut at every character that occurs in Separators (case-sensitive). Empty parts stay: a leading or
// trailing separator gives an empty first or last part, an empty Text one empty part.
QStringList SplitAtChars(const QString& Text, const QString& Separators);

// --- Files and folders ------------------------------------------------------------------------------------

// The platform's temporary folder, ending in "/".
QString GetTempDir();

// Creates a new empty file (exclusively, mode 0600) in Folder, or in the temporary folder when Folder is
// empty, named from the first three characters of Prefix, and returns its full path. The caller deletes
// it. Failures raise AppError numbered 10000 | errno.
QString GetTempFile(const QString& Prefix, const QString& Folder);

// A new temporary file for a help document.
QString GetHelpTempFile();

// The program folder's sound folder: "Sounds/Listening/" for exactly "ldrills", "Sounds/Dictionary/" for
// anything else; ends in "/".
QString SoundFolder(const QString& Kind);

// --- Screens ----------------------------------------------------------------------------------------------

// Tells the user through the message box, over the screen in front, that an exercise could not be loaded,
// and returns once closed.
void ReportExerciseLoadError(const QString& ExerciseName);

// The top offset in twips of the design area on the last exercise screen that was loaded.
extern float gFormTop;
void SetFormTop(float Value);

// --- Message box ------------------------------------------------------------------------------------------

using MsgButton = platform::MsgButton;

// Makes the program's message box the one behind platform::ShowMessageBox (start-up calls it once).
void InstallMessageBox();

// After a save of the program's settings that worked: tells the learner, over owner, where the old settings
// file was kept when the save had to set it aside, and that the new one may not outlast a loss of power when its
// folder could not be synced (platform::SettingsSavedMessage); says nothing otherwise.
void TellSettingsSaved(QWidget* owner);

} // namespace mdlCommon
