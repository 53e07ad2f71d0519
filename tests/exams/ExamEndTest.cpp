// The end of a paper: by the clock or by the learner's choice, scored, stored in the learners' file, and
// exam mode left for good.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <cstdlib>

#include <functional>
#include <memory>
#include <utility>

#include "ExamFixture.h"
#include "FileFaults.h"

#include "common/mdlError.h"
#include "controls/TolvaneMenu.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exams/UnstoredResults.h"
#include "platform/DataFault.h"
#include "support/HeldFile.h"

namespace {

using examtest::AnswerSheet;

const QString kTimeUp = "You have reached the time limit for this paper.";
const QString kClose = "Do you want to close this paper?";
const QString kTryAgain = "Your result for this paper is not stored yet. Do you want to try again to store it? If you "
                          "answer No, it is not stored and is not among your exam results; its answers are not kept, "
                          "so it has no review.";
const QString kNotStored = "Your result for this paper was not stored and is not among your exam results; its answers "
                           "are not kept, so it has no review. Tolvane has kept a note of it and tells you of it at "
                           "the next start.";
// The question that offers the review of a paper stored.
const QString kOfferReview = "Do you want to see your answers beside the right ones now? You can also see them later "
                             "under \"exam results\".";
// The same, as the standard error stream says it where the learner's window may be gone.
const QString kKeptSaid = "Tolvane has kept a note of it and tells you of it at the next start.\n";
// Paper 3 with one right answer in part 1.
const QString kOnePoint = "Use of English: 1 of 1 point\r\nPart 1: 1 of 1 point\r\nPart 2: 0 of 0 points\r\nPart 3: "
                          "0 of 0 points\r\nPart 4: 0 of 0 points\r\nPart 5: 0 of 0 points";

// What the learner is told when the learners' file fails them in the way named.
QString Trouble(platform::DataFault fault) {
    return platform::LearnersFileMessage(fault, mdlGlobalConst::LearnersDatabasePath());
}

// The standard error stream ends its lines in LF alone, so a command copied from it carries no CR.
QString OnStandardError(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Words that belong to the statement or the engine, never to what the learner is told.
bool SpeaksSql(const QString& text) {
    for (const char* inner : {"SELECT", "INSERT", "UPDATE", "ExamResults", "= ?", "database is locked", "disk is full",
                              "readonly", "read-only"}) {
        if (text.contains(inner)) return true;
    }
    return false;
}
const QString kBlocked = "You are in exam mode. This function is blocked";

class PaperEnd : public examtest::ExamTest {
protected:
    // A try to store waits for no other program here: the tests of a held file would wait for nothing.
    PaperEnd() : usualStoreWait_(std::exchange(mdlExams::gPaperRun.storeWaitMs, 0)) {}
    ~PaperEnd() override { mdlExams::gPaperRun.storeWaitMs = usualStoreWait_; }

    // Paper 3 of exam 1 answered for 3 + 2 + 2 points in parts 1 to 3, part 1 on screen again.
    void AnswerSevenPoints() {
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        Front()->Type(1, "1");
        Front()->Type(2, "3");
        Front()->Type(3, "2");
        Enter(2);
        Front()->Type(1, "been");
        Front()->Type(2, "very");
        Enter(3);
        Front()->Type(1, "careless");
        Enter(1);
    }
    void Enter(qint32 part) {
        mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
    // A paper running with no screen: its parts as scored questions would leave them.
    void RunBarePaper(qint32 paperNr) {
        mdlExams::gPaperRun.paper = std::make_unique<clsPaper>();
        mdlExams::gPaperRun.paper->setExamNr(2);
        mdlExams::gPaperRun.paper->setPaperNr(paperNr);
        mdlExams::gPaperRun.result.ExamNr = 2;
        mdlExams::gExamState = ExamState{true, clock.MonotonicMs(), 60, 2, paperNr};
    }
    void TimeRunsOut() {
        clock.AdvanceMs((mdlExams::PaperLength(3) + 1) * 1000LL);
        Front()->Menu()->UpdateExamTime();
    }
    // Paper 3 of exam 2, running with no screen, its first part answered for one point.
    void RunOnePointPaper() {
        RunBarePaper(3);
        clsQuestion& question = mdlExams::gPaperRun.paper->Parts(1).Questions(0);
        question.InitQuestion(0, "1");
        question.setUserAnswer("1");
    }
    int BusyWait() { return fx.Db().OpenRecordset("PRAGMA busy_timeout").Fields(0).ToInt(); }

    // Another program's hold on the learners' file, while a test keeps it.
    std::unique_ptr<testsupport::HeldFile> hold;

private:
    int usualStoreWait_;
};

TEST_F(PaperEnd, TheClockEndsThePaperWhichIsScoredStoredAndLeftOnce) {
    AnswerSevenPoints();
    // The answers of the part on screen are fetched at the end.
    Front()->Type(1, "3");
    Front()->Type(1, "1");
    QPointer<AnswerSheet> sheet = Front();
    clock.AdvanceMs(mdlExams::PaperLength(3) * 1000LL);
    sheet->Menu()->UpdateExamTime();
    EXPECT_TRUE(Messages().isEmpty()) << "the last second still counts";

    TimeRunsOut();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[0], kTimeUp);
    EXPECT_EQ(Messages()[1], "Your result has been stored.\r\n\r\nUse of English: 7 of 7 points\r\nPart 1: 3 of 3 "
                             "points\r\nPart 2: 2 of 2 points\r\nPart 3: 2 of 2 points\r\nPart 4: 0 of 0 points\r\n"
                             "Part 5: 0 of 0 points\r\n\r\n" +
                                 kOfferReview);
    EXPECT_EQ(mdlExams::gPaperRun.result.Paper3Result, 7);
    EXPECT_FALSE(mdlExams::gPaperRun.result.Paper1Result.has_value());
    EXPECT_FALSE(mdlExams::gPaperRun.result.Paper4Result.has_value());
    EXPECT_GT(mdlExams::gPaperRun.result.ID, 0);
    EXPECT_TRUE(mdlExams::gPaperRun.result.ExamDate.isNull());
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));

