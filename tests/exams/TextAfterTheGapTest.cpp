// A learner sits a Use of English paper whose answers are short forms that only the words after their gap
// tell right or wrong: "'d" before "never seen" is "had", "'d" before "a shower" stands for no word English
// shortens there. On the real screens, from the questions the screens read from their content rows, through
// the paper's scoring, to the points stored for the learner.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "ExamFixture.h"

#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exams/clsPaper.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"

namespace {

constexpr qint32 kUseOfEnglish = 3;

// Practice exam 1's Use of English paper: a cloze in part 1, a text with gaps on the error-correction screen
// in part 2 (its first two lines with a task are the worked examples) and gap sentences in part 3 (its first
// sentence is the worked example).
QString ContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1, ExamPart) VALUES
  ('Use of English', 11, 'Multiple-Choice Cloze', 1), ('Use of English', 12, 'Open Cloze', 2),
  ('Use of English', 13, 'Gap Sentences', 3);
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode) VALUES
  ('Use of English', 11, 11, 'Exam 1 Use of English Part 1', 'Choose the word that fits each gap.',
   'multiCloze', 'EXAM1'),
  ('Use of English', 12, 11, 'Exam 1 Use of English Part 2', 'Write one word for each gap.',
   'errorCorrection', 'EXAM1'),
  ('Use of English', 13, 11, 'Exam 1 Use of English Part 3', 'Write the missing words.', 'sentences', 'EXAM1');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode)
  SELECT Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, ExamMode FROM Exercises;
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (1101, 11, 11, 1, 'Our town holds a music festival (0) ..... summer.', '2', 'all', 'every', 'each', 'many'),
  (1102, 11, 11, 2, 'Bands come from (1) ..... over the country.', '1', 'all', 'every', 'whole', 'each');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution) VALUES
  (1201, 12, 11, 1, 'A Call From Rome', '-1'),
  (1202, 12, 11, 2, 'We (0) ..... just finished dinner when the phone rang.', 'had'),
  (1203, 12, 11, 3, 'It (00) ..... my brother, who was calling from Rome.', 'was'),
  (1204, 12, 11, 4, 'He said he (1) ..... never seen such a beautiful city.', 'had'),
  (1205, 12, 11, 5, 'He said we (2) ..... better visit him there soon.', 'had'),
  (1206, 12, 11, 6, 'After the call I (3) ..... a long hot bath.', 'had'),
  (1207, 12, 11, 7, 'I think we (4) ..... go and see him next summer.', 'will');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  (1301, 13, 11, 1, 'I ___ sixteen next week.', 'will be;''ll be'),
  (1302, 13, 11, 2, 'She ___ never seen snow before.', 'has'),
  (1303, 13, 11, 3, 'No, thank you, we ___ just eaten.', 'have'),
  (1304, 13, 11, 4, 'I ___ like a cup of tea, please.', 'would'),
  (1305, 13, 11, 5, 'Before work I ___ a shower.', 'had');
)sql");
}

class TextAfterTheGap : public exertest::ScreenTest {
protected:
    TextAfterTheGap() : ScreenTest(ContentSql()) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
        screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
    }
    ~TextAfterTheGap() override { windows.Clear(); }

    // As the learner does it: into the box, the text, Enter.
    template <class Box>
    static void Type(Box* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(TextAfterTheGap, ShortFormsAreScoredByTheWordsAfterTheirGapAndTheirPointsStored) {
    mdlExams::StartPaper(1, kUseOfEnglish, 1, kUseOfEnglish,
                         *dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr)));

    auto* text = EnterPart<frmErrorCorrection>(2);
    ASSERT_NE(text, nullptr);
    // Line k of the text is question k - 2.
    Type(text->errCorr(4)->TextBox(), "'d");  // he had never seen: right
    Type(text->errCorr(5)->TextBox(), "'d");  // we had better visit: right
    Type(text->errCorr(6)->TextBox(), "'d");  // I had a bath: no short form of the main verb
    Type(text->errCorr(7)->TextBox(), "'ll"); // we will go: right

    auto* sentences = EnterPart<frmGrammar>(3);
    ASSERT_NE(sentences, nullptr);
    // Item k is sentence k, question k - 1.
    Type(sentences->PastLong(2)->TextBox(), "'s");  // she has never seen: right
    Type(sentences->PastLong(3)->TextBox(), "'ve"); // we have just eaten: right
    Type(sentences->PastLong(4)->TextBox(), "'d");  // I would like: right
    Type(sentences->PastLong(5)->TextBox(), "'d");  // I had a shower: no short form of the main verb

    seams.AnswerMessageBox(platform::MsgYes);
    mdlExams::EndPaper(true);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    const QString told = Messages().value(Messages().size() - 1);
    EXPECT_TRUE(told.contains("Part 2: 3 of 4 points")) << told.toStdString();
    EXPECT_TRUE(told.contains("Part 3: 6 of 8 points")) << told.toStdString();
    const QList<ExamResult> stored =
        mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.front().Paper3Result, 9);
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
