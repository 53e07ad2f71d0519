#include "app/CurrentUserSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app/mdlGlobalConst.h"
#include "platform/Settings.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFileSizeLimit.h"

using mdlGlobalConst::kAppName;
using mdlGlobalConst::kSection;

namespace {

QByteArray SettingsBytes() {
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + kAppName + '/' +
               kAppName + ".ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The sign-in and the switch of user both store the current user through this one step.
TEST(SaveCurrentUser, StoresTheCurrentUserOrTellsTheLearnerWhyNotAndKeepsTheFile) {
    platform::ScopedDialogSeams seams;
    ASSERT_TRUE(platform::SaveSetting(kAppName, kSection, "CurrentUser", "Ann"));
    ASSERT_TRUE(platform::SaveSetting(kAppName, kSection, "InstallPath", "/opt/tolvane"));
    const QByteArray before = SettingsBytes();

    mdlGlobalConst::gCurrentUser = "Bea";
    {
        // The disk fills during the save.
        const testsupport::ScopedFileSizeLimit full(before.size() / 2);
        EXPECT_FALSE(mdlUser::SaveCurrentUser(nullptr));
    }
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message, platform::SettingsNotSavedMessage(kAppName));
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "Bea") << "the run goes on as the user signed in";

    EXPECT_TRUE(mdlUser::SaveCurrentUser(nullptr));
    EXPECT_EQ(seams.MessageBoxes().size(), 1u) << "a save that worked says nothing";
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "CurrentUser"), "Bea");
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "InstallPath"), "/opt/tolvane");
    platform::DeleteSetting(kAppName, kSection);
    mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;
}

// A settings file whose own values cannot be saved again is set aside at the switch of user, and the
// learner told where it was kept; the user is stored in the new file.
TEST(SaveCurrentUser, TellsWhereASettingsFileThatCouldNotBeSavedAgainWasKept) {
    platform::ScopedDialogSeams seams;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + kAppName +
                         '/' + kAppName + ".ini";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TolvaneDemo]\nCurrentUser=Ann\nx=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n");
    file.close();

    mdlGlobalConst::gCurrentUser = "Bea";
    EXPECT_TRUE(mdlUser::SaveCurrentUser(nullptr));
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message, platform::SettingsSavedMessage(kAppName));
    EXPECT_TRUE(seams.MessageBoxes()[0].message.contains(path + ".unreadable"));
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "CurrentUser"), "Bea");

    QFile::remove(path + ".unreadable");
    platform::DeleteSetting(kAppName, kSection);
    mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;
}

// The start tells a store that cannot be written once; a sign-in failing for that cause says nothing more, and
// one failing for a cause that came since is told.
TEST(SaveCurrentUser, TellsOnlyACauseTheStartDidNotTell) {
    platform::ScopedDialogSeams seams;
    ASSERT_TRUE(platform::SaveSetting(kAppName, kSection, "CurrentUser", "Ann"));
    const QByteArray before = SettingsBytes();
    mdlGlobalConst::gCurrentUser = "Bea";
    {
        const testsupport::ScopedFileSizeLimit full(before.size() / 2);
        ASSERT_FALSE(platform::SaveSetting(kAppName, kSection, "CurrentUser", "Bea"));
        mdlUser::SettingsNotSavedWasTold(platform::SettingsNotSavedCause(kAppName));
        EXPECT_FALSE(mdlUser::SaveCurrentUser(nullptr));
        EXPECT_TRUE(seams.MessageBoxes().empty());

        mdlUser::SettingsNotSavedWasTold(platform::SettingsNotSaved{.kind = platform::SettingsNotSaved::InUse});
        EXPECT_FALSE(mdlUser::SaveCurrentUser(nullptr));
    }
    ASSERT_EQ(seams.MessageBoxes().size(), 1u);
    EXPECT_EQ(seams.MessageBoxes()[0].message, platform::SettingsNotSavedMessage(kAppName));
    EXPECT_EQ(SettingsBytes(), before);
    mdlUser::SettingsNotSavedWasTold(std::nullopt);
    platform::DeleteSetting(kAppName, kSection);
    mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;
}