    // Exam mode is over, on the record and on screen; the ended paper's values stay.
    const ExamState state = mdlExams::GetExamState();
    EXPECT_FALSE(state.IsActive);
    EXPECT_EQ(state.TimeLimit, 4500);
    EXPECT_EQ(state.ExamMenuKey, 1);
    EXPECT_EQ(state.PaperMenuKey, 3);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");

    // The bar of the screen that was left may tick once more before it goes: nothing happens.
    if (sheet) sheet->Menu()->UpdateExamTime();
    mdlExams::EndPaper(false);
    mdlExams::EndPaper(true);
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(StoredRows().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(PaperEnd, ClosingAskedFirstEndsThePaperOnlyOnYes) {
    AnswerSevenPoints();
    seams.AnswerMessageBox(platform::MsgNo);
    mdlExams::EndPaper(true);
    ASSERT_EQ(Messages(), QStringList({kClose}));
    const platform::MessageBoxRequest& asked = seams.MessageBoxes().front();
    EXPECT_TRUE(asked.yes && asked.no && !asked.cancel);
    EXPECT_TRUE(asked.title.isEmpty());
    EXPECT_TRUE(mdlExams::GetExamState().IsActive);
    EXPECT_FALSE(mdlExams::gPaperRun.result.Paper3Result.has_value());
    EXPECT_TRUE(StoredRows().isEmpty());
    EXPECT_EQ(Front()->objectName(), "frmMultiCloze");

    seams.AnswerMessageBox(platform::MsgYes);
    mdlExams::EndPaper(true);
    EXPECT_EQ(Messages().size(), 3);
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
}

TEST_F(PaperEnd, TheClockRunningOutWhileTheLearnerIsAskedDoesNotEndThePaperTwice) {
    AnswerSevenPoints();
    int asked = 0;
    const auto seam = platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        ++asked;
        if (request.message == kClose) TimeRunsOut();
        return platform::MsgNo;
    });
    mdlExams::EndPaper(true);
    platform::SetMessageBoxHandler(seam);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(mdlExams::GetExamState().IsActive);
    EXPECT_TRUE(StoredRows().isEmpty());

    // The next tick ends it.
    Front()->Menu()->UpdateExamTime();
    EXPECT_EQ(Messages().value(0), kTimeUp);
    EXPECT_EQ(StoredRows().size(), 1);
}

