/*
 * Checks how the dictionary language is read from the current user's stored preference, set for
 * the run and stored, and shown as a choice in the dialogs. The tests that use the database run on
 * a ProgramFixture and change gCurrentUser and gDicoLanguage directly. The last test ties the
 * language list to the columns of the content's Dictionary table.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <memory>

#include "app/DictionaryLanguages.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "support/FixtureDatabase.h"
#include "support/ProgramFixture.h"

using mdlGlobalConst::gCurrentUser;
using mdlGlobalConst::gDicoLanguage;

namespace {

const char* kDictionaryLanguageContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";

// INSERT OR REPLACE lets each case overwrite the same user's row, so one user serves every case.
void SetPref(testsupport::ProgramFixture& fx, const QString& user, const QVariant& pref) {
    fx.Db().Execute("INSERT OR REPLACE INTO Users (Username, Password, DicoPref) VALUES (?, 'none', ?)", {user, pref});
}

QVariant StoredPref(testsupport::ProgramFixture& fx, const QString& user) {
    return fx.Db().OpenRecordset("SELECT DicoPref FROM Users WHERE Username = ?", {user}).Fields("DicoPref").Value();
}

// With an empty mode, INTVER and a missing preference both read as GERMAN, while mode "x" keeps
// INTVER. A user with no row also reads as GERMAN.
TEST(DicoLanguage, ReadDicoLanguageDependsOnTheStoredPreferenceAndTheMode) {
    testsupport::ProgramFixture fx(kDictionaryLanguageContent);
    const struct {
        QString mode;
        QVariant pref;
        QString language;
    } cases[] = {
        {"", QVariant(), "GERMAN"},  {"", "INTVER", "GERMAN"},
        {"", "FRENCH", "FRENCH"},    {"", "GERMAN (HUMAN)", "GERMAN (HUMAN)"},
        {"x", QVariant(), "GERMAN"}, {"x", "INTVER", "INTVER"},
        {"x", "GREEK", "GREEK"},
    };
    // The name holds an apostrophe and a non-ASCII letter, so the lookup must bind or escape it
    // correctly.
    gCurrentUser = QString::fromUtf8("Zoë O'Neil");
    for (const auto& c : cases) {
        SetPref(fx, gCurrentUser, c.pref);
        EXPECT_EQ(mdlDictionary::ReadDicoLanguage(c.mode), c.language)
            << "mode '" << c.mode.toStdString() << "', pref " << c.pref.toString().toStdString();
    }
    gCurrentUser = "Nobody";
    EXPECT_EQ(mdlDictionary::ReadDicoLanguage(""), "GERMAN");
    EXPECT_EQ(mdlDictionary::ReadDicoLanguage("x"), "GERMAN");
}

// With no connection open, the read opens gDatabase itself. Once the Users table is gone, the
// failure is raised rather than turned into the default.
TEST(DicoLanguage, ReadDicoLanguageOpensTheConnectionItselfAndPassesOnOtherFailures) {
    testsupport::ProgramFixture fx(kDictionaryLanguageContent, /*open=*/false);
    ASSERT_EQ(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_EQ(mdlDictionary::ReadDicoLanguage(""), "GERMAN");
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);

    fx.Db().Execute("DROP TABLE learners.Users");
    EXPECT_THROW(mdlDictionary::ReadDicoLanguage(""), platform::AppError);
}

// The first argument does not affect the result; the choice is stored in DefaultUser's row.
TEST(DicoLanguage, SetUserLanguageSetsTheRunLanguageAndStoresIt) {
    testsupport::ProgramFixture fx(kDictionaryLanguageContent);
    const struct {
        QString caption;
        QString code;
    } cases[] = {
        {"German", "GERMAN (HUMAN)"},
        {"French", "FRENCH"},
        {"Italian", "ITALIAN"},
        {"Spanish", "SPANISH"},
        {"Portuguese", "PORTUGUES"},
        {"Greek", "GREEK"},
        {"International Version", "INTVER"},
        {"german", "INTVER"},
        {"", "INTVER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_TRUE(mdlUser::SetUserLanguage("ignored", c.caption)) << c.caption.toStdString();
        EXPECT_EQ(gDicoLanguage, c.code) << c.caption.toStdString();
        EXPECT_EQ(mdlDictionary::GetDicoLanguage("ignored"), c.code);
        EXPECT_EQ(StoredPref(fx, "DefaultUser").toString(), c.code) << c.caption.toStdString();
    }
    // The stored choice is what the international mode and the next start read.
    EXPECT_TRUE(mdlUser::IsInternationalMode());
    mdlUser::SetUserLanguage("", "Greek");
    EXPECT_FALSE(mdlUser::IsInternationalMode());
    EXPECT_EQ(mdlDictionary::ReadDicoLanguage(""), "GREEK");
}

// Both German codes show as choice 0. Anything not matched exactly, including a lower-case code,
// an empty code or an unknown code, shows as 6, the international choice.
TEST(DicoLanguage, EachCodeShowsAsItsChoice) {
    const struct {
        QString code;
        int choice;
    } cases[] = {
        {"GERMAN (HUMAN)", 0}, {"GERMAN", 0}, {"FRENCH", 1}, {"PORTUGUES", 2}, {"ITALIAN", 3}, {"GREEK", 4},
        {"SPANISH", 5},        {"INTVER", 6}, {"german", 6}, {"", 6},          {"KLINGON", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlDictionary::LanguageChoiceOf(c.code), c.choice) << c.code.toStdString();
    }
    // Every choice's caption stands for a code that shows as that choice again.
    const auto& choices = mdlDictionary::LanguageChoices();
    // Seven choices, numbered 0 to 6 as in the cases above.
    ASSERT_EQ(choices.size(), 7U);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(mdlDictionary::LanguageCode(choices[i].Caption), choices[i].Code);
        EXPECT_EQ(mdlDictionary::LanguageChoiceOf(choices[i].Code), int(i)) << choices[i].Caption.toStdString();
    }
}

