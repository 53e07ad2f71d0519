// A file-size limit (`ulimit -f`) is told as that limit, never as a full disk: the write that would cross it
// fails, the learner is told of the limit and how to lift it, and the program goes on, instead of being ended
// by SIGXFSZ with its lock and half-written files left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FilesUnder.h"
#include "app/LearnersFile.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/OwnFiles.h"
#include "startup/StartUp.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

namespace {

using startuptest::FilesUnder;

// Files of the process may grow to Bytes; a write past that ends it unless the program says otherwise.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The first start of the real program, where no file may grow past 10 KiB (`ulimit -f 10`): the settings fit,
// the new learners' file does not. The learner is told of the limit, in the window the start shows its
// failure in; nothing half written is left, and the start's lock goes when the program is ended.
TEST(SizeLimit, AFirstStartPastTheLimitIsToldAsTheLimitAndLeavesNothingHalfWritten) {
    const QString home = testsupport::MakeTempDir("size-limit");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(testsupport::ProgramDir() + "/Tolvane-Zedu");
    program.setChildProcessModifier([] { LimitFileSize(10 * 1024); });
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));

    QString said;
    const bool told = QTest::qWaitFor(
        [&] {
            said += QString::fromLocal8Bit(program.readAllStandardError());
            return said.contains("Tolvane cannot start") || program.state() == QProcess::NotRunning;
        },
        30000);
    const QString learners = home + "/data/Kelmor/TolvaneDemo/learners.sqlite";
    EXPECT_TRUE(told);
    EXPECT_EQ(program.state(), QProcess::Running) << "ended by the limit: " << program.exitCode();
    EXPECT_TRUE(said.contains("Tolvane cannot start: " +
                              platform::LearnersFileMessage(platform::DataFault::SizeLimit, learners)))
        << said.toStdString();
    EXPECT_EQ(FilesUnder(home),
              QStringList({"config/Kelmor/Kelmor.ini", "data/Kelmor/TolvaneDemo/learners.sqlite.lock"}));

    // Ended while its message is up, as a learner's session ends it: the lock goes with it.
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(FilesUnder(home), QStringList({"config/Kelmor/Kelmor.ini", "data/Kelmor/TolvaneDemo/"}));
}

// A new account saved where no file may grow past a limit: none at all, or 12 KiB (`ulimit -f 12`), which the
// journal of the change crosses. The learner is told of the limit, and the program, in which the save
// runs, goes on. Run in a child process, which the limit would otherwise end.
TEST(SizeLimit, ASavePastTheLimitIsToldAsTheLimitAndTheProgramGoesOn) {
    for (const rlim_t limit : {rlim_t(0), rlim_t(12 * 1024)}) {
        SCOPED_TRACE(limit);
        testsupport::ProgramFixture fx;
        const QString learners = mdlGlobalConst::LearnersDatabasePath();
        QFile file(learners);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        ASSERT_GT(before.size(), qsizetype(limit)) << "the journal of a change to it crosses the limit";

        enum Ended { Told = 0, ToldOtherwise = 1, Saved = 2 };
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LimitFileSize(limit);
            StartUp::WritesPastTheSizeLimitFail();
            mdlUser::Refusal refusal = mdlUser::Refusal::None;
            try {
                mdlUser::AddUser("mara", "Mara", "Lindqvist", "", "German", &refusal);
            } catch (const platform::AppError& e) {
                ::_exit(LearnersFile::Trouble(e) == LearnersFile::Told(platform::DataFault::SizeLimit) ? Told
                                                                                                       : ToldOtherwise);
            }
            ::_exit(refusal == mdlUser::Refusal::None ? Saved : ToldOtherwise);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), Told);

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = 'mara'").RecordCount(), 0);
    }
}

} // namespace