TEST_F(PaperEnd, AResultThatCannotBeWrittenIsReportedAndTheLearnerToldWhatFailedAndTheirPoints) {
    // The store fails for no cause of the file, as a fault of the program's own statement would.
    fx.Db().ExecuteScript("CREATE TEMP TABLE Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER refuse BEFORE INSERT "
                          "ON ExamResults BEGIN INSERT INTO Refused VALUES (NULL); END;");
    AnswerSevenPoints();
    TimeRunsOut();
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages()[0], kTimeUp);
    const QString points = "Use of English: 7 of 7 points\r\nPart 1: 3 of 3 points";
    const QString asked = Messages()[1];
    EXPECT_TRUE(asked.startsWith(Trouble(platform::DataFault::Other) + "\r\n\r\n" + kTryAgain)) << asked.toStdString();
    EXPECT_TRUE(asked.contains(points)) << asked.toStdString();
    const QString told = Messages()[2];
    EXPECT_TRUE(told.startsWith(kNotStored + "\r\n\r\n" + points)) << told.toStdString();
    // The statement and the engine's words are for the report, not for the learner.
    for (const QString& message : Messages()) {
        EXPECT_FALSE(SpeaksSql(message)) << message.toStdString();
        EXPECT_FALSE(message.contains("NOT NULL")) << message.toStdString();
    }
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports()[0].contains("Tolvane.mdlExams.EndPaper"));
    EXPECT_TRUE(seams.ErrorReports()[0].contains("INSERT INTO ExamResults"));
    EXPECT_TRUE(seams.ErrorReports()[0].contains("NOT NULL constraint failed"));

    EXPECT_FALSE(mdlExams::gPaperRun.result.Paper3Result.has_value());
    EXPECT_EQ(mdlExams::gPaperRun.result.ID, 0);
    EXPECT_TRUE(StoredRows().isEmpty());
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_TRUE(mdlExams::ResultLost());
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
}

TEST_F(PaperEnd, AFileThatFailsTheWriteIsToldAsItsCauseAndAResultGivenUpIsToldAsNotStored) {
    for (const examtest::FileFault& c : examtest::kFileFaults) {
        for (const platform::MsgButton giveUp : {platform::MsgNo, platform::MsgCancel}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(giveUp == platform::MsgNo ? "No" : "Escape");
            const auto before = Messages().size();
            const int usualWait = BusyWait();
            const auto end = c.make(fx);
            RunOnePointPaper();
            seams.AnswerMessageBox(platform::MsgOK);
            seams.AnswerMessageBox(giveUp);
            seams.AnswerMessageBox(platform::MsgOK);
            testing::internal::CaptureStderr();
            mdlExams::EndPaper(false);
            const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
            end();

            const QStringList shown = Messages().mid(before);
            ASSERT_EQ(shown.size(), 3);
            EXPECT_EQ(shown[0], kTimeUp);
            EXPECT_EQ(shown[1], Trouble(c.fault) + "\r\n\r\n" + kTryAgain + "\r\n\r\n" + kOnePoint);
            const platform::MessageBoxRequest& question = seams.MessageBoxes()[before + 1];
            EXPECT_TRUE(question.yes && question.no && !question.focusNo);
            EXPECT_EQ(shown[2], kNotStored + "\r\n\r\n" + kOnePoint);
            for (const QString& message : shown) EXPECT_FALSE(SpeaksSql(message)) << message.toStdString();
            EXPECT_TRUE(seams.ErrorReports().isEmpty());
            // Where the learner's window is gone, the words stay.
            EXPECT_EQ(said, OnStandardError("Tolvane: the result of the Use of English paper was not stored. " +
                                            Trouble(c.fault) + "\n" + kKeptSaid));

            EXPECT_TRUE(StoredRows().isEmpty());
            EXPECT_FALSE(mdlExams::gPaperRun.result.Paper3Result.has_value());
            EXPECT_FALSE(mdlExams::GetExamState().IsActive);
            EXPECT_TRUE(mdlExams::ResultLost());
            EXPECT_EQ(BusyWait(), usualWait) << "later reads wait as long as before";
        }
    }
}

