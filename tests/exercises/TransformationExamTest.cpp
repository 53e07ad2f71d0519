// The key word transformations of the shipped practice exam on the gap-fill screen: a learner answers
// them in exam mode, the answers stay with the paper when the learner moves between its parts, and the
// part is scored by its rule with its worked example left out.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "ScreenTest.h"

#include "app/Forms.h"
#include "controls/ItemStatusCell.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong.h"
#include "exams/ExamStart.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "exams/clsPaper.h"
#include "exams/mdlExams.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"
#include "navigation/ScopedNavigation.h"
#include "support/FakeClock.h"

namespace {

constexpr qint32 kTransformationPaperNr = 3;
constexpr qint32 kTransformationPartNr = 3;

class TransformationExam : public exertest::ScreenTest {
protected:
    TransformationExam() : ScreenTest({}) {
        screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
    }
    ~TransformationExam() override {
        windows.Clear();
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.paper.reset();
        mdlExams::gPaperRun.result = ExamResult{};
    }

    // As the learner does it: into the box, the text, Enter.
    static void Type(UcPastLong* item, const QString& text) {
        item->TextBox()->setFocus();
        QTest::keyClicks(item->TextBox(), text);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;
};

TEST_F(TransformationExam, ALearnerAnswersPartThreeOfExamOneAndIsScoredTwoPointsForEachRightSentence) {
    mdlExams::StartPaper(1, kTransformationPaperNr, 1, kTransformationPaperNr,
                         *dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr)));
    frmGrammar* screen = EnterPart<frmGrammar>(kTransformationPartNr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ExName(), "Exam 1 Use of English Part 3");
    ASSERT_EQ(screen->PastLong(11)->isHidden(), false) << "eleven sentences";
    EXPECT_TRUE(screen->PastLong(12)->isHidden());

    // The worked example shows its answer; the learner starts on the second sentence, and no sentence
    // shows a result.
    UcPastLong* example = screen->PastLong(1);
    EXPECT_TRUE(example->IsExample());
    EXPECT_EQ(example->Number(), 0) << "the example is numbered 0, the questions from 1";
    EXPECT_EQ(screen->PastLong(11)->Number(), 10);
    EXPECT_EQ(example->TextBox()->toPlainText(), "have not seen");
    EXPECT_TRUE(screen->PastLong(2)->TextBox()->hasFocus());
    for (int i = 1; i <= 11; ++i) {
        EXPECT_TRUE(screen->PastLong(i)->IsInExamMode()) << i;
        EXPECT_TRUE(screen->PastLong(i)->findChild<ItemStatusCell*>()->isHidden()) << i;
    }

    // Answers written from the questions: eight right (some contracted or in another right form), one
    // wrong, one left empty.
    const QStringList typed = {
        "not short enough",           // The film was too long. ENOUGH
        "wish I was able to",         // It is a pity I cannot drive. WISH
        "was stolen",                 // Somebody stole my bike. WAS
        "must've forgotten",          // I am sure she forgot. MUST
        "had better not eat",         // You should not eat so much sugar. BETTER
        "as quickly as",              // Tom runs faster than Jack. AS
        "would help",                 // "I will help you," said Anna. WOULD
        "have been working here for", // They started working here ten years ago. FOR
        "need not bring",             // It was not necessary to bring food. NEED (wrong)
    };
    for (int i = 0; i < typed.size(); ++i) Type(screen->PastLong(i + 2), typed[i]);
    EXPECT_EQ(screen->Page()->CurrentPage(), 2) << "moving on turned the page";
    EXPECT_EQ(screen->PastLong(10)->Answer(), "need not bring");

    // To part 1 and back: the answers come back as typed.
    ASSERT_NE(EnterPart<frmMultiCloze>(1), nullptr);
    screen = EnterPart<frmGrammar>(kTransformationPartNr);
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < typed.size(); ++i) EXPECT_EQ(screen->PastLong(i + 2)->Answer(), typed[i]) << i + 2;
    EXPECT_EQ(screen->PastLong(11)->Answer(), "");
    EXPECT_EQ(screen->PastLong(1)->Answer(), "have not seen");

    seams.AnswerMessageBox(platform::MsgYes);
    mdlExams::EndPaper(true);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    const QString told = Messages().value(Messages().size() - 1);
    EXPECT_TRUE(told.contains("Part 3: 16 of 20 points")) << told.toStdString();
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(TransformationExam, OutsideAnExamTheSameScreenShowsResultsAndHasNoWorkedExample) {
    mdlMenu::ReturnToMainScreen(nullptr);
    auto* screen = ShowScreen(new frmGrammar());
    screen->SetData("Exam 2 Use of English Part 3", "Use of English");
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->PastLong(1)->IsExample());
    EXPECT_EQ(screen->PastLong(1)->Number(), 1);
    EXPECT_FALSE(screen->PastLong(1)->IsInExamMode());
    EXPECT_FALSE(screen->PastLong(1)->findChild<ItemStatusCell*>()->isHidden());
    EXPECT_TRUE(screen->PastLong(1)->TextBox()->hasFocus());
}

} // namespace
