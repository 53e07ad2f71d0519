#include "app/mdlUser.h"

#include <QRegularExpression>

#include <cstddef>
#include <utility>

#include "app/mdlCRC.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/Sodium.h"

namespace mdlUser {

namespace {

using mdlGlobalConst::gCurrentUser;
using mdlGlobalConst::kDefaultUser;

const QString kNoPassword = QStringLiteral("none");
const QString kArgon2idPrefix = QStringLiteral("$argon2id$");

// The costs of a stored password: of the pairs of memory and passes the common guidance lists as equal in
// strength for an interactive sign-in, the one that needs the least memory, so that signing in does not
// raise the program's peak memory much.
constexpr unsigned long long kOpsLimit = 5;
constexpr std::size_t kMemLimit = 7 * 1024 * 1024;

// The menus join and split their paths at this character, so a name holding it cannot be reached.
const QChar kMenuPathSeparator = QLatin1Char(':');

platform::Database& Db() {
    if (!mdlGlobalConst::gDatabase) {
        throw platform::AppError(platform::Err::ObjectNotSet, "mdlUser", "The database is not open.");
    }
    return *mdlGlobalConst::gDatabase;
}

// The full name of an account whose row cannot be read.
const QString kNoUserName = QStringLiteral("No username found");

platform::Recordset CurrentUserRow(const QString& columns) {
    return Db().OpenRecordset("SELECT " + columns + " FROM Users WHERE Username = ?", {gCurrentUser});
}

// A failure of the learners' file itself (in use by another program, disk full, not writable, damaged) goes
// on to the caller, which tells the learner why; the operations answer any other failure (no connection) as
// they document. Called only from a handler of e.
void RaiseIfTheFileFailed(const platform::AppError& e) {
    if (platform::FaultOf(e) != platform::DataFault::Other) throw;
}

bool IsReservedName(const QString& name) { return name.compare(kDefaultUser, Qt::CaseInsensitive) == 0; }

// The UTF-8 bytes of a password, wiped when they go out of scope.
class PasswordBytes {
public:
    PasswordBytes(const platform::SodiumApi& sodium, const QString& password)
        : sodium_(sodium), bytes_(password.toUtf8()) {}
    ~PasswordBytes() { sodium_.MemZero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    const platform::SodiumApi& sodium_;
    QByteArray bytes_;
};

bool IsArgon2id(const QString& value) { return value.startsWith(kArgon2idPrefix); }

// A stored value names the costs its check takes: one that asks for more than eight times today's memory,
// passes or lanes (or whose figures cannot be read) is taken as damaged and opens nothing, so that no
// value can make a sign-in take minutes and gigabytes.
constexpr int kCostCap = 8;

bool WithinCostCap(const QString& value) {
    static const QRegularExpression costs(
        QStringLiteral(R"(^\$argon2id\$(?:v=\d{1,10}\$)?m=(\d{1,10}),t=(\d{1,10}),p=(\d{1,10})\$)"));
    const QRegularExpressionMatch match = costs.match(value);
    return match.hasMatch() && match.captured(1).toULongLong() <= kCostCap * kMemLimit / 1024 &&
           match.captured(2).toULongLong() <= kCostCap * kOpsLimit && match.captured(3).toULongLong() <= kCostCap;
}

// Whether an Argon2id value was made with other costs than today's.
bool NeedsRehash(const QString& value) {
    const QByteArray hashed = value.toLatin1();
    return platform::Sodium().PwhashStrNeedsRehash(hashed.constData(), kOpsLimit, kMemLimit) != 0;
}

} // namespace

QString PasswordHash(const QString& Text) {
    if (Text.isEmpty()) return kNoPassword;
    return QString::number(mdlCRC::CRC16(Text));
}

QString StoredPasswordForm(const QString& password) {
    if (password.isEmpty()) return kNoPassword;
    const platform::SodiumApi& sodium = platform::Sodium();
    const PasswordBytes bytes(sodium, password);
    char hashed[crypto_pwhash_STRBYTES];
    if (sodium.PwhashStrAlg(hashed, bytes.data(), bytes.size(), kOpsLimit, kMemLimit, crypto_pwhash_ALG_ARGON2ID13) !=
        0) {
        throw platform::AppError(platform::Err::OutOfMemory, "mdlUser", "The password could not be protected.");
    }
    return QString::fromLatin1(hashed);
}

bool IsNoPassword(const QString& stored) {
    const QString value = stored.trimmed();
    return value.isEmpty() || value == kNoPassword;
}

bool PasswordMatches(const QString& stored, const QString& typed) {
    const QString value = stored.trimmed();
    if (IsNoPassword(value)) return typed.isEmpty();
    if (IsArgon2id(value)) {
        if (!WithinCostCap(value)) return false;
        const platform::SodiumApi& sodium = platform::Sodium();
        const QByteArray hashed = value.toLatin1();
        const PasswordBytes bytes(sodium, typed);
        return sodium.PwhashStrVerify(hashed.constData(), bytes.data(), bytes.size()) == 0;
    }
    return value == PasswordHash(typed);
}

SignIn SignInPassword(const QString& UserName, const QString& typed) {
    platform::Recordset row = Db().OpenRecordset("SELECT Password FROM Users WHERE Username = ?", {UserName});
    if (row.RecordCount() == 0) return SignIn::Refused;
    const platform::FieldValue stored = row.Fields("Password");
    const QString value = stored.ToString().trimmed();
    if (!PasswordMatches(value, typed)) return SignIn::Refused;
    if (IsNoPassword(value)) return SignIn::Opened;
    if (!IsArgon2id(value)) return SignIn::OpenedByOlderForm;
    if (NeedsRehash(value)) {
        try {
            // Only the value just verified is replaced, so a change made meanwhile is kept.
            Db().Execute("UPDATE Users SET Password = ? WHERE Username = ? AND Password = ?",
                         {StoredPasswordForm(typed), UserName, stored.Value()});
        } catch (const platform::AppError&) {
            // The value keeps working; it is made again at the next sign-in.
        }
    }
    return SignIn::Opened;
}

QString ChangePassword(const QString& NewPassword, const QString& OldPassword) {
    try {
        platform::Recordset row = CurrentUserRow("Password");
        if (row.RecordCount() == 0 || !PasswordMatches(row.Fields("Password").ToString(), OldPassword)) {
            return kIncorrectPassword;
        }
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return kIncorrectPassword;
    }
    try {
        if (Db().Execute("UPDATE Users SET Password = ? WHERE Username = ?",
                         {StoredPasswordForm(NewPassword), gCurrentUser}) == 1) {
            return QStringLiteral("1");
        }
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
    }
    return QStringLiteral("The new password could not be saved.");
}

bool DeleteUser(const QString& /*UserName*/) {
    if (IsReservedName(gCurrentUser)) return false;
    try {
        if (Db().Execute("DELETE FROM Users WHERE Username = ?", {gCurrentUser}) == 0) return false;
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return false;
    }
    gCurrentUser = kDefaultUser;
    return true;
}

bool IsInternationalMode() {
    try {
        platform::Recordset row = CurrentUserRow("*");
        if (row.RecordCount() == 0) return true;
        return row.Fields("DicoPref").ToString() == mdlDictionary::kInternational;
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return true;
    }
}

QString GetUserFullName() {
    try {
        return GetUserFullName(Db(), gCurrentUser);
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return kNoUserName;
    }
}

QString GetUserFullName(platform::Database& db, const QString& account) {
    try {
        platform::Recordset row =
            db.OpenRecordset("SELECT FirstName, LastName FROM Users WHERE Username = ?", {account});
        if (row.RecordCount() == 0) return kNoUserName;
        QString name = row.Fields("FirstName").ToString().trimmed();
        const platform::FieldValue last = row.Fields("LastName");
        if (!last.IsNull()) name += ' ' + last.ToString().trimmed();
        return name;
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return kNoUserName;
    }
}

QString NewUserName(const QString& typed) { return typed.trimmed(); }

QString AddUser(const QString& UserName, const QString& FirstName, const QString& LastName, const QString& Password,
                const QString& Language, Refusal* refusal) {
    const auto answer = [refusal](Refusal kind, const QString& text) {
        if (refusal) *refusal = kind;
        return text;
    };
    const QString name = NewUserName(UserName);
    if (name.isEmpty()) return answer(Refusal::Name, QStringLiteral("Please enter a user name."));
    if (name.toUcs4().size() > kMaxUserNameLength) {
        return answer(Refusal::Name,
                      QStringLiteral("A user name can have at most %1 characters.").arg(kMaxUserNameLength));
    }
    if (name.contains(kMenuPathSeparator)) {
        return answer(Refusal::Name,
                      QStringLiteral("A user name cannot contain a colon (%1).").arg(kMenuPathSeparator));
    }
    if (IsReservedName(name)) return answer(Refusal::Name, QStringLiteral("The name DefaultUser is reserved."));
    try {
        if (Db().OpenRecordset("SELECT Username FROM Users WHERE Username = ?", {name}).RecordCount() > 0) {
            return answer(Refusal::Name, QStringLiteral("A user with this name already exists."));
        }
        if (Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName, DicoPref) VALUES (?, ?, ?, ?, ?)",
                         {name, StoredPasswordForm(Password), FirstName, LastName,
                          mdlDictionary::LanguageCode(Language)}) == 1) {
            return answer(Refusal::None, QStringLiteral("1"));
        }
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
    }
    return answer(Refusal::Store, kNewUserNotSaved);
}

bool SetUserLanguage(const QString& /*UserName*/, const QString& Caption) {
    const QString code = mdlDictionary::LanguageCode(Caption);
    mdlGlobalConst::gDicoLanguage = code;
    try {
        return Db().Execute("UPDATE Users SET DicoPref = ? WHERE Username = ?", {code, gCurrentUser}) == 1;
    } catch (const platform::AppError& e) {
        RaiseIfTheFileFailed(e);
        return false;
    }
}

void SetCurrentUser(const QString& UserName) {
    const QString before = std::exchange(gCurrentUser, UserName);
    try {
        mdlGlobalConst::gDicoLanguage = mdlDictionary::ReadDicoLanguage({});
    } catch (...) {
        // The user and the language change together or not at all.
        gCurrentUser = before;
        throw;
    }
}

} // namespace mdlUser
