// The steps of a paper's end on their own, each over a run of its own: scoring puts the points into the
// run's result and nothing more; storing tries again as long as it is told and puts a result it gives up
// back as it was stored.
#include "exams/PaperEnd.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/mdlGlobalConst.h"
#include "exams/ExamStart.h"
#include "exams/UnstoredResults.h"
#include "exams/mdlExams.h"
#include "platform/DataFault.h"
#include "support/FakeClock.h"
#include "support/HeldFile.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

namespace {

using mdlExams::PaperEnding;
using mdlExams::PaperRun;

class PaperEndSteps : public ::testing::Test {
protected:
    // Paper paperNr of exam 2, with no screen, its first part answered for one point, running under this
    // test's exam mode for the account "anna" and a learners' file in this test's own folder, told over no
    // window.
    PaperRun OnePointRun(qint32 paperNr) {
        PaperRun run;
        run.examMode = &examMode;
        run.learnersFile = [this] { return learnersFile; };
        run.account = [] { return QStringLiteral("anna"); };
        run.front = [] { return nullptr; };
        run.paper = std::make_unique<clsPaper>();
        run.paper->setExamNr(2);
        run.paper->setPaperNr(paperNr);
        run.result.ExamNr = 2;
        run.storeWaitMs = 0;
        clsQuestion& question = run.paper->Parts(1).Questions(0);
        question.InitQuestion(0, "1");
        question.setUserAnswer(paperNr == 1 ? "B" : "1");
        return run;
    }

    // Every failure the step reports, as "procedure: detail" (the failure itself is the one being handled).
    mdlExams::FailureReport Reported() {
        return [this](const QString& procedure, const QString& detail) { reported << procedure + ": " + detail; };
    }

    platform::ScopedDialogSeams seams;
    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    QStringList reported;
    ExamState examMode{true, 0, 60, 2, 3};
    const QTemporaryDir ownFolder;
    const QString learnersFile = ownFolder.filePath("learners.sqlite");
};

TEST_F(PaperEndSteps, ScoringPutsThePointsIntoTheRunsResultAndLeavesEverythingElseAlone) {
    const struct {
        qint32 paper;
        const char* told;
        std::optional<qint32> p1, p3, p4;
    } cases[] = {
        {1, "Reading: 1 of 1 point\r\nPart 1: 1 of 1 point\r\nPart 2: 0 of 0 points", 1, {}, {}},
        {2, "The Writing paper is not scored.", {}, {}, {}},
        {3, "Use of English: 1 of 1 point\r\nPart 1: 1 of 1 point\r\nPart 2: 0 of 0 points", {}, 1, {}},
        {4, "Listening: 1 of 1 point\r\nPart 1: 1 of 1 point\r\nPart 2: 0 of 0 points", {}, {}, 1},
        {5, "The Speaking paper is not scored.", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        PaperRun run = OnePointRun(c.paper);
        const std::optional<QString> told = mdlExams::ScorePaper(run, Reported());
        ASSERT_TRUE(told.has_value());
        EXPECT_TRUE(told->startsWith(c.told)) << told->toStdString();
        EXPECT_EQ(run.result.Paper1Result, c.p1);
        EXPECT_EQ(run.result.Paper3Result, c.p3);
        EXPECT_EQ(run.result.Paper4Result, c.p4);
        EXPECT_TRUE(run.result.ExamDate.isNull());
        EXPECT_EQ(run.result.ID, 0) << "nothing is stored";
    }
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(seams.MessageBoxes().empty()) << "the learner is told nothing";
    EXPECT_TRUE(examMode.IsActive) << "ending exam mode is not scoring's";
    EXPECT_EQ(mdlExams::gPaperRun.paper, nullptr) << "the running paper of the program is not touched";
}

TEST_F(PaperEndSteps, ScoringTheLastScoredPaperOfAnExamDatesIt) {
    PaperRun run = OnePointRun(4);
    run.result.Paper1Result = 12;
    run.result.Paper3Result = 0;
    ASSERT_TRUE(mdlExams::ScorePaper(run, Reported()).has_value());
    EXPECT_EQ(run.result.Paper4Result, 1);
    EXPECT_EQ(run.result.ExamDate, clock.Now());
}

class StoringAResult : public PaperEndSteps {
protected:
    StoringAResult() {
        fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName) VALUES (?, ?, ?, ?)",
                        {"anna", "none", "Anna", "Berg"});
    }