// Setting the user rereads that user's preference, so an earlier run language does not carry over.
// INTVER and a missing preference give GERMAN, and so does a user with no row.
TEST(DicoLanguage, SwitchingTheUserReadsItsLanguageForTheRun) {
    testsupport::ProgramFixture fx(kDictionaryLanguageContent);
    const struct {
        QVariant pref;
        QString language;
    } cases[] = {{"FRENCH", "FRENCH"}, {"INTVER", "GERMAN"}, {QVariant(), "GERMAN"}, {"GREEK", "GREEK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        SetPref(fx, "Ann", c.pref);
        gDicoLanguage = "SPANISH";
        mdlUser::SetCurrentUser("Ann");
        EXPECT_EQ(gCurrentUser, "Ann");
        EXPECT_EQ(gDicoLanguage, c.language) << c.pref.toString().toStdString();
    }
    mdlUser::SetCurrentUser("Nobody");
    EXPECT_EQ(gDicoLanguage, "GERMAN");
}

// The run language is set even when storing fails, and false only reports that nothing was stored.
TEST(DicoLanguage, SetUserLanguageAnswersFalseWhenNothingWasStored) {
    testsupport::ProgramFixture fx(kDictionaryLanguageContent);
    gCurrentUser = "Nobody";
    EXPECT_FALSE(mdlUser::SetUserLanguage("Nobody", "French"));
    EXPECT_EQ(gDicoLanguage, "FRENCH") << "the run still uses the choice";

    gCurrentUser = "DefaultUser";
    // The write fails for no cause of the file, as a fault of the program's own statement would.
    fx.Db().ExecuteScript("CREATE TEMP TABLE Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER RefuseUpdate BEFORE "
                          "UPDATE ON learners.Users BEGIN INSERT INTO Refused VALUES (NULL); END;");
    EXPECT_FALSE(mdlUser::SetUserLanguage("DefaultUser", "Spanish"));
    EXPECT_EQ(gDicoLanguage, "SPANISH");
    // The failed update leaves the stored preference null.
    EXPECT_TRUE(StoredPref(fx, "DefaultUser").isNull());
}

// The list's two ends: every code it holds, and every column the word lists read, is a translation column
// of the content's Dictionary table; every language the dialogs offer shows as its own choice.
TEST(DicoLanguage, EveryLanguageOfTheListIsAColumnOfTheDictionary) {
    const std::unique_ptr<platform::Database> db = testsupport::OpenFixture(testsupport::ContentSchema());
    QStringList columns;
    for (platform::Recordset rows = db->OpenRecordset("SELECT name FROM pragma_table_info('Dictionary')");
         !rows.IsEOF(); rows.MoveNext()) {
        columns << rows.Fields(0).ToString();
    }
    for (const DictionaryLanguages::Language& language : DictionaryLanguages::Languages) {
        const QString code = QString::fromLatin1(language.Code);
        EXPECT_TRUE(columns.contains(code)) << language.Code;
        // A language without a word list column gives an empty name, which is not a column and so
        // fails the check.
        EXPECT_TRUE(columns.contains(DictionaryLanguages::WordListColumn(code).value_or(""))) << language.Code;
        const int choice = mdlDictionary::LanguageChoiceOf(code);
        EXPECT_EQ(mdlDictionary::LanguageChoices().at(std::size_t(choice)).Caption, language.Name) << language.Code;
        // Only offered languages are checked for the caption-to-code round trip.
        if (language.Offered) {
            EXPECT_EQ(mdlDictionary::LanguageCode(language.Name), code);
        }
    }
    // The international version has no word list column.
    EXPECT_FALSE(DictionaryLanguages::WordListColumn(DictionaryLanguages::International));
}

} // namespace