TEST_F(PaperEnd, AResultIsStoredWhenTheLearnerTriesAgainOnceTheOtherProgramHasLetGo) {
    auto hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
    RunOnePointPaper();
    int asked = 0;
    const auto seam = platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        if (!request.message.contains(kTryAgain)) return platform::MsgOK;
        // The first try again finds the file still held; then the other program is closed.
        if (++asked == 2) hold->Release();
        return platform::MsgYes;
    });
    mdlExams::EndPaper(false);
    platform::SetMessageBoxHandler(seam);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|2||1||open"}));
    EXPECT_EQ(mdlExams::gPaperRun.result.Paper3Result, 1);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
}

TEST_F(PaperEnd, AResultThatCannotBeStoredAsTheProgramEndsIsSaidInPlainWordsOnTheStandardErrorStream) {
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    RunOnePointPaper();
    testing::internal::CaptureStderr();
    mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(said, OnStandardError("Tolvane: the result of the Use of English paper was not stored. " +
                                    Trouble(platform::DataFault::InUse) + "\n" + kKeptSaid));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_TRUE(mdlExams::ResultLost());
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    hold.Release();
    EXPECT_TRUE(StoredRows().isEmpty());
}

TEST_F(PaperEnd, ExitFromTheErrorReportEndsTheRunningPaperAsTheClockWouldFirst) {
    AnswerSevenPoints();
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(examtest::ExitFromAnErrorReport(seams), testing::ExitedWithCode(mdlError::kExitFromReportCode), "");
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
}

TEST_F(PaperEnd, AnswersThatCannotBeTakenAreReportedAndThePaperGoesOnWithWhatItHolds) {
    AnswerSevenPoints();
    // Leaving a part: the answers given there since it was opened are missing, and the learner is told.
    Front()->Type(1, "3");
    Front()->refuseAnswers = true;
    Enter(2);
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports()[0].contains("Tolvane.clsPaper.EnterExamPart"));
    EXPECT_TRUE(seams.ErrorReports()[0].contains("The answers cannot be read"));
    EXPECT_EQ(Front()->ExName(), "Exam 1 Errors");

    // At the end: the same, and the paper is scored with what it holds.
    Front()->Type(1, "the");
    Front()->refuseAnswers = true;
    TimeRunsOut();
    ASSERT_EQ(seams.ErrorReports().size(), 2);
    EXPECT_TRUE(seams.ErrorReports()[1].contains("Tolvane.mdlExams.EndPaper"));
    EXPECT_TRUE(seams.ErrorReports()[1].contains("The answers cannot be read"));
    EXPECT_TRUE(Messages().value(1).startsWith("Your result has been stored.")) << Messages().value(1).toStdString();
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
}

TEST_F(PaperEnd, WhenTheProgramIsEndedThePaperEndsAsTheClockWouldWithoutAWord) {
    AnswerSevenPoints();
    Front()->Type(1, "3");
    Front()->refuseAnswers = true;
    testing::internal::CaptureStderr();
    mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << "no window can be answered any more";
    EXPECT_TRUE(errors.contains("Tolvane.mdlExams.EndPaper")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("The answers cannot be read")) << errors.toStdString();
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);

    // Ended once: nothing more is stored or said.
    mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
    mdlExams::EndPaper(false);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(StoredRows().size(), 1);
}

TEST_F(PaperEnd, AProgramEndedWhileTheLearnerReadsAMessageStoresThePaperOnce) {
    for (const bool askFirst : {true, false}) {
        SCOPED_TRACE(askFirst ? "asked to close" : "told the time is up");
        fx.Db().Execute("DELETE FROM ExamResults");
        AnswerSevenPoints();
        const auto seam = platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) {
            // The end arrives while the message is up; the learner never answers it.
            mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
            return platform::MsgCancel;
        });
        mdlExams::EndPaper(askFirst);
        platform::SetMessageBoxHandler(seam);
        EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
        EXPECT_FALSE(mdlExams::GetExamState().IsActive);
        mdlMenu::ReturnToMainScreen(Forms::Front());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
}

