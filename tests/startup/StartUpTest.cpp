#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/SingleInstance.h"
#include "app/mdlAudio.h"
#include "app/mdlDB.h"
#include "app/mdlGlobalConst.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AudioDevices.h"
#include "platform/Database.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
#include "startup/StartUp.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

using mdlGlobalConst::kAppName;
using mdlGlobalConst::kSection;

namespace {

TEST(StartUp, FirstRunRecordsTheInstallFolderAndReadsTheDefaults) {
    testsupport::ProgramFixture fx({}, false);
    platform::DeleteSetting(kAppName, kSection);
    platform::SetWaveOutDeviceCounter([] { return 1; });
    const StartUp::Outcome outcome = StartUp::PrepareRun();
    platform::SetWaveOutDeviceCounter({});

    EXPECT_EQ(outcome.Failure, "");
    EXPECT_EQ(outcome.Notice, "");
    ASSERT_NE(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    QString folder = fx.Folder();
    folder.chop(1);
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "InstallPath", "0"), folder);
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "Version", "0"), "0");
    EXPECT_TRUE(mdlAudio::SoundCardPresent());
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "GERMAN");
    EXPECT_GT(mdlMenuHide::gScreenWidthPx, 0);
}

TEST(StartUp, AnInstallFolderOnceRecordedIsKeptAndTheStoredUserIsTaken) {
    testsupport::ProgramFixture fx({}, false);
    platform::SaveSetting(kAppName, kSection, "InstallPath", "/opt/elsewhere");
    platform::SaveSetting(kAppName, kSection, "CurrentUser", "Zoë O'Neil");
    EXPECT_EQ(StartUp::PrepareRun().Failure, "");
    EXPECT_EQ(platform::GetSetting(kAppName, kSection, "InstallPath"), "/opt/elsewhere");
    // A name without a row is taken as stored; the sign-in decides later.
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "Zoë O'Neil");
    EXPECT_EQ(mdlGlobalConst::gDicoLanguage, "GERMAN");
    platform::DeleteSetting(kAppName, kSection);
}

TEST(StartUp, AMissingContentFileStopsTheRunWithOneMessageNamingIt) {
    testsupport::ProgramFixture fx({}, false);
    QFile::remove(mdlGlobalConst::ContentDatabasePath());
    const StartUp::Outcome outcome = StartUp::PrepareRun();
    EXPECT_TRUE(outcome.Failure.startsWith("Tolvane cannot start: ")) << outcome.Failure.toStdString();
    EXPECT_TRUE(outcome.Failure.contains(mdlGlobalConst::ContentDatabasePath()));
    EXPECT_FALSE(QFile::exists(mdlGlobalConst::ContentDatabasePath()));
}

TEST(StartUp, AContentFileWithoutTheProgramsTablesStopsTheRunWithOneMessageNamingIt) {
    testsupport::ProgramFixture fx({}, false);
    const QString content = mdlGlobalConst::ContentDatabasePath();
    QFile::remove(content);
    {
        auto db = platform::Database::Open(content, platform::Database::Mode::ReadWriteCreate);
        db->Execute("CREATE TABLE Users (UserName TEXT)");
    }
    const StartUp::Outcome outcome = StartUp::PrepareRun();
    EXPECT_TRUE(outcome.Failure.startsWith("Tolvane cannot start: ")) << outcome.Failure.toStdString();
    EXPECT_TRUE(outcome.Failure.contains(content)) << outcome.Failure.toStdString();
    EXPECT_TRUE(outcome.Failure.contains("not a Tolvane content database")) << outcome.Failure.toStdString();
}

TEST(StartUp, AnUnreadableSettingsFileGivesOneNoticeAndTheDefaults) {
    testsupport::ProgramFixture fx({}, false);
    const QString ini = testsupport::TestRoot() + "/config/Kelmor/Kelmor.ini";
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[TolvaneDemo\nCurrentUser=Somebody\n\x01\x02\xff garbage [[[");
    f.close();
    const StartUp::Outcome outcome = StartUp::PrepareRun();
    EXPECT_EQ(outcome.Failure, "");
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    EXPECT_FALSE(outcome.Notice.isEmpty());
}

TEST(StartUp, ASettingsStoreThatCannotBeWrittenGivesOneNoticeAndTheRunGoesOn) {
    testsupport::ProgramFixture fx({}, false);
    // A plain file where the application's settings folder belongs: nobody, root included, can write there.
    const QString folder = testsupport::TestRoot() + "/config/Kelmor";
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const StartUp::Outcome outcome = StartUp::PrepareRun();
    QFile::remove(folder);
    EXPECT_EQ(outcome.Failure, "");
    EXPECT_TRUE(outcome.Notice.contains("cannot be saved")) << outcome.Notice.toStdString();
    EXPECT_EQ(mdlGlobalConst::gCurrentUser, "DefaultUser");
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);
}

TEST(StartUp, CloseDBAndEndClosesTheDatabaseAndEndsTheLoopWithCodeZero) {
    testsupport::ProgramFixture fx;
    QTimer::singleShot(0, [] { mdlDB::CloseDBAndEnd(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr);
}

// The real program: a second start ends at once, silently and with code 0, while the first runs; also where
// the runtime folder is not set and another account has put something where a guessable lock would go.
TEST(StartUp, ASecondCopyOfTheProgramEndsAtOnceAndSilently) {
    const QString program = testsupport::ProgramDir() + "/Tolvane-Zedu";
    const QString lockName =
        QFileInfo(SingleInstance(program, testsupport::MakeTempDir("probe")).LockPath()).fileName();
    QDir().mkpath(platform::TempFolder() + "/" + lockName);
    const struct {
        const char* name;
        bool runtimeSet;
        QString lockFolder;
    } cases[] = {
        {"runtime folder", true, qEnvironmentVariable("XDG_RUNTIME_DIR")},
        {"no runtime folder", false, testsupport::TestRoot() + "/cache/Kelmor/TolvaneDemo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!c.runtimeSet) environment.remove("XDG_RUNTIME_DIR");
        // A copy killed by an earlier run leaves its lock file behind.
        QFile::remove(c.lockFolder + "/" + lockName);
        QProcess first;
        first.setProcessEnvironment(environment);
        first.setProgram(program);
        first.start();
        ASSERT_TRUE(first.waitForStarted(10000));
        // The first copy takes its lock before it opens anything; wait until the lock file is there.
        const bool locked = QTest::qWaitFor([&] { return QFile::exists(c.lockFolder + "/" + lockName); }, 20000);
        EXPECT_TRUE(locked);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProgram(program);
        second.start();
        EXPECT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(second.readAllStandardOutput(), "");
        // Qt itself says so when the runtime folder is not set, before the program runs code of its own.
        const QString errors = QString::fromLocal8Bit(second.readAllStandardError())
                                   .remove(QRegularExpression("^QStandardPaths: XDG_RUNTIME_DIR not set[^\n]*\n",
                                                              QRegularExpression::MultilineOption));
        EXPECT_EQ(errors, "");
        EXPECT_EQ(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished(10000);
    }
}

} // namespace
