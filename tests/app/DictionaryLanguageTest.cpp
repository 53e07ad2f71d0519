#include <gtest/gtest.h>

#include <QVariant>

#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "platform/AppError.h"
#include "support/ProgramFixture.h"

using mdlGlobalConst::gCurrentUser;
using mdlGlobalConst::gDicoLanguage;

namespace {

const char* kContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";

void SetPref(testsupport::ProgramFixture& fx, const QString& user, const QVariant& pref) {
    fx.Db().Execute("INSERT OR REPLACE INTO Users (Username, Password, DicoPref) VALUES (?, 'none', ?)", {user, pref});
}

QVariant StoredPref(testsupport::ProgramFixture& fx, const QString& user) {
    return fx.Db().OpenRecordset("SELECT DicoPref FROM Users WHERE Username = ?", {user}).Fields("DicoPref").Value();
}

TEST(DicoLanguage, ReadDicoLanguageDependsOnTheStoredPreferenceAndTheMode) {
    testsupport::ProgramFixture fx(kContent);
    const struct {
        QString mode;
        QVariant pref;
        QString language;
    } cases[] = {
        {"", QVariant(), "GERMAN"}, {"", "INTVER", "GERMAN"}, {"", "FRENCH", "FRENCH"},
        {"", "GERMAN (HUMAN)", "GERMAN (HUMAN)"},
        {"x", QVariant(), "GERMAN"}, {"x", "INTVER", "INTVER"}, {"x", "GREEK", "GREEK"},
    };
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

TEST(DicoLanguage, ReadDicoLanguageOpensTheConnectionItselfAndPassesOnOtherFailures) {
    testsupport::ProgramFixture fx(kContent, /*open=*/false);
    ASSERT_EQ(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_EQ(mdlDictionary::ReadDicoLanguage(""), "GERMAN");
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);

    fx.Db().Execute("DROP TABLE learners.Users");
    EXPECT_THROW(mdlDictionary::ReadDicoLanguage(""), platform::AppError);
}

TEST(DicoLanguage, SetUserLanguageSetsTheRunLanguageAndStoresIt) {
    testsupport::ProgramFixture fx(kContent);
    const struct {
        QString caption;
        QString code;
    } cases[] = {
        {"German", "GERMAN (HUMAN)"}, {"French", "FRENCH"}, {"Italian", "ITALIAN"}, {"Spanish", "SPANISH"},
        {"Portuguese", "PORTUGUES"},  {"Greek", "GREEK"},   {"International Version", "INTVER"},
        {"german", "INTVER"},         {"", "INTVER"},
    };
    for (const auto& c : cases) {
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

TEST(DicoLanguage, SetUserLanguageAnswersFalseWhenNothingWasStored) {
    testsupport::ProgramFixture fx(kContent);
    gCurrentUser = "Nobody";
    EXPECT_FALSE(mdlUser::SetUserLanguage("Nobody", "French"));
    EXPECT_EQ(gDicoLanguage, "FRENCH") << "the run still uses the choice";

    gCurrentUser = "DefaultUser";
    fx.Db().Execute("CREATE TRIGGER learners.RefuseUpdate BEFORE UPDATE ON Users BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(mdlUser::SetUserLanguage("DefaultUser", "Spanish"));
    EXPECT_EQ(gDicoLanguage, "SPANISH");
    EXPECT_TRUE(StoredPref(fx, "DefaultUser").isNull());
}

} // namespace
