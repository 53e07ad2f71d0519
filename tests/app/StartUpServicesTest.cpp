/*
 * Tests start-up services: the SingleInstance lock keyed on the learners' file path, including a
 * lock left by a killed process, sound-card detection through a replaceable wave-out device
 * counter, and how the global database connection is opened, closed and probed. Forked children
 * and temporary folders keep each case apart.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/SingleInstance.h"
#include "app/mdlAudio.h"
#include "app/mdlDB.h"
#include "app/mdlGlobalConst.h"
#include "platform/AppError.h"
#include "platform/AudioDevices.h"
#include "support/ProgramFixture.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

namespace {

TEST(SingleInstance, ASecondCopyOnTheSameFileIsRefusedUntilTheFirstEnds) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/learners.sqlite";
    // It is held through a unique_ptr so it can be destroyed with reset() partway through, which
    // releases the lock before the third instance.
    auto first = std::make_unique<SingleInstance>(data);
    EXPECT_TRUE(first->IsFirst());
    {
        SingleInstance second(data);
        EXPECT_FALSE(second.IsFirst());
        // A copy on another file is not affected.
        SingleInstance other(testsupport::MakeTempDir("other") + "/Kelmor/learners.sqlite");
        EXPECT_TRUE(other.IsFirst());
    }
    first.reset();
    SingleInstance third(data);
    EXPECT_TRUE(third.IsFirst());
}

TEST(SingleInstance, ALockLeftByADeadProcessIsTakenOver) {
    const QString data = testsupport::MakeTempDir("data") + "/Kelmor/learners.sqlite";
    // A copy that takes the lock and dies without releasing it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The instance is leaked and the child ends with _exit, so no destructor runs and the lock
        // stays as a dead process would leave it; exit code 0 reports that the child got the lock.
        auto* held = new SingleInstance(data);
        _exit(held->IsFirst() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SingleInstance next(data);
    // The lock file is still there after the dead child, yet the new instance still gets IsFirst.
    EXPECT_TRUE(QFile::exists(next.LockPath()));
    EXPECT_TRUE(next.IsFirst());
}

TEST(SoundCard, FollowsTheDeviceCountAndTurnsFailuresIntoFalse) {
    struct Case {
        std::function<int()> counter;
        bool present;
    };
    const Case cases[] = {
        {[] { return 2; }, true},
        {[] { return 0; }, false},
        {[]() -> int { throw std::runtime_error("no sound system"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        // The third counter throws; DetectSoundCard must turn that into false rather than let it
        // escape.
        platform::SetWaveOutDeviceCounter(c.counter);
        EXPECT_EQ(mdlAudio::DetectSoundCard(), c.present);
    }
    // An empty function resets the counter so later tests don't use the last lambda.
    platform::SetWaveOutDeviceCounter({});
}

TEST(Connection, EnsureDBOpenOpensOnceAndCheckConnectionProbesUsers) {
    testsupport::ProgramFixture fx;
    platform::Database* first = mdlGlobalConst::gDatabase;
    // A second EnsureDBOpen on an open database keeps the same Database pointer.
    mdlGlobalConst::EnsureDBOpen();
    EXPECT_EQ(mdlGlobalConst::gDatabase, first);
    EXPECT_TRUE(mdlDB::CheckConnection());
    EXPECT_EQ(mdlGlobalConst::gWorkspace->Name, "Tolvane");

    mdlGlobalConst::CloseDB();
    // The first probe after closing reports false, yet a database is in place afterwards and the
    // next probe succeeds.
    EXPECT_FALSE(mdlDB::CheckConnection());
    EXPECT_NE(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_TRUE(mdlDB::CheckConnection());
}

TEST(Connection, MissingContentFileRaisesAndCreatesNothing) {
    testsupport::ProgramFixture fx({}, false);
    QFile::remove(mdlGlobalConst::ContentDatabasePath());
    // With the content file gone, opening throws AppError, leaves gDatabase null and does not
    // create the file.
    EXPECT_THROW(mdlGlobalConst::EnsureDBOpen(), platform::AppError);
    EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr);
    EXPECT_FALSE(QFile::exists(mdlGlobalConst::ContentDatabasePath()));
}

} // namespace