    // A run of this test's that stores through the fixture's connection.
    PaperRun StoringRun() {
        PaperRun run = OnePointRun(3);
        run.connection = [this]() -> platform::Database& { return fx.Db(); };
        return run;
    }

    // The stored rows as "ExamNr|Paper3Result|Account|Username" (the account's full name).
    QStringList StoredRows() const {
        platform::Recordset rows = fx.Db().OpenRecordset(
            "SELECT ExamNr || '|' || Paper3Result || '|' || Account || '|' || Username FROM ExamResults ORDER BY ID");
        QStringList texts;
        for (; !rows.IsEOF(); rows.MoveNext()) texts << rows.Fields(0).ToString();
        return texts;
    }

    testsupport::ProgramFixture fx{testsupport::ContentSchema()};
};

// Two runs on one learners' file, as two copies of the program on it, or another program, would be: between this
// run's start of the Use of English paper and its end, the other ends a paper of the same exam (or a tool changes
// the row). The row this run continues is written only where the paper's start found it empty: nothing the other
// stored is written over, and this run's points are kept beside it.
TEST_F(StoringAResult, APaperEndedByAnotherRunMeanwhileIsNeverWrittenOver) {
    const struct {
        const char* name;
        std::optional<qint32> otherPaper; // the paper the other run sits meanwhile (0 points)
        const char* tool;                 // a statement of another program's meanwhile
        QStringList rows;                 // "Paper1|Paper3|Paper4|dated" of exam 2's rows, oldest first
    } cases[] = {
        {"the same paper", 3, nullptr, {"9|0||open", "|1||open"}},
        {"another paper", 4, nullptr, {"9|1|0|dated"}},
        {"the row removed", {}, "DELETE FROM ExamResults", {"|1||open"}},
        {"points of the paper written by a tool",
         {},
         "UPDATE ExamResults SET Paper3Result = 5",
         {"9|5||open", "|1||open"}},
    };
    const auto end = [this](PaperRun& run) {
        const ExamResult stored = run.result;
        const std::optional<QString> points = mdlExams::ScorePaper(run, Reported());
        ASSERT_TRUE(points.has_value());
        EXPECT_EQ(mdlExams::StoreResult(run, stored, *points, Reported(),
                                        [](const QString&, const QString&) { return false; }),
                  PaperEnding::Stored);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.Db().Execute("DELETE FROM ExamResults");
        fx.Db().Execute("INSERT INTO ExamResults (Account, Username, ExamNr, Paper1Result) VALUES (?, ?, ?, ?)",
                        {"anna", "Anna Berg", 2, 9});
        PaperRun mine = StoringRun();
        mine.result = mdlExams::ResultToContinue(mine, 2, 3);
        if (c.otherPaper) {
            PaperRun other = OnePointRun(*c.otherPaper);
            other.connection = mine.connection;
            other.paper->Parts(1).Questions(0).setUserAnswer("none of them");
            other.result = mdlExams::ResultToContinue(other, 2, *c.otherPaper);
            end(other);
        }
        if (c.tool) fx.Db().Execute(c.tool);
        end(mine);
        platform::Recordset rows = fx.Db().OpenRecordset(
            "SELECT IFNULL(Paper1Result, '') || '|' || IFNULL(Paper3Result, '') || '|' || IFNULL(Paper4Result, '') || "
            "'|' || IIF(ExamDate IS NULL, 'open', 'dated') FROM ExamResults WHERE ExamNr = 2 AND Account = 'anna' "
            "ORDER BY ID");
        QStringList stored;
        for (; !rows.IsEOF(); rows.MoveNext()) stored << rows.Fields(0).ToString();
        EXPECT_EQ(stored, c.rows);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join("\n").toStdString();
}

TEST_F(StoringAResult, ItTriesAgainAsLongAsItIsToldAndAResultGivenUpIsPutBackAsItWasStored) {
    // The program's own run keeps a lost result for the process's exit code; a test before may have lost one.
    const bool programLostBefore = std::exchange(mdlExams::gPaperRun.resultLost, false);
    const auto restore = qScopeGuard([&] { mdlExams::gPaperRun.resultLost = programLostBefore; });
    const struct {
        const char* name;
        // Starts the file's trouble and gives what ends it.
        std::function<std::function<void()>(testsupport::ProgramFixture&)> trouble;
        int tryAgainUntil; // the try-again question that lets the file go; 0: every one is answered No
        PaperEnding ending;
        int asked;
        bool reported;
    } cases[] = {
        {"a free file", [](auto&) { return [] {}; }, 0, PaperEnding::Stored, 0, false},
        {"held until the second try again",
         [](auto&) {
             auto hold = std::make_shared<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
             return [hold] { hold->Release(); };
         },
         2, PaperEnding::Stored, 2, false},
        {"held and given up",
         [](auto&) {
             auto hold = std::make_shared<testsupport::HeldFile>(mdlGlobalConst::LearnersDatabasePath());
             return [hold] { hold->Release(); };
         },
         0, PaperEnding::Lost, 1, false},
        {"a fault of the program, given up",
         [](testsupport::ProgramFixture& fx) {
             fx.Db().ExecuteScript("CREATE TEMP TABLE Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER refuse "
                                   "BEFORE INSERT ON ExamResults BEGIN INSERT INTO Refused VALUES (NULL); END;");
             return [&fx] { fx.Db().ExecuteScript("DROP TRIGGER temp.refuse; DROP TABLE temp.Refused;"); };
         },
         0, PaperEnding::Lost, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.Db().Execute("DELETE FROM ExamResults");
        reported.clear();
        PaperRun run = StoringRun();
        const ExamResult stored = run.result;
        run.result.Paper3Result = 7;
        const std::function<void()> end = c.trouble(fx);
        int asked = 0;
        const mdlExams::TryAgain tryAgain = [&](const QString& trouble, const QString& points) {
            EXPECT_FALSE(trouble.isEmpty());
            EXPECT_EQ(points, "Use of English: 7 points");
            if (++asked != c.tryAgainUntil) return c.tryAgainUntil != 0;
            end();
            return true;
        };
        testing::internal::CaptureStderr();
        const PaperEnding ending = mdlExams::StoreResult(run, stored, "Use of English: 7 points", Reported(), tryAgain);
        const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
        end();

        EXPECT_EQ(ending, c.ending);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(reported.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_TRUE(reported.value(0).startsWith("Tolvane.mdlExams.EndPaper:")) << reported.value(0).toStdString();
        }
        if (ending == PaperEnding::Stored) {
            // Stored under the run's account and its name, whoever the program has signed in.
            EXPECT_EQ(StoredRows(), QStringList({"2|7|anna|Anna Berg"}));
            EXPECT_GT(run.result.ID, 0);
            EXPECT_FALSE(run.resultLost);
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            continue;
        }
        EXPECT_TRUE(StoredRows().isEmpty());
        EXPECT_EQ(run.result.Paper3Result, std::nullopt) << "put back as it was stored";
        EXPECT_TRUE(run.resultLost);
        EXPECT_TRUE(said.startsWith("Tolvane: the result of the Use of English paper was not stored. "))
            << said.toStdString();
        // The note for the next start keeps the points the result had when it was given up, beside the run's
        // learners' file, not the program's.
        EXPECT_FALSE(QFileInfo::exists(UnstoredResults::Folders(mdlGlobalConst::LearnersDatabasePath())[0]));
        QStringList told;
        UnstoredResults::TellKept(learnersFile, [&](const QString& message) { told << message; });
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("7 points")) << told[0].toStdString();
    }
    EXPECT_TRUE(seams.MessageBoxes().empty()) << "the step asks through tryAgain alone";
    EXPECT_FALSE(mdlExams::ResultLost()) << "the program's own run is not touched";
}

} // namespace
