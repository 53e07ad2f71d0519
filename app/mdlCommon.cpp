/*
 * Implements the shared helpers: reading the database password from the installation settings,
 * one-row queries on the global database, raising AppError, finding child controls by name,
 * opening web addresses, text splitting, temporary files and notices through the program's message
 * box. ShellOpen hands addresses to a replaceable opener held in a function-local static, which
 * SetUrlOpener swaps; while it is empty, QDesktopServices opens them. RaiseError throws
 * platform::AppError, so every call to it ends the calling procedure.
 */
#include "app/mdlCommon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <utility>

#include "app/Forms.h"
#include "app/frmMsg.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "platform/AppError.h"
#include "platform/Codepage.h"
#include "platform/DialogSeams.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"

namespace mdlCommon {

float gFormTop = 0.0F;

namespace {

QString InstallationSetting(const QString& key) {
    // Every installation key read here lives under the "Database/" group.
    return mdlGlobalConst::InstallationSetting(QStringLiteral("Database/") + key);
}

// The value of one hexadecimal digit, or -1.
int HexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    return -1;
}

UrlOpener& UrlOpenerSeam() {
    // Starts empty, so until SetUrlOpener installs one, ShellOpen uses QDesktopServices.
    static UrlOpener opener;
    return opener;
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // An address with no host, such as "http:page", is refused even with the right scheme.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

class HourglassCursor {
public:
    // Restoring in the destructor puts the cursor back however ShellOpen's block is left, a throw
    // included.
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// The window a notice is shown over: the screen in front; before any screen is listed, the window the
// user is working in, else any shown one.
QWidget* NoticeOwner() {
    if (QWidget* front = Forms::Front()) {
        return front;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // Reached only when no screen is in front and no window is active; the answer may be null, and
    // the request then has no owner.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isWindow() && !window->isHidden()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

QString DerivePassword(const QString& HexText) {
    const QString procedure = QStringLiteral("DerivePassword");
    const QByteArray keyWord = platform::ToCp1252(InstallationSetting(QStringLiteral("PasswordKey")));
    // (n + 1) / 2 rounds up, so a 5-digit text needs 3 key characters; RaiseError throws, so the
    // loop below never reads past the key.
    if (keyWord.size() < (HexText.size() + 1) / 2) {
        RaiseError(procedure, QStringLiteral("The installation's password key is missing or too short"));
    }
    QByteArray password;
    // An odd last digit stands alone, as the two-character cut at the end of the text leaves it.
    for (qsizetype i = 0; i < HexText.size(); i += 2) {
        int value = 0;
        for (const QChar digit : HexText.mid(i, 2)) {
            const int digitValue = HexDigit(digit);
            if (digitValue < 0) {
                RaiseError(procedure, QStringLiteral("The stored password text is not hexadecimal"));
            }
            value = value * 16 + digitValue;
        }
        // For example, at i = 2 the digits "4A" give 74, which is XORed with key byte 1.
        password.append(static_cast<char>(value ^ static_cast<uchar>(keyWord.at(i / 2))));
    }
    return platform::FromCp1252(password);
}

QString StoredPasswordHex() { return InstallationSetting(QStringLiteral("PasswordHex")); }

QString EscapeApostrophes(const QString& Text) {
    QString escaped = Text;
    // replace works on the copy: "it's" becomes "it''s".
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QVariantList GetFirstRecordValues(const QString& Sql, const QVariantList& params) {
    if (mdlGlobalConst::gDatabase == nullptr) {
        // Raises before any query when no database is open.
        RaiseError(QStringLiteral("GetFirstRecordValues"), QStringLiteral("The database is not open"));
    }
    platform::Recordset records = mdlGlobalConst::gDatabase->OpenRecordset(Sql, params);
    QVariantList values;
    if (records.RecordCount() == 0) {
        return values;
    }
    // Moves to the first row before reading, whatever the recordset's starting position.
    records.MoveFirst();
    for (int field = 0; field < records.FieldCount(); ++field) {
        values.append(records.Fields(field).Value());
    }
    return values;
}

void RaiseError(const QString& Source, const QString& Description) {
    throw platform::AppError(platform::Err::ObjectError, Source, Description);
}

void Assert(bool Condition, const QString& Message) {
    if (!Condition) {
        RaiseError(QStringLiteral("Assert : Assertion error"), Message);
    }
}

bool ControlExists(const QWidget* Ctl) { return Ctl != nullptr; }

bool FindControlByName(const QWidget* window, const QString& Name, QWidget*& Found) {
    if (window == nullptr) {
        return false;
    }
    // findChildren searches recursively, so controls inside nested containers are found too.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->objectName().compare(Name, Qt::CaseInsensitive) == 0) {
            Found = control;
            return true;
        }
    }
    return false;
}

void ShellOpen(const QString& Target) {
    mdlError::IgnoringFailure([&] {
        // StrictMode makes a malformed address invalid, and IsWebAddress then refuses it.
        const QUrl url(Target, QUrl::StrictMode);
        if (!IsWebAddress(url)) {
            return;
        }
        // The hourglass shows only for an accepted address and is restored when the lambda
        // returns.
        const HourglassCursor hourglass;
        if (UrlOpenerSeam()) {
            // The opener's bool answer is not used.
            UrlOpenerSeam()(url);
        } else {
            QDesktopServices::openUrl(url);
        }
    });
}

// Returns the previous opener so that a caller can put it back later.
UrlOpener SetUrlOpener(UrlOpener opener) { return std::exchange(UrlOpenerSeam(), std::move(opener)); }

QString DigitsOnly(const QString& Text) {
    QString digits;
    for (const QChar c : Text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        }
    }
    // "a1b2" gives "12"; "abc" gives "0".
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QStringList SplitAtChars(const QString& Text, const QString& Separators) {
    // Starting with one empty part makes an empty Text give one empty part and makes each
    // separator open a new one: "a,,b" split at "," gives "a", "", "b".
    QStringList parts{QString()};
    for (const QChar c : Text) {
        if (Separators.contains(c)) {
            parts.append(QString());
        } else {
            parts.last().append(c);
        }
    }
    return parts;
}

QString GetTempDir() {
    const QString folder = platform::TempFolder();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString GetTempFile(const QString& Prefix, const QString& Folder) {
    platform::TempFile file(Prefix, Folder);
    // After Close and Keep the file stays on disk once `file` is destroyed; only its path is
    // returned.
    file.Close();
    file.Keep();
    return file.Path();
}

QString GetHelpTempFile() { return GetTempFile(QStringLiteral("tvhlp"), GetTempDir()); }

QString SoundFolder(const QString& Kind) {
    // The comparison is case-sensitive, so "LDrills" gets the dictionary folder.
    return mdlGlobalConst::AppPath() + (Kind == QLatin1String("ldrills") ? QStringLiteral("Sounds/Listening/")
                                                                         : QStringLiteral("Sounds/Dictionary/"));
}

void ReportExerciseLoadError(const QString& ExerciseName) {
    platform::MessageBoxRequest request;
    // May be null when no window is shown.
    request.owner = NoticeOwner();
    request.message =
        QStringLiteral("Could not load exercise ") + ExerciseName + QStringLiteral(". Please report this error.");
    platform::ShowMessageBox(request);
}

void SetFormTop(float Value) { gFormTop = Value; }

void InstallMessageBox() { platform::SetMessageBoxHandler(&frmMsg::Show); }

void TellSettingsSaved(QWidget* owner) {
    const QString saved = platform::SettingsSavedMessage(mdlGlobalConst::kAppName);
    // An empty message means there is nothing to tell, and no box is shown.
    if (!saved.isEmpty()) ShowMessage(owner, saved);
}

} // namespace mdlCommon
