// A paper whose result cannot be stored as it ends, on every road out of the paper: the learners' file
// fails the write, the result is given up, and the next start tells the learner which paper of which day
// was not stored and its points, once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "exams/ExamFixture.h"
#include "exams/FileFaults.h"

#include "common/mdlError.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exams/UnstoredResults.h"
#include "startup/EndSignals.h"
#include "startup/SessionEnd.h"
#include "startup/StartUp.h"

namespace {

const QString kToldOnce = "This message is shown only once.";
const QString kOnePaper = "Tolvane could not store the result of this paper, so it is not among your exam results:";

class ResultNotStoredDeathTest : public examtest::ExamTest {
protected:
    // A try to store waits for no other program here: the held file would be waited for in vain.
    ResultNotStoredDeathTest() : usualStoreWait_(std::exchange(mdlExams::gPaperRun.storeWaitMs, 0)) {
        QDir(UnstoredResults::Folder(mdlExams::gPaperRun.learnersFile())).removeRecursively();
        GTEST_FLAG_SET(death_test_style, "fast");
    }
    ~ResultNotStoredDeathTest() override { mdlExams::gPaperRun.storeWaitMs = usualStoreWait_; }

    // Paper 3 of exam 1 with two right answers on the part in front, not yet taken into the paper.
    void AnswerTwoPoints() {
        mdlGlobalConst::EnsureDBOpen();
        fx.Db().Execute("DELETE FROM ExamResults");
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        Front()->Type(1, "1");
        Front()->Type(2, "3");
    }

    // The program's next start, as far as it tells what an earlier run could not store: what it showed.
    QStringList NextStart() {
        const std::size_t before = seams.PlatformMsgBoxes().size();
        StartUp::TellUnstoredResults();
        QStringList shown;
        for (std::size_t i = before; i < seams.PlatformMsgBoxes().size(); ++i) {
            shown << seams.PlatformMsgBoxes()[i].prompt;
        }
        return shown;
    }

    // A process that ended during the paper ended its own copy of it; here it still runs and is put away
    // unstored, with every window the test opened.
    void PutAwayThePaper() {
        mdlExams::gExamState = ExamState{};
        mdlMenu::ReturnToMainScreen(Forms::Front());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }

private:
    int usualStoreWait_;
};

// The roads out of a running paper on which its result is given up when the learners' file fails the
// write; each ends the paper as the learner or the desktop would, and what the paper's points are then.
struct LosingRoad {
    const char* name;
    std::function<void(platform::ScopedDialogSeams&)> end;
    const char* points;
};

void EndBySignal(int signal) {
    const EndSignals watching(StartUp::EndRun);
    ::raise(signal);
    QObject scope;
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

const LosingRoad kRoads[] = {
    {"SIGTERM, as at logout", [](auto&) { EndBySignal(SIGTERM); }, "2 points"},
    {"SIGHUP, as the session goes", [](auto&) { EndBySignal(SIGHUP); }, "2 points"},
    {"SIGINT, as Ctrl+C", [](auto&) { EndBySignal(SIGINT); }, "2 points"},
    {"the session manager's end",
     [](auto&) {
         const SessionEnd watcher;
         auto* manager = qGuiApp->findChild<QSessionManager*>();
         ASSERT_NE(manager, nullptr);
         emit qGuiApp->commitDataRequest(*manager);
     },
     "2 points"},
    {"the display lost (the toolkit calls exit)",
     [](auto&) { EXPECT_EXIT(std::exit(1), testing::ExitedWithCode(1), ""); }, "2 points"},
    {"the error report's Exit",
     [](platform::ScopedDialogSeams& seams) {
         EXPECT_EXIT(examtest::ExitFromAnErrorReport(seams), testing::ExitedWithCode(mdlError::kExitFromReportCode),
                     "");
     },
     "2 points"},
    {"the error report's Exit while the paper is being ended",
     [](platform::ScopedDialogSeams& seams) {
         EXPECT_EXIT(
             {
                 mdlError::SetBeforeExit(mdlExams::EndPaperAtExit);
                 seams.AnswerErrorReport(platform::ErrorReportChoice::Exit);
                 dynamic_cast<examtest::AnswerSheet*>(Forms::Front())->refuseAnswers = true;
                 mdlExams::EndPaper(false);
             },
             testing::ExitedWithCode(mdlError::kExitFromReportCode), "");
     },
     "its points could not be counted"},
    {"the learner gives up trying again",
     [](platform::ScopedDialogSeams& seams) {
         seams.AnswerMessageBox(platform::MsgOK);
         seams.AnswerMessageBox(platform::MsgNo);
         mdlExams::EndPaper(false);
     },
     "2 points"},
};

TEST_F(ResultNotStoredDeathTest, OnEveryRoadTheNextStartTellsThePaperItsDayAndItsPointsOnce) {
    for (const LosingRoad& road : kRoads) {
        for (const examtest::FileFault& fault : examtest::kFileFaults) {
            SCOPED_TRACE(road.name);
            SCOPED_TRACE(fault.name);
            AnswerTwoPoints();
            const auto end = fault.make(fx);
            road.end(seams);
            end();
            mdlGlobalConst::EnsureDBOpen();
            EXPECT_TRUE(StoredRows().isEmpty());
            PutAwayThePaper();

            const QStringList told = NextStart();
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told[0], kOnePaper +
                                   "\r\n\r\nUse of English paper of exam 1, 1 March 2024 at 09:00, user anna: " +
                                   road.points + "\r\n\r\n" + kToldOnce);
            EXPECT_TRUE(NextStart().isEmpty()) << "told once";
        }
    }
}

TEST_F(ResultNotStoredDeathTest, TwoLostPapersAreToldTogetherAndAFileThatIsNoNoteStays) {
    AnswerTwoPoints();
    auto hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
    seams.AnswerMessageBox(platform::MsgOK);
    seams.AnswerMessageBox(platform::MsgNo);
    mdlExams::EndPaper(false);
    hold.reset();
    PutAwayThePaper();

    clock.AdvanceMs(26LL * 3600 * 1000);
    AnswerTwoPoints();
    Front()->Type(2, "");
    hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
    EndBySignal(SIGTERM);
    hold.reset();
    PutAwayThePaper();

    QFile garbage(UnstoredResults::Folder(mdlExams::gPaperRun.learnersFile()) + "/garbage");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x7f"
                  "ELF and other bytes");
    garbage.close();

    EXPECT_EQ(
        NextStart(),
        QStringList({"Tolvane could not store the results of these papers, so they are not among your exam "
                     "results:\r\n\r\nUse of English paper of exam 1, 1 March 2024 at 09:00, user anna: 2 "
                     "points\r\nUse of English paper of exam 1, 2 March 2024 at 11:00, user anna: 1 point\r\n\r\n" +
                     kToldOnce}));
    EXPECT_TRUE(NextStart().isEmpty());
    EXPECT_EQ(QDir(UnstoredResults::Folder(mdlExams::gPaperRun.learnersFile()))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"garbage"});
}

} // namespace
