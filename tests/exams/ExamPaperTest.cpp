// The answers of a running paper: exercises with their questions, papers with their parts, and moving
// from part to part on the screens.
#include <gtest/gtest.h>

#include <QPointer>

#include "ExamFixture.h"

#include "common/mdlExamsCommon.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "exams/ExamStart.h"
#include "exams/clsPaper.h"
#include "navigation/ScreenSwitch.h"
#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

namespace {

using examtest::AnswerSheet;

// The description of the AppError that body raises; "" when it raises none.
template <class Body>
QString Raised(Body&& body) {
    // Only AppError is caught, so any other exception escapes and fails the test, and a caught
    // error with a number other than ObjectError is still returned but also marks the test failed.
    try {
        body();
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), platform::Err::ObjectError);
        return e.Description();
    }
    return {};
}

TEST(ExamExercise, QuestionsGrowToTheIndexReadAndAreMadeOnlyWhenRead) {
    clsExercise exercise;
    EXPECT_EQ(exercise.QuestionCount(), 0);
    // Reading index 3 on an empty exercise creates questions 0 to 3, so the count becomes index
    // plus one, while reading a lower index later leaves the count alone.
    exercise.Questions(3).setUserAnswer("later");
    EXPECT_EQ(exercise.QuestionCount(), 4);
    exercise.Questions(1).setUserAnswer("early");
    EXPECT_EQ(exercise.QuestionCount(), 4);
    EXPECT_EQ(exercise.Questions(3).UserAnswer(), "later");
    EXPECT_EQ(exercise.Questions(1).UserAnswer(), "early");
    // A negative index raises an error instead of growing the list.
    EXPECT_FALSE(Raised([&] { exercise.Questions(-1); }).isEmpty());

    exercise.Clear();
    EXPECT_EQ(exercise.QuestionCount(), 0);
    // After Clear the earlier answers are gone, and reading index 0 makes a fresh question with an
    // empty answer.
    EXPECT_EQ(exercise.Questions(0).UserAnswer(), "");
}

TEST(ExamExercise, PointsAddUpOverTheQuestionsAndExamplesCountNothing) {
    clsExercise exercise;
    const struct {
        const char* solution;
        const char* answer;
        bool example;
    } questions[] = {
        {"happy", "happy", true}, {"kind", "Kind.", false}, {"slow", "fast", false}, {"calm", "calm", false}};
    // Each question gets its own number, solution, answer and example flag, so only the first one
    // is an example.
    for (int k = 0; k < 4; ++k) {
        clsQuestion& question = exercise.Questions(k);
        question.InitQuestion(k, questions[k].solution);
        question.setUserAnswer(questions[k].answer);
        question.setIsExample(questions[k].example);
    }
    // The expected 2 comes only from the three non-example questions, because the "happy" example
    // is never scored even though it matches.
    exercise.Check(3, 2);
    EXPECT_EQ(exercise.CountPoints(), 2);
    // A part without a rule scores nothing, and each check starts from nothing.
    exercise.Check(2, 1);
    // The earlier 2 points do not carry over, so CountPoints reports only the latest check.
    EXPECT_EQ(exercise.CountPoints(), 0);

    clsExercise examplesOnly;
    examplesOnly.Questions(0).InitQuestion(0, "x");
    examplesOnly.Questions(0).setUserAnswer("x");
    examplesOnly.Questions(0).setIsExample(true);
    // A correct answer that is marked as an example still scores 0.
    examplesOnly.Check(3, 2);
    EXPECT_EQ(examplesOnly.CountPoints(), 0);
}

