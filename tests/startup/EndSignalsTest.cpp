// A signal to end the program, sent while a paper runs: the paper is ended as its clock would end it, its
// points stored, and the program ends in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstring>

#include "exercises/ExamFixture.h"

#include "exercises/ExamStart.h"
#include "startup/EndSignals.h"
#include "startup/StartUp.h"

namespace {

class EndBySignal : public examtest::ExamTest {
protected:
    // Runs the event loop until the program ends, at most a few seconds; its exit code.
    static int RunUntilTheEnd() {
        QObject scope;
        QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
        return QCoreApplication::exec();
    }
};

TEST_F(EndBySignal, ARunningPaperIsStoredAndTheProgramEndsInOrder) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        mdlGlobalConst::EnsureDBOpen();
        fx.Db().Execute("DELETE FROM ExamResults");
        MainScreen();
        mdlExams::StartPaper(1, 3, 1, 3);
        // Two right answers on the part in front, not yet taken into the paper.
        Front()->Type(1, "1");
        Front()->Type(2, "3");
        {
            const EndSignals watching(StartUp::EndRun);
            ::raise(signal);
            EXPECT_EQ(RunUntilTheEnd(), 0);
            EXPECT_TRUE(watching.Received());
        }
        EXPECT_EQ(Forms::Count(), 0);
        EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr);
        EXPECT_FALSE(mdlExams::GetExamState().IsActive);
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_TRUE(seams.ErrorReports().isEmpty());
        mdlGlobalConst::EnsureDBOpen();
        EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||2||open"}));
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
}

TEST_F(EndBySignal, WithoutAPaperTheProgramJustEndsAndTheSignalsAreGivenBack) {
    MainScreen();
    {
        const EndSignals watching(StartUp::EndRun);
        ::raise(SIGTERM);
        EXPECT_EQ(RunUntilTheEnd(), 0);
    }
    mdlGlobalConst::EnsureDBOpen();
    EXPECT_TRUE(StoredRows().isEmpty());
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction handling {};
        ::sigaction(signal, nullptr, &handling);
        EXPECT_EQ(handling.sa_handler, SIG_DFL) << strsignal(signal);
    }
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

} // namespace
