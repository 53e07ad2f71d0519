/*
 * Tests the user-account module: password forms (the older signed CRC form and Argon2id strings),
 * sign-in outcomes with remaking of stored values, and adding, deleting and changing accounts in
 * the Users table. Free tests call the pure functions directly. The Users fixture holds a
 * ProgramFixture and offers helpers that insert, count and read rows through bound SQL parameters.
 * The module takes the account it works on from the global gCurrentUser, so each fixture test sets
 * it before calling ChangePassword, DeleteUser, IsInternationalMode or GetUserFullName. Some tests
 * close the global database or add temporary triggers, so the module meets a missing connection or
 * a refused write.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include "app/mdlCRC.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "support/ProgramFixture.h"

using mdlGlobalConst::gCurrentUser;
using mdlGlobalConst::gDatabase;

namespace {

// Content given to the fixture. The tests find the Users table, a DefaultUser row whose password
// reads "none", and the ExamResults table already present, since this script makes none of them.
const char* kUsersContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
// The exact text ChangePassword returns for a wrong old password, a missing row and a closed
// connection alike.
const QString kIncorrect = "Incorrect user password";
// PasswordHash("abc"), as the first test checks. Rows given this value take "abc" as their
// password under the older form.
const QString kUsersAbcHash = "-26824";

// Names that break string-built SQL or code-page conversions, and names of accounts made before new names
// were trimmed and refused ":".
const QString kAwkwardNames[] = {
    "O'Brien", "Zoë \"Z\"; DROP TABLE Users;--", "Ἀλέξανδρος", "日本の先生", "It''s", " Bo ", "a:b"};
// Made with the lowest costs, which the string carries, so checking it takes no time.
const QString kCheapArgon2id =
    "$argon2id$v=19$m=8,t=1,p=1$KikRwaoulV3EZSHTPjx8yQ$MKZsH91TL7zoJQ6n7uqPMFM3v7fwv8hkb2Or3WGTWUg";
// Password of both Argon2id constants. Its non-ASCII letters and CJK characters make the UTF-8
// handling matter: the same text without " 日本" is refused.
const QString kCheapPassword = QString::fromUtf8("Pässwörd 日本");
// The same password, made at the costs stored before the present ones (19 MiB, two passes).
const QString kFormerCostsArgon2id =
    "$argon2id$v=19$m=19456,t=2,p=1$1tma9ydpAU/Ee09gBEXRtA$4Upu3FLe2flh42hC24IitZHDNxlrMvxfxMgxW7NRlr4";
// Cost segment of the forms StoredPasswordForm writes. m counts KiB as in the Argon2 string
// format, so 7168 is 7 MiB, with five passes and one lane.
const QString kInteractiveCosts = "$m=7168,t=5,p=1$";

// gtest builds a new fixture, and so a new fx, for every TEST_F below.
class Users : public ::testing::Test {
protected:
    testsupport::ProgramFixture fx{kUsersContent};

    // Values are bound, not spliced into SQL, so quotes and non-Latin names reach the row
    // unchanged. An empty QVariant is stored as NULL, as the Bo cases read back.
    void AddRow(const QString& name, const QVariant& password, const QVariant& first = {}, const QVariant& last = {},
                const QVariant& pref = {}) {
        fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName, DicoPref) VALUES (?, ?, ?, ?, ?)",
                        {name, password, first, last, pref});
    }
    // Counts rows whose Username equals name under the table's own comparison. Tests use it to
    // check that a delete or refusal wrote nothing.
    long RowCount(const QString& name) {
        return fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = ?", {name}).RecordCount();
    }
    // Answers a null FieldValue both for a missing row and for a NULL password, so callers that
    // need the difference use RowCount.
    platform::FieldValue StoredPassword(const QString& name) {
        auto rs = fx.Db().OpenRecordset("SELECT Password FROM Users WHERE Username = ?", {name});
        return rs.RecordCount() ? rs.Fields("Password") : platform::FieldValue();
    }
    // Makes every write of `action` (UPDATE, INSERT, DELETE) on Users fail for no cause of the file, as a
    // fault of the program's own statements would.
    void RefuseWrites(const QString& action) {
        // The trigger inserts NULL into a NOT NULL column before each matching statement, so
        // SQLite aborts that statement and the row stays as it was. IF NOT EXISTS lets the Refused
        // table be shared by triggers for different actions.
        fx.Db().ExecuteScript(
            "CREATE TEMP TABLE IF NOT EXISTS Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER Refuse" + action +
            " BEFORE " + action + " ON learners.Users BEGIN INSERT INTO Refused VALUES (NULL); END;");
    }
};

// PasswordHash turns the text into Windows-1252 bytes, takes CRC16 and writes it as signed
// decimal. For example, check value 0xBB3D is 47933, and 47933 - 65536 gives -17603. Empty text
// gives "none", not the "0" its CRC would give.
TEST(PasswordHash, CrcOfTheWindows1252BytesAsSignedDecimal) {
    const struct {
        QString text;
        QString hash;
    } cases[] = {
        {"", "none"},
        {"abc", kUsersAbcHash},
        {"123456789", "-17603"},            // the CRC-16/ARC check value 0xBB3D
        {"A", "12480"},                     // positive values carry no sign
        {QString::fromUtf8("é"), "-28991"}, // byte 0xE9; its UTF-8 bytes would give -29040
        {QString::fromUtf8("€"), "-24575"}, // byte 0x80
        {QString::fromUtf8("Pässwörd"), "14193"},
        {QString::fromUtf8("日"), "4160"}, // not in the code page: counts as "?"
    };
    // The streamed text names the failing case, since several expectations share one line.
    for (const auto& c : cases) {
        EXPECT_EQ(mdlUser::PasswordHash(c.text), c.hash) << c.text.toStdString();
    }
    // CRC16 answers a signed 16-bit value, so the unsigned check value is compared through qint16.
    EXPECT_EQ(mdlCRC::CRC16(""), 0);
    EXPECT_EQ(mdlCRC::CRC16("123456789"), qint16(-17603));
}

// Blanks around the stored value are ignored. "" and "none" mean no password, which only an empty
// typed password opens. Typing the word "none" opens nothing.
TEST(PasswordMatches, EmptyFormsAndCrcValues) {
    const struct {
        QString stored;
        QString typed;
        bool matches;
    } cases[] = {
        {"", "", true},
        {"", "x", false},
        {"none", "", true},
        {"none", "none", false},
        {"  none ", "", true},
        {kUsersAbcHash, "abc", true},
        {" -26824  ", "abc", true},
        {kUsersAbcHash, "abd", false},
        {kUsersAbcHash, "", false},
        {"-28991", QString::fromUtf8("é"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlUser::PasswordMatches(c.stored, c.typed), c.matches)
            << "stored '" << c.stored.toStdString() << "', typed '" << c.typed.toStdString() << "'";
    }
}

// A stored value starting with the Argon2id prefix is verified with its own salt and costs rather
// than compared as text, and trailing blanks are ignored. A missing " 日本" or an empty password is
// refused.
TEST(PasswordMatches, Argon2idStringsAreVerifiedNotCompared) {
    EXPECT_TRUE(mdlUser::PasswordMatches(kCheapArgon2id, kCheapPassword));
    EXPECT_TRUE(mdlUser::PasswordMatches(kCheapArgon2id + "  ", kCheapPassword));
    EXPECT_FALSE(mdlUser::PasswordMatches(kCheapArgon2id, QString::fromUtf8("Pässwörd")));
    EXPECT_FALSE(mdlUser::PasswordMatches(kCheapArgon2id, ""));
    // An empty new password is stored as the word "none", not hashed.
    EXPECT_EQ(mdlUser::StoredPasswordForm(""), "none");
}

// The form must start with version 19 and today's costs, and it must verify against the password
// it was made from.
TEST(PasswordMatches, NewPasswordsAreStoredWithTheCostsOfAnInteractiveSignIn) {
    const QString stored = mdlUser::StoredPasswordForm("n3w pass");
    EXPECT_TRUE(stored.startsWith("$argon2id$v=19" + kInteractiveCosts)) << stored.toStdString();
    EXPECT_TRUE(mdlUser::PasswordMatches(stored, "n3w pass"));
}

// Forms of kCheapPassword whose costs are up to eight times today's (7 MiB, five passes, one lane), and
// beyond: a form beyond opens nothing, whatever the password, so that no stored value can make a sign-in
// take minutes and gigabytes.
const struct {
    const char* what;
    QString stored;
    // Whether kCheapPassword opens the form. False means refused whatever password is typed.
    bool opens;
} kStoredCosts[] = {
    {"today's costs", "", true},
    {"passes at the cap",
     "$argon2id$v=19$m=8,t=40,p=1$hIJR3eGwtda0OfgXvseqlA$QQrCq388o0VwE0OHi8Y3NMGYrPxdDKmvLdK+dFQXKpQ", true},
    {"memory at the cap",
     "$argon2id$v=19$m=57344,t=1,p=1$tf63iR8wqXZtuBjVrLaYzg$JFxLmE1i1NNeSoNIhD5PvQ1UeoiHnMp8Rj3ArL012Y0", true},
    {"passes beyond the cap",
     "$argon2id$v=19$m=8,t=41,p=1$gUp38F8AG4dJnMaqhEeaIw$BBTwM8GVW3M+krKeLaKNiB1R/Zdw0THb41nbOzPIiok", false},
    {"memory beyond the cap",
     "$argon2id$v=19$m=57345,t=1,p=1$48qbVI/muCDkyr/fOGqw9g$M3HFdFnemKs2t7LOSfa1g/se8CrDUZuiMjcXQDj3TDk", false},
    {"a gibibyte of memory",
     "$argon2id$v=19$m=1048576,t=5,p=1$48qbVI/muCDkyr/fOGqw9g$M3HFdFnemKs2t7LOSfa1g/se8CrDUZuiMjcXQDj3TDk", false},
    {"lanes beyond the cap",
     "$argon2id$v=19$m=128,t=1,p=9$48qbVI/muCDkyr/fOGqw9g$M3HFdFnemKs2t7LOSfa1g/se8CrDUZuiMjcXQDj3TDk", false},
    {"figures too long to read",
     "$argon2id$v=19$m=00000000008,t=1,p=1$KikRwaoulV3EZSHTPjx8yQ$MKZsH91TL7zoJQ6n7uqPMFM3v7fwv8hkb2Or3WGTWUg", false},
    {"figures that are not numbers",
     "$argon2id$v=19$m=8,t=x,p=1$KikRwaoulV3EZSHTPjx8yQ$MKZsH91TL7zoJQ6n7uqPMFM3v7fwv8hkb2Or3WGTWUg", false},
    {"figures out of order",
     "$argon2id$v=19$t=1,m=8,p=1$KikRwaoulV3EZSHTPjx8yQ$MKZsH91TL7zoJQ6n7uqPMFM3v7fwv8hkb2Or3WGTWUg", false},
};

// The cap is eight times today's costs in each figure: 5 × 8 = 40 passes and 7168 × 8 = 57344 KiB,
// so t=41 or m=57345 is refused. Lanes above 1, figures written with leading zeros, non-numeric
// figures and figures in another order are refused too.
TEST(PasswordMatches, AStoredFormAskingForMoreThanEightTimesTodaysCostsOpensNothing) {
    for (const auto& c : kStoredCosts) {
        SCOPED_TRACE(c.what);
        // An empty entry is filled with a form made now, so that case follows whatever costs
        // StoredPasswordForm uses.
        const QString stored = c.stored.isEmpty() ? mdlUser::StoredPasswordForm(kCheapPassword) : c.stored;
        EXPECT_EQ(mdlUser::PasswordMatches(stored, kCheapPassword), c.opens);
    }
}

// Only the lowercase word "none", or nothing, counts once spaces and tabs around it are removed.
// Inner blanks and other letter cases make it an ordinary stored value.
TEST(IsNoPassword, EmptyFormsWithOrWithoutBlanks) {
    const struct {
        QString stored;
        bool none;
    } cases[] = {
        {"", true},      {"none", true},   {" none ", true},       {"\tnone", true}, {"   ", true},
        {"None", false}, {"nonE ", false}, {kUsersAbcHash, false}, {"n one", false}, {kCheapArgon2id, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlUser::IsNoPassword(c.stored), c.none) << "'" << c.stored.toStdString() << "'";
        // PasswordMatches with an empty typed password must agree with IsNoPassword for every
        // case.
        EXPECT_EQ(mdlUser::PasswordMatches(c.stored, ""), c.none) << "'" << c.stored.toStdString() << "'";
    }
}

// ChangePassword takes the new password first and the old second, and answers "1" on success.
// DefaultUser starts with no password, so an empty old password is accepted.
TEST_F(Users, ChangePasswordStoresTheNewPasswordAsArgon2id) {
    EXPECT_EQ(mdlUser::ChangePassword("n3w pass", ""), "1");
    const QString stored = StoredPassword("DefaultUser").ToString();
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_TRUE(mdlUser::PasswordMatches(stored, "n3w pass"));
}

// "ann" finds the row "Ann", so the account lookup ignores ASCII case. A NULL password acts as
// none: a non-empty old password is refused and the NULL is left in place, while an empty one
// succeeds and writes "none".
TEST_F(Users, ChangePasswordToEmptyStoresNoneAndNullCountsAsNone) {
    AddRow("Ann", kUsersAbcHash);
    gCurrentUser = "ann";
    EXPECT_EQ(mdlUser::ChangePassword("", "abc"), "1");
    EXPECT_EQ(StoredPassword("Ann").ToString(), "none");

    AddRow("Bo", QVariant());
    gCurrentUser = "Bo";
    EXPECT_EQ(mdlUser::ChangePassword("x", "y"), kIncorrect);
    EXPECT_TRUE(StoredPassword("Bo").IsNull());
    EXPECT_EQ(mdlUser::ChangePassword("", ""), "1");
    EXPECT_EQ(StoredPassword("Bo").ToString(), "none");
}

// A wrong old password, a missing row and a closed database all give the same message, and the
// stored value is kept.
TEST_F(Users, ChangePasswordRefusesAWrongOldPasswordAMissingRowAndNoConnection) {
    AddRow("Ann", kUsersAbcHash);
    gCurrentUser = "Ann";
    EXPECT_EQ(mdlUser::ChangePassword("", "abd"), kIncorrect);
    EXPECT_EQ(mdlUser::ChangePassword("", ""), kIncorrect);
    EXPECT_EQ(StoredPassword("Ann").ToString(), kUsersAbcHash);

    gCurrentUser = "Nobody";
    EXPECT_EQ(mdlUser::ChangePassword("", ""), kIncorrect);

    gCurrentUser = "Ann";
    mdlGlobalConst::CloseDB();
    EXPECT_EQ(mdlUser::ChangePassword("", "abc"), kIncorrect);
}

// A refused UPDATE gives some other non-empty text, so callers can tell a store fault from a wrong
// password.
TEST_F(Users, ChangePasswordReportsAFailedWrite) {
    RefuseWrites("UPDATE");
    AddRow("Ann", kUsersAbcHash);
    gCurrentUser = "Ann";
    const QString result = mdlUser::ChangePassword("", "abc");
    EXPECT_NE(result, "1");
    EXPECT_NE(result, kIncorrect);
    EXPECT_FALSE(result.isEmpty());
    EXPECT_EQ(StoredPassword("Ann").ToString(), kUsersAbcHash);
}

// The names go in through AddRow because AddUser would trim " Bo " and refuse "a:b". Each round
// deletes its account, so at the end only DefaultUser remains. DeleteUser also sets gCurrentUser
// back to DefaultUser.
TEST_F(Users, AwkwardNamesAreFoundChangedAndDeleted) {
    for (const QString& name : kAwkwardNames) {
        SCOPED_TRACE(name.toStdString());
        AddRow(name, kUsersAbcHash);
        gCurrentUser = name;
        EXPECT_EQ(mdlUser::ChangePassword("", "abc"), "1") << name.toStdString();
        EXPECT_EQ(StoredPassword(name).ToString(), "none") << name.toStdString();
        EXPECT_TRUE(mdlUser::DeleteUser(name)) << name.toStdString();
        EXPECT_EQ(RowCount(name), 0) << name.toStdString();
        EXPECT_EQ(gCurrentUser, "DefaultUser");
    }
    EXPECT_EQ(RowCount("DefaultUser"), 1);
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users").RecordCount(), 1);
}

// DeleteUser ignores its argument and deletes gCurrentUser's row, found here from "ANN" whatever
// its case.
TEST_F(Users, DeleteUserDeletesTheCurrentUserWhateverNameIsPassed) {
    AddRow("Ann", "none");
    AddRow("Bo", "none");
    gCurrentUser = "ANN";
    EXPECT_TRUE(mdlUser::DeleteUser("Bo"));
    EXPECT_EQ(RowCount("Ann"), 0);
    EXPECT_EQ(RowCount("Bo"), 1);
    EXPECT_EQ(gCurrentUser, "DefaultUser");
}

// On the learners' file the program makes, an account's results go with it, whatever the letter case they
// were stored under, so that a learner who later takes its name starts with none; another account's
// results, and those of no account, stay.
TEST_F(Users, DeleteUserTakesTheAccountsResultsWithIt) {
    AddRow("Ann", "none");
    AddRow("Bo", "none");
    // Worked case: rows 1 and 2 carry Account "Ann" and "ANN" and must go. Row 3 belongs to
    // another account and row 4 has none; both stay.
    fx.Db().ExecuteScript(R"sql(
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result, Account) VALUES
  (1, 'Ann Lee', 1, 11, 'Ann'), (2, 'Ann Lee', 2, 12, 'ANN'), (3, 'Bo Berg', 1, 13, 'Bo'),
  (4, 'Ann Lee', 3, 14, NULL);
)sql");
    gCurrentUser = "Ann";
    ASSERT_TRUE(mdlUser::DeleteUser("Ann"));
    QStringList kept;
    for (auto rs = fx.Db().OpenRecordset("SELECT ID, Account FROM ExamResults ORDER BY ID"); !rs.IsEOF();
         rs.MoveNext()) {
        // A NULL Account reads as empty text, which gives "4|".
        kept << rs.Fields("ID").ToString() + "|" + rs.Fields("Account").ToString();
    }
    EXPECT_EQ(kept, QStringList({"3|Bo", "4|"}));
}

TEST_F(Users, DeleteUserAnswersFalseWhenNothingWasDeletedAndKeepsTheCurrentUser) {
    // Deleting a missing account or DefaultUser, in any letter case, answers false and leaves
    // gCurrentUser as it was.
    for (const QString& current : {QString("Nobody"), QString("DefaultUser"), QString("defaultUSER")}) {
        SCOPED_TRACE(current.toStdString());
        gCurrentUser = current;
        EXPECT_FALSE(mdlUser::DeleteUser(current)) << current.toStdString();
        EXPECT_EQ(gCurrentUser, current);
    }
    EXPECT_EQ(RowCount("DefaultUser"), 1);

    AddRow("Ann", "none");
    // A refused DELETE also answers false, and both the row and the current user stay.
    RefuseWrites("DELETE");
    gCurrentUser = "Ann";
    EXPECT_FALSE(mdlUser::DeleteUser("Ann"));
    EXPECT_EQ(RowCount("Ann"), 1);
    EXPECT_EQ(gCurrentUser, "Ann");

    mdlGlobalConst::CloseDB();
    EXPECT_FALSE(mdlUser::DeleteUser("Ann"));
    EXPECT_EQ(gCurrentUser, "Ann");
}

// The refusal starts as Store to show that AddUser overwrites it with None on success. The first
// name is stored with its blanks. The language is stored as a code: "Portuguese" becomes
// PORTUGUES.
TEST_F(Users, AddUserStoresTheAccountWithArgon2idAndTheLanguageCode) {
    const QString name = QString::fromUtf8("Ἀλέξανδρος O'Hara");
    mdlUser::Refusal refusal = mdlUser::Refusal::Store;
    EXPECT_EQ(mdlUser::AddUser(name, " Alex ", "O'Hara", "pw ü", "Portuguese", &refusal), "1");
    EXPECT_EQ(refusal, mdlUser::Refusal::None);
    auto rs = fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = ?", {name});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("FirstName").ToString(), " Alex ");
    EXPECT_EQ(rs.Fields("LastName").ToString(), "O'Hara");
    EXPECT_EQ(rs.Fields("DicoPref").ToString(), "PORTUGUES");
    EXPECT_TRUE(rs.Fields("Password").ToString().startsWith("$argon2id$"));
    EXPECT_EQ(mdlUser::SignInPassword(name, "pw ü"), mdlUser::SignIn::Opened);

    // An empty password is stored as "none", and "german" is stored as INTVER.
    EXPECT_EQ(mdlUser::AddUser("Bo", "Bo", "Berg", "", "german"), "1");
    rs = fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'Bo'");
    EXPECT_EQ(rs.Fields("Password").ToString(), "none");
    EXPECT_EQ(rs.Fields("DicoPref").ToString(), "INTVER");
}

// Spaces and tabs around a name are dropped before storing and before the duplicate check. The
// count of 2 is DefaultUser plus the new account.
TEST_F(Users, AddUserStoresTheNameWithoutBlanksAround) {
    EXPECT_EQ(mdlUser::NewUserName("  Ann Lee \t"), "Ann Lee");
    EXPECT_EQ(mdlUser::AddUser("  Ann Lee \t", "Ann", "Lee", "", "French"), "1");
    EXPECT_EQ(RowCount("Ann Lee"), 1);
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users").RecordCount(), 2);
    EXPECT_EQ(mdlUser::AddUser(" ann lee", "X", "Y", "", "French"), "A user with this name already exists.");
}

// Every refusal sets Refusal::Name. "defaultuser " is answered as reserved rather than as a
// duplicate. Length is checked after trimming and counted in characters, so 41 "é" are refused.
TEST_F(Users, AddUserRefusesNamesThatCannotBeUsedAndSaysWhy) {
    AddRow("Ann", kUsersAbcHash, "Ann", "Lee");
    const QString colon = "A user name cannot contain a colon (:).";
    const QString tooLong = "A user name can have at most 40 characters.";
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {"ANN", "A user with this name already exists."},
        {"ann", "A user with this name already exists."},
        {" Ann ", "A user with this name already exists."},
        {"DefaultUser", "The name DefaultUser is reserved."},
        {"defaultuser ", "The name DefaultUser is reserved."},
        {"", "Please enter a user name."},
        {"   ", "Please enter a user name."},
        {"a:b", colon},
        {":", colon},
        {"current user: Ann", colon},
        {QString(41, u'x'), tooLong},
        {QString(1000, u'W'), tooLong},
        {QString::fromUtf8("é").repeated(41), tooLong},
    };
    for (const auto& c : cases) {
        mdlUser::Refusal refusal = mdlUser::Refusal::None;
        EXPECT_EQ(mdlUser::AddUser(c.name, "X", "Y", "", "French", &refusal), c.message) << c.name.toStdString();
        EXPECT_EQ(refusal, mdlUser::Refusal::Name) << c.name.toStdString();
    }
    // No refused name wrote anything: the existing password is kept and only the two first rows
    // exist.
    EXPECT_EQ(StoredPassword("Ann").ToString(), kUsersAbcHash);
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users").RecordCount(), 2);
    // SQLite folds only ASCII letters, so these are different names to it and to us.
    EXPECT_EQ(mdlUser::AddUser(QString::fromUtf8("Émile"), "E", "M", "", "French"), "1");
    EXPECT_EQ(mdlUser::AddUser(QString::fromUtf8("émile"), "E", "M", "", "French"), "1");
    // Forty characters are a name, counted as characters whatever their encoding, blanks around left out.
    for (const QString& longest :
         {QString(40, u'x'), QString::fromUtf8("😀").repeated(40), "  " + QString(40, u'y') + " "}) {
        // Forty emoji are 80 UTF-16 units in a QString yet count as 40 characters. The third name
        // has 40 letters once its blanks are dropped.
        EXPECT_EQ(mdlUser::AddUser(longest, "L", "N", "", "French"), "1") << longest.toStdString();
    }
}

// A refused INSERT sets Refusal::Store and gives a non-empty message, and no row is left.
TEST_F(Users, AddUserReportsAFailedWriteAsAFaultOfTheStore) {
    RefuseWrites("INSERT");
    mdlUser::Refusal refusal = mdlUser::Refusal::None;
    const QString result = mdlUser::AddUser("Ann", "Ann", "Lee", "", "Greek", &refusal);
    EXPECT_NE(result, "1");
    EXPECT_FALSE(result.isEmpty());
    EXPECT_EQ(refusal, mdlUser::Refusal::Store);
    EXPECT_EQ(RowCount("Ann"), 0);
}

TEST_F(Users, AMatchWithTheOlderFormNeverRewritesTheStoredValue) {
    // "mbf" has the same CRC as "abc": the older form cannot tell the owner's password from it.
    AddRow("O'Brien", kUsersAbcHash);
    const struct {
        QString typed;
        mdlUser::SignIn outcome;
    } cases[] = {
        {"abd", mdlUser::SignIn::Refused},
        {"mbf", mdlUser::SignIn::OpenedByOlderForm},
        {"abc", mdlUser::SignIn::OpenedByOlderForm},
        {"", mdlUser::SignIn::Refused},
    };
    for (const auto& c : cases) {
        // The lookup "o'brien" finds "O'Brien". Each older-form match answers OpenedByOlderForm,
        // and the stored value must still be the CRC afterwards.
        EXPECT_EQ(mdlUser::SignInPassword("o'brien", c.typed), c.outcome) << c.typed.toStdString();
        EXPECT_EQ(StoredPassword("O'Brien").ToString(), kUsersAbcHash) << c.typed.toStdString();
    }
}

// Ann's form has lower costs than today's and Ben's the earlier costs. A refused sign-in changes
// neither. An accepted one stores a new form at today's costs, and the next accepted sign-in keeps
// that form.
TEST_F(Users, AValueMadeWithOtherCostsIsMadeAgainAtTheNextSignIn) {
    const struct {
        QString user;
        QString stored;
    } cases[] = {{"Ann", kCheapArgon2id}, {"Ben", kFormerCostsArgon2id}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        AddRow(c.user, c.stored);
        EXPECT_EQ(mdlUser::SignInPassword(c.user, "wrong"), mdlUser::SignIn::Refused);
        EXPECT_EQ(StoredPassword(c.user).ToString(), c.stored);

        EXPECT_EQ(mdlUser::SignInPassword(c.user, kCheapPassword), mdlUser::SignIn::Opened);
        const QString remade = StoredPassword(c.user).ToString();
        EXPECT_TRUE(remade.contains(kInteractiveCosts)) << remade.toStdString();
        EXPECT_TRUE(mdlUser::PasswordMatches(remade, kCheapPassword));

        EXPECT_EQ(mdlUser::SignInPassword(c.user, kCheapPassword), mdlUser::SignIn::Opened);
        EXPECT_EQ(StoredPassword(c.user).ToString(), remade) << "a value with today's costs is kept";
    }
}

TEST_F(Users, ASignInWithAStoredFormBeyondTheCostCapIsRefusedAndTheFormKept) {
    for (const auto& c : kStoredCosts) {
        if (c.opens) continue;
        SCOPED_TRACE(c.what);
        // The row from the previous round is removed so AddRow never leaves two Dana rows.
        fx.Db().Execute("DELETE FROM Users WHERE Username = 'Dana'");
        AddRow("Dana", c.stored);
        // Only refused entries reach here: the sign-in must be refused and the stored form kept as
        // written.
        EXPECT_EQ(mdlUser::SignInPassword("Dana", kCheapPassword), mdlUser::SignIn::Refused);
        EXPECT_EQ(
            fx.Db().OpenRecordset("SELECT Password FROM Users WHERE Username = 'Dana'").Fields("Password").ToString(),
            c.stored);
    }
}

// DefaultUser, a NULL password and " none " each open with an empty password. Typing "none" and a
// missing account are refused, and sign-in leaves all three stored values exactly as they were.
TEST_F(Users, SignInWithEmptyFormsAndMissingRows) {
    AddRow("Bo", QVariant());
    AddRow("Cy", " none ");
    const struct {
        QString user;
        QString typed;
        mdlUser::SignIn outcome;
    } cases[] = {
        {"DefaultUser", "", mdlUser::SignIn::Opened}, {"DefaultUser", "none", mdlUser::SignIn::Refused},
        {"Bo", "", mdlUser::SignIn::Opened},          {"Bo", "x", mdlUser::SignIn::Refused},
        {"Cy", "", mdlUser::SignIn::Opened},          {"Nobody", "", mdlUser::SignIn::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlUser::SignInPassword(c.user, c.typed), c.outcome)
            << c.user.toStdString() << " '" << c.typed.toStdString() << "'";
    }
    EXPECT_EQ(StoredPassword("DefaultUser").ToString(), "none");
    EXPECT_TRUE(StoredPassword("Bo").IsNull());
    EXPECT_EQ(StoredPassword("Cy").ToString(), " none ");
}

// A remade value that cannot be written does not turn an accepted password into a refusal; the old
// form simply stays.
TEST_F(Users, SignInSucceedsWhenTheRemadeValueCannotBeStored) {
    AddRow("Ann", kCheapArgon2id);
    RefuseWrites("UPDATE");
    EXPECT_EQ(mdlUser::SignInPassword("Ann", kCheapPassword), mdlUser::SignIn::Opened);
    EXPECT_EQ(StoredPassword("Ann").ToString(), kCheapArgon2id);
}

// Among these rows, only DicoPref "INTVER" gives international mode. A missing account or a closed
// database gives true, while DefaultUser gives false.
TEST_F(Users, IsInternationalModeReadsTheStoredPreference) {
    const struct {
        QVariant pref;
        bool international;
    } cases[] = {{QVariant(), false}, {"INTVER", true}, {"FRENCH", false}, {"GERMAN (HUMAN)", false}};
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QString("User%1").arg(++n);
        AddRow(name, "none", {}, {}, c.pref);
        gCurrentUser = name;
        EXPECT_EQ(mdlUser::IsInternationalMode(), c.international) << c.pref.toString().toStdString();
    }
    gCurrentUser = "Nobody";
    EXPECT_TRUE(mdlUser::IsInternationalMode());
    gCurrentUser = "DefaultUser";
    EXPECT_FALSE(mdlUser::IsInternationalMode());
    mdlGlobalConst::CloseDB();
    EXPECT_TRUE(mdlUser::IsInternationalMode());
}

// Each part is trimmed before joining. The cases show how NULL and empty parts differ: a NULL
// first name still leaves a leading blank, a NULL last name leaves none, and an empty last name
// leaves a trailing blank.
TEST_F(Users, GetUserFullNameJoinsTrimmedNames) {
    const struct {
        QVariant first;
        QVariant last;
        QString full;
    } cases[] = {
        {"  Ann ", " Lee  ", "Ann Lee"}, {QVariant(), "Lee", " Lee"}, {QVariant(), QVariant(), ""},
        {"Ann", QVariant(), "Ann"},      {"Ann", "", "Ann "},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QString("User%1").arg(++n);
        AddRow(name, "none", c.first, c.last);
        gCurrentUser = name;
        EXPECT_EQ(mdlUser::GetUserFullName(), c.full) << name.toStdString();
    }
    gCurrentUser = "Nobody";
    // A missing account and a closed database both give the same fixed text.
    EXPECT_EQ(mdlUser::GetUserFullName(), "No username found");
    gCurrentUser = "User1";
    mdlGlobalConst::CloseDB();
    EXPECT_EQ(mdlUser::GetUserFullName(), "No username found");
}

} // namespace