TEST(ExamPaperParts, ThePaperNumberSetsThePartsThatExist) {
    const struct {
        qint32 paper;
        qint16 parts;
    } cases[] = {{1, 4}, {2, 2}, {3, 5}, {4, 4}, {5, 4}, {0, 0}, {6, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        clsPaper paper;
        paper.setPaperNr(c.paper);
        EXPECT_EQ(paper.PartCount(), c.parts) << c.paper;
        const QString invalid = "clsPaper.(get)Part : invalid part number";
        // Parts are numbered from 1, so 0 and count+1 both fail with the same message, and on a
        // paper with no parts even Parts(1) fails.
        EXPECT_EQ(Raised([&] { paper.Parts(0); }), invalid) << c.paper;
        EXPECT_EQ(Raised([&] { paper.Parts(c.parts + 1); }), invalid) << c.paper;
        if (c.parts > 0) {
            EXPECT_EQ(Raised([&] { paper.Parts(c.parts); }), "") << c.paper;
            // Two calls for the same part return the same object, so answers written through one
            // reference show up through the other.
            EXPECT_EQ(&paper.Parts(c.parts), &paper.Parts(c.parts)) << "one exercise per part";
        }
        paper.Check();
        EXPECT_EQ(paper.CountPoints(), 0) << "no part entered, no points: " << c.paper;
    }
}

TEST(ExamPaperParts, ThePaperScoresEachPartByItsOwnRule) {
    clsPaper paper;
    paper.setPaperNr(3);
    // The same answer scores under part 1's number rule and part 2's text rule, with 2 points in part 3.
    for (qint32 part : {1, 2, 3}) {
        clsQuestion& question = paper.Parts(part).Questions(1);
        question.InitQuestion(1, "2");
        question.setUserAnswer("2");
    }
    // Part 4 answers "gone" to the solution "went", so it must score 0 and add nothing to the
    // total.
    paper.Parts(4).Questions(0).InitQuestion(0, "went");
    paper.Parts(4).Questions(0).setUserAnswer("gone");
    paper.Check();
    EXPECT_EQ(paper.Parts(1).CountPoints(), 1);
    EXPECT_EQ(paper.Parts(2).CountPoints(), 1);
    EXPECT_EQ(paper.Parts(3).CountPoints(), 2);
    EXPECT_EQ(paper.Parts(4).CountPoints(), 0);
    // The paper total is the sum of its parts: 1 + 1 + 2 + 0 = 4.
    EXPECT_EQ(paper.CountPoints(), 4);
}

TEST(ShippedExamPapers, EveryPartOfEveryPaperOfTheExamMenuHasItsExerciseAndAScreen) {
    testsupport::ProgramFixture fx;
    // Exam keys come from menu 3, and key 0 or below is left out.
    platform::Recordset exams = fx.Db().OpenRecordset("SELECT Key FROM Menu WHERE MenuID = '3' AND Key > 0");
    ASSERT_GT(exams.RecordCount(), 0);
    QStringList missing;
    // Failures are gathered instead of asserted, so one run reports every exam, paper and part
    // that lacks an exercise or screen.
    for (; !exams.IsEOF(); exams.MoveNext()) {
        for (qint32 paperNr = 1; paperNr <= 5; ++paperNr) {
            clsPaper paper;
            paper.setExamNr(exams.Fields("Key").ToInt());
            paper.setPaperNr(paperNr);
            for (qint32 part = 1; part <= paper.PartCount(); ++part) {
                const QString where =
                    QStringLiteral("exam %1 paper %2 part %3").arg(paper.ExamNr()).arg(paperNr).arg(part);
                try {
                    const clsPaper::PartExercise found = paper.FindExamPart(part);
                    const platform::Recordset row = fx.Db().OpenRecordset(
                        "SELECT Layout FROM DemoExercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?",
                        {mdlExamsCommon::PaperName(paperNr), found.UnitID, found.ExerciseID});
                    // A part counts as having a screen only if exactly one row matches and its
                    // layout resolves to a form name.
                    if (row.RecordCount() != 1 ||
                        mdlMenu::FindLayoutForm(row.Fields("Layout").ToString(), false, true).isEmpty()) {
                        missing << where + ": no screen";
                    }
                } catch (const platform::AppError& e) {
                    missing << where + ": " + e.Description();
                }
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join("\n").toStdString();
}

class ExamRoad : public examtest::ExamTest {
protected:
    // Paper 3 of exam 1 running on the screen of its part 1.
    void Start() {
        mdlExams::StartPaper(1, 3, 1, 3, *MainScreen());
        ASSERT_NE(Front(), nullptr);
    }
    // Dereferences the global paper run, so it is only valid after Start or after the test sets
    // gPaperRun.paper itself.
    clsPaper& Paper() { return *mdlExams::gPaperRun.paper; }
};

TEST_F(ExamRoad, AnEnteredPartIsFoundByItsUnitAndTheExamsExercise) {
    clsPaper paper;
    paper.setPaperNr(3);
    paper.setExamNr(1);
    ExerciseScreen& main = *MainScreen();
    // Paper 3 has five parts, yet part 5 fails on its unit and part 4 fails on its exercise, so a
    // part in range can still be unplayable.
    EXPECT_EQ(Raised([&] { paper.EnterExamPart(5, main); }), "EnterExamPart : invalid unitID");
    EXPECT_EQ(Raised([&] { paper.EnterExamPart(4, main); }), "EnterExamPart : invalid exerciseID");
    // A failed entry leaves the part uninitialized and the main form in front, with no exercise
    // screen opened.
    EXPECT_FALSE(paper.Parts(4).IsInitialized());
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");

    paper.setExamNr(2);
    // A part that works under exam 1 can fail under exam 2, because the exercise depends on the
    // exam number too.
    EXPECT_EQ(Raised([&] { paper.EnterExamPart(1, main); }), "EnterExamPart : invalid exerciseID");
}

TEST_F(ExamRoad, APartOpensOnItsScreenBoundToItsExerciseWithTheItemsSolutions) {
    Start();
    AnswerSheet* sheet = Front();
    EXPECT_EQ(sheet->objectName(), "frmMultiCloze");
    EXPECT_EQ(sheet->ExName(), "Exam 1 Cloze");
    // The header shows the part's unit and exercise IDs, both 11 here.
    EXPECT_EQ(sheet->header2()->LeftText(), "ID: uoe.11.11");

    clsExercise& part1 = Paper().Parts(1);
    EXPECT_TRUE(part1.IsShown());
    EXPECT_TRUE(part1.IsInitialized());
    EXPECT_EQ(part1.Theme(), "Use of English");
    EXPECT_EQ(part1.unitID(), 11);
    EXPECT_EQ(part1.exerciseID(), 11);
    // The exercise date is taken from the fixture clock at the moment the part opens.
    EXPECT_EQ(part1.ExerciseDate(), clock.Now());
    ASSERT_EQ(part1.QuestionCount(), 4);
    QStringList solutions;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(part1.Questions(k).IsInitialized());
        EXPECT_EQ(part1.Questions(k).QuestionNr(), k);
        // Only question 0 is the example, and the four solutions follow the question order.
        EXPECT_EQ(part1.Questions(k).IsExample(), k == 0);
        solutions << part1.Questions(k).Solution();
    }
    EXPECT_EQ(solutions, QStringList({"2", "1", "3", "2"}));

    // During an exam the bar shows the "Exam" button as the current one, and its clock runs.
    sheet->tmrClear_Timer();
    EXPECT_EQ(sheet->Menu()->Locked(), 3);
}

TEST_F(ExamRoad, AnswersGivenInAPartComeBackWhenTheLearnerReturnsToIt) {
    Start();
    // Answers typed on the screen stay there until the part fetches them.
    Front()->Type(1, "0");
    Front()->Type(3, "1");

    Paper().EnterExamPart(2, InFront());
    // Switching parts removes the old screen through a deferred delete, so this has to run before
    // the new front screen is checked.
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    ASSERT_EQ(Front()->objectName(), "frmErrorCorrection");
    EXPECT_EQ(Paper().Parts(1).Questions(1).UserAnswer(), "0");
    EXPECT_EQ(Paper().Parts(1).Questions(3).UserAnswer(), "1");
    // Part 2 opens with empty fields even though part 1 has answers, so each part's answers stay
    // separate.
    EXPECT_EQ(Front()->Answers(), QStringList({"", "", ""}));
    Front()->Type(2, "been");

    // Part 3 opens on the same screen, which first gives part 2 its answers.
    Paper().EnterExamPart(3, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    ASSERT_EQ(Front()->ExName(), "Exam 1 Families");
    EXPECT_EQ(Front()->Answers(), QStringList({"", ""}));
    EXPECT_EQ(Paper().Parts(2).Questions(2).UserAnswer(), "been");

    Paper().EnterExamPart(1, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    // Returning to part 1 writes its stored answers back in their positions, and the example field
    // stays empty.
    EXPECT_EQ(Front()->Answers(), QStringList({"", "0", "", "1"}));
    Paper().EnterExamPart(2, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_EQ(Front()->Answers(), QStringList({"", "", "been"}));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(ExamRoad, AScreenThatTakesAnotherExerciseNoLongerWritesIntoThePart) {
    Start();
    Front()->Type(1, "3");
    // The answer "3" is fetched into question 1 while the screen still belongs to part 1.
    Paper().Parts(1).FetchAnswers();
    Front()->SetData("Exam 2 Rewriting", "Use of English");
    EXPECT_FALSE(Paper().Parts(1).IsShown());
    Front()->Type(0, "anything");
    // The screen now shows another exercise and the part is no longer marked as shown, so this
    // fetch ignores the screen and the earlier answer survives.
    Paper().Parts(1).FetchAnswers();
    EXPECT_EQ(Paper().Parts(1).Questions(1).UserAnswer(), "3");
    EXPECT_EQ(Paper().Parts(1).Questions(0).UserAnswer(), "");
}

TEST_F(ExamRoad, APartThatCannotBeLoadedKeepsItsScreenAndClockSoThePaperGoesOn) {
    MainScreen();
    // The paper and exam state are set directly instead of through StartPaper, so the test
    // controls the running state, including the value 60 and the start time taken from the fixture
    // clock.
    mdlExams::gPaperRun.paper = std::make_unique<clsPaper>();
    Paper().setExamNr(2);
    Paper().setPaperNr(3);
    mdlExams::gExamState = ExamState{true, clock.MonotonicMs(), 60, 2, 3};
    Paper().EnterExamPart(2, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_EQ(Messages(),
              QStringList({"Could not load exercise Spotting Errors : Exam 2 Errors. Please report this error."}));
    QPointer<AnswerSheet> sheet = Front();
    ASSERT_NE(sheet, nullptr);
    // The timer tick must not close or replace the screen left after the failed load.
    sheet->tmrClear_Timer();
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    ASSERT_EQ(Forms::Front(), sheet.data());

    // Moving the clock 61 seconds goes past the value 60 given in the exam state, so the next time
    // update ends the paper.
    clock.AdvanceMs(61 * 1000);
    sheet->Menu()->UpdateExamTime();
    EXPECT_EQ(Messages().value(1), "You have reached the time limit for this paper.");
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    // Ending the paper through the time limit stores exactly one row.
    EXPECT_EQ(StoredRows().size(), 1);
}

TEST_F(ExamRoad, ASecondEntryReopensTheFirstExerciseWhateverItIsGiven) {
    Start();
    clsExercise& part1 = Paper().Parts(1);
    // The part is already set to unit 11 by Start, so entering with unit 13 still reopens unit 11
    // and its exercise.
    part1.EnterExercise("Use of English", 13, 11, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_EQ(part1.unitID(), 11);
    EXPECT_EQ(Front()->ExName(), "Exam 1 Cloze");
}

} // namespace