// A signal ends the program while a window the paper's end opened is up: the result is given up then, and
// the end under way, which goes on once that window is closed, neither gives it up again nor stores it.
TEST_F(PaperEnd, AProgramEndedFromAWindowThePapersEndOpenedGivesTheResultUpOnce) {
    const struct {
        const char* name;
        std::function<void()> start;
    } cases[] = {
        {"the try-again question over a held file",
         [this] {
             hold = std::make_unique<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
             RunOnePointPaper();
         }},
        {"the error report of answers that cannot be taken",
         [this] {
             AnswerSevenPoints();
             Front()->refuseAnswers = true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.Db().Execute("DELETE FROM ExamResults");
        for (const QString& folder : UnstoredResults::Folders(mdlExams::gPaperRun.learnersFile())) {
            QDir(folder).removeRecursively();
        }
        c.start();
        const auto message = platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& request) {
            if (!request.message.contains(kTryAgain)) return platform::MsgOK;
            mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
            return platform::MsgCancel;
        });
        const auto report = platform::SetErrorReportHandler([](const QString&) {
            mdlExams::EndPaperAtExit(mdlExams::EndWindow::MayShow);
            return platform::ErrorReportChoice::Continue;
        });
        testing::internal::CaptureStderr();
        mdlExams::EndPaper(false);
        const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
        platform::SetMessageBoxHandler(message);
        platform::SetErrorReportHandler(report);
        hold.reset();

        EXPECT_EQ(said.count("was not stored"), 1) << said.toStdString();
        EXPECT_TRUE(StoredRows().isEmpty()) << "the result told as not stored is not stored";
        EXPECT_FALSE(mdlExams::GetExamState().IsActive);
        EXPECT_TRUE(mdlExams::ResultLost());
        QStringList told;
        UnstoredResults::TellKept(mdlExams::gPaperRun.learnersFile(), [&](const QString& message) { told << message; });
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].count("Use of English paper"), 1) << told[0].toStdString();
        mdlMenu::ReturnToMainScreen(Forms::Front());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
}

TEST_F(PaperEnd, SettingTheSystemTimeDuringAPaperNeitherEndsItNorStopsItsClock) {
    AnswerSevenPoints();
    clock.SetNow(clock.Now().addSecs(2 * 3600));
    clock.AdvanceMs(3000);
    Front()->Menu()->UpdateExamTime();
    EXPECT_TRUE(Messages().isEmpty()) << "two hours ahead, three seconds on";
    EXPECT_TRUE(mdlExams::GetExamState().IsActive);

    clock.SetNow(clock.Now().addSecs(-4 * 3600));
    TimeRunsOut();
    EXPECT_EQ(Messages().value(0), kTimeUp) << "two hours behind, the paper still ends after its length";
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||7||open"}));
}

// Alt+F4, a window manager's close button or the end of the session ask the window in front to close.
TEST_F(PaperEnd, ACloseRequestDuringAPaperIsAnsweredAsTheExitPictureIsAndThePaperGoesOn) {
    AnswerSevenPoints();
    QPointer<AnswerSheet> sheet = Front();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->close());
    QCoreApplication::processEvents();
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(Messages(), QStringList({kBlocked}));
    EXPECT_TRUE(mdlExams::GetExamState().IsActive);
    EXPECT_TRUE(StoredRows().isEmpty());

    sheet->Type(1, "3");
    TimeRunsOut();
    EXPECT_EQ(Messages().value(1), kTimeUp);
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||6||open"})) << "with the answer given after the request";
}

TEST_F(PaperEnd, ACloseRequestOutsideAPaperEndsTheProgramAsItsExitDoes) {
    ASSERT_NE(MainScreen(), nullptr);
    const QPointer<QWidget> main = Forms::Front();
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { main->close(); });
    // Ends the loop should the request not have done so.
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(Forms::Count(), 0) << "every window unloaded";
    EXPECT_EQ(mdlGlobalConst::gDatabase, nullptr) << "the database closed";
    EXPECT_TRUE(Messages().isEmpty());
}

// The toolkit ends the process through exit() when the display goes away.
class PaperEndDeathTest : public PaperEnd {};

TEST_F(PaperEndDeathTest, AProcessEndedThroughExitDuringAPaperStoresThePaperOnTheWayOut) {
    AnswerSevenPoints();
    Front()->Type(1, "3");
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(std::exit(1), testing::ExitedWithCode(1), "");
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||6||open"}));
}

// A paper's end stores its points in the exam's row: the first adds it, later papers' ends continue it, and the
// row is dated once every scored paper has points. A row that is gone is added again under a new number.
TEST_F(PaperEnd, APapersEndAddsTheExamsRowAndLaterPapersContinueIt) {
    ExamResult result;
    result.ExamNr = 1;
    result.Paper3Result = 7;
    mdlExams::SaveExamResult(fx.Db(), "anna", result, 3, {});
    const qint32 id = result.ID;
    EXPECT_GT(id, 0);
    result.Paper1Result = 0;
    mdlExams::SaveExamResult(fx.Db(), "anna", result, 1, {});
    EXPECT_EQ(result.ID, id);
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1|0|7||open"}));
    result.Paper4Result = 5;
    mdlExams::SaveExamResult(fx.Db(), "anna", result, 4, {});
    EXPECT_EQ(result.ID, id);
    EXPECT_EQ(result.ExamDate, clock.Now());
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1|0|7|5|dated"}));

    fx.Db().Execute("DELETE FROM ExamResults");
    fx.Db().Execute("INSERT INTO ExamResults (ID, Username, ExamNr) VALUES (?, ?, ?)", {id + 5, "Ola Lund", 1});
    result.Paper4Result = 6;
    mdlExams::SaveExamResult(fx.Db(), "anna", result, 4, {});
    EXPECT_NE(result.ID, id);
    EXPECT_EQ(StoredRows(), QStringList({"Ola Lund|1||||open", "Anna Berg|1|||6|open"}));
    const QList<ExamResult> annas = mdlExams::ReadExamResults(mdlExams::LearnersConnection(), "anna");
    ASSERT_EQ(annas.size(), 1);
    EXPECT_EQ(annas[0].ID, result.ID);
}

// Only a scored paper has a result to keep: storing one of another paper writes nothing and raises.
TEST_F(PaperEnd, AResultOfAPaperThatIsNotScoredIsNeverWritten) {
    for (const qint32 paperNr : {2, 5, 0, 6}) {
        ExamResult result;
        result.ExamNr = 1;
        EXPECT_THROW(mdlExams::SaveExamResult(fx.Db(), "anna", result, paperNr, {}), platform::AppError) << paperNr;
    }
    EXPECT_TRUE(StoredRows().isEmpty());
}

TEST(ExamResultDone, PapersCountAsDoneByTheirResults) {
    ExamResult none;
    ExamResult scored;
    scored.Paper1Result = 0;
    scored.Paper3Result = 3;
    scored.Paper4Result = 0;
    const struct {
        qint32 paper;
        bool noneDone;
        bool scoredDone;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true},  {3, false, true},
                 {4, false, true},  {5, true, true},  {6, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(mdlExams::IsPaperDone(none, c.paper), c.noneDone) << c.paper;
        EXPECT_EQ(mdlExams::IsPaperDone(scored, c.paper), c.scoredDone) << c.paper;
    }
    EXPECT_FALSE(mdlExams::IsExamComplete(none));
    EXPECT_TRUE(mdlExams::IsExamComplete(scored));
    for (auto missing : {&ExamResult::Paper1Result, &ExamResult::Paper3Result, &ExamResult::Paper4Result}) {
        ExamResult short_ = scored;
        (short_.*missing).reset();
        EXPECT_FALSE(mdlExams::IsExamComplete(short_));
    }
}

TEST(ExamResultDone, EachScoredPaperReadsItsOwnField) {
    ExamResult result;
    result.Paper1Result = 11;
    result.Paper3Result = 33;
    result.Paper4Result = 44;
    const struct {
        qint32 paper;
        bool scored;
        std::optional<qint32> points;
        qint32 minutes;
    } cases[] = {{0, false, std::nullopt, 0}, {1, true, 11, 75}, {2, false, std::nullopt, 90},
                 {3, true, 33, 75},           {4, true, 44, 40}, {5, false, std::nullopt, 15},
                 {6, false, std::nullopt, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        EXPECT_EQ(mdlExams::IsPaperScored(c.paper), c.scored);
        EXPECT_EQ(mdlExams::PaperPoints(result, c.paper), c.points);
        EXPECT_EQ(mdlExams::PaperPoints(ExamResult{}, c.paper), std::nullopt);
        EXPECT_EQ(mdlExams::PaperLength(c.paper), c.minutes * 60);
    }
    EXPECT_EQ(mdlExams::ScoredPapers(), (QList<qint32>{1, 3, 4}));
}

} // namespace
