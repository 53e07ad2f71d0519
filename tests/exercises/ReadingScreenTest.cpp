/*
 * Drives the paged reading screen through a fixture database of made-up Reading exercises. The
 * checks cover its layout before and after loading, the header line a solution-"0" row gives,
 * pages of five answer lines and how the example and typed letters are counted. They also cover
 * the text arrows, help for the focused line, catalogue lookup and the loading state of an
 * exercise without rows. In an exam, the letters are read out through the exposed exam slots,
 * scored with clsQuestion and written back into a fresh screen before its first tick. Show runs
 * SetData and then the first tick, as the screens need both before the lines are filled.
 */
#include "exercises/frmReadingMulti2.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcScrollbar.h"
#include "controls/UcSingleLine.h"
#include "exams/ExamState.h"
#include "exams/clsQuestion.h"
#include "platform/Colour.h"
#include "support/TestEnvironment.h"

namespace {

// Rows of Reading unit 23 exercise `exercise`: `lines` lines "Text line k". With a header, row 1 gives the
// header line "Read and answer."; the next `answers` rows are answer lines "Prompt k" whose right letter is
// A, B, C or D by k % 4. Every row's help is "Help for row k"; IDs are 1000 * exercise + k.
QString ReadingRows(int exercise, int lines, int answers, bool header) {
    // The CASE makes answer rows k = 1 + header through answers + header, with letter index k % 4
    // + 1: k = 2 gives C, 3 gives D and 4 gives A. Rows past those get a Null solution and only
    // add their text line. With a header, row 1 is counted out by the k - %4 offset.
    return QStringLiteral(R"sql(
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %2)
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Question, Solution, "Desc", HELP)
SELECT 1000 * %1 + k, 23, %1, k, 'Text line ' || k,
       CASE WHEN %4 AND k = 1 THEN '0' WHEN k - %4 <= %3 THEN substr('ABCD', k % 4 + 1, 1) END,
       CASE WHEN %4 AND k = 1 THEN 'Read and answer.' ELSE 'Prompt ' || k END,
       'Help for row ' || k
FROM n;
)sql")
        .arg(exercise)
        .arg(lines)
        .arg(answers)
        .arg(header ? 1 : 0);
}

QString ReadingScreenContentSql() {
    // Exercise 6 gets no rows at all, and the doubled quote in Traveller''s is SQL's escaped
    // apostrophe. Exercise 1 has 8 rows: the header, 5 answer rows and 2 text-only rows. Exercise
    // 4 has 30 lines with only 4 answers, so that the text can scroll.
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Reading', 23, ' A Traveller''s Diary ');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Reading', 23, 1, 'Five answers', 'Type the letter.', 'readMulti2', 0),
  ('Reading', 23, 2, 'Six answers', 'Type the letter.', 'readMulti2', 0),
  ('Reading', 23, 3, 'Eleven answers', 'Type the letter.', 'readMulti2', 0),
  ('Reading', 23, 4, 'Thirty lines', 'A long text.', 'readMulti2', 0),
  ('Reading', 23, 5, 'It''s time', 'An apostrophe in the name.', 'readMulti2', 0),
  ('Reading', 23, 6, 'Nothing here', 'No rows.', 'readMulti2', 0),
  ('Reading', 23, 7, 'Only the example', 'One answer line.', 'readMulti2', 0);
)sql") + ReadingRows(1, 8, 5, true) +
           ReadingRows(2, 6, 6, false) + ReadingRows(3, 11, 11, false) + ReadingRows(4, 30, 4, true) +
           ReadingRows(5, 3, 2, false) + ReadingRows(7, 2, 1, false);
}

// The screen with its exam answer examSlots in reach, as the exam road reaches them.
class ReadingScreenExamReading : public frmReadingMulti2 {
public:
    using frmReadingMulti2::ExamSlot;
    using frmReadingMulti2::ExamSlots;
};

class ReadingScreenTest : public exertest::ScreenTest {
protected:
    ReadingScreenTest() : ScreenTest(ReadingScreenContentSql()) {}
    // Resets the exam state so that IsActive, set by the exam test, cannot carry into the next
    // test.
    ~ReadingScreenTest() override { mdlExams::gExamState = ExamState{}; }

    template <class Screen = frmReadingMulti2>
    Screen* Show(const QString& name) {
        Screen* screen = ShowScreen(new Screen());
        screen->SetData(name, "Reading");
        screen->tmrClear_Timer();
        return screen;
    }
    static void Type(UcPastLong1Line* line, Qt::Key letter) {
        line->TextBox()->setFocus();
        QTest::keyClick(line->TextBox(), letter);
        QTest::keyClick(line->TextBox(), Qt::Key_Return);
    }
};

TEST_F(ReadingScreenTest, TheTextTheHeaderLineAndTheAnswerPagesStandWhereTheScreenPutsThem) {
    // SetData is not called yet, so the layout is checked as the constructor leaves it.
    frmReadingMulti2* screen = ShowScreen(new frmReadingMulti2());
    const QPoint area = screen->DesignAreaRect().topLeft();
    const int line = screen->sol(0)->width();
    const struct {
        QWidget* widget;
        QRect rect; // in the design area
    } places[] = {
        {screen->UcText(), {117, 126, 575, 12 * 22 + 8}},
        {screen->pctLine(), {1, 126 + 272 + 2, 798, 1}},
        {screen->UcTextScroll(), {117 + 575 - 1, 126, 22, 272}},
        {screen->Header3(), {88, 403, 632, 24}},
        {screen->pctCover(), {116, 403, 1, 24}},
        {screen->frame(0), {88, 403 + 24 + 6, line, 140}},
        {screen->frame(2), {88, 433, line, 140}},
        {screen->Page(), {88 + line - 78, 433 + 140 + 4, 78, 18}},
    };
    for (const auto& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.rect.translated(area)) << place.widget->objectName().toStdString();
    }
    // Before any data is loaded, the text, its arrows, the header line and the first page stay
    // hidden.
    for (QWidget* hidden : {static_cast<QWidget*>(screen->UcText()), static_cast<QWidget*>(screen->UcTextScroll()),
                            static_cast<QWidget*>(screen->Header3()), static_cast<QWidget*>(screen->frame(0))}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // Fifteen answer lines are built up front, five to each page frame, and each is numbered by
    // its index.
    for (int i = 0; i < 15; ++i) {
        UcPastLong1Line* answer = screen->sol(i);
        EXPECT_EQ(answer->parentWidget(), screen->frame(i / 5)) << "line " << i;
        EXPECT_EQ(answer->Number(), QString::number(i));
        EXPECT_EQ(answer->x(), 0);
    }
    EXPECT_EQ(screen->sol(1)->y(), 28) << "4 px apart on the first page";
    EXPECT_EQ(screen->sol(6)->y(), 29) << "5 px apart on the others";

    // Grabbing after processEvents captures the painted screen. (400, 400) lies on the 1 px rule,
    // (116, 410) on the 1 px cover inside the header line's height, and (300, 410) in the header
    // line itself.
    screen->SetData("Five answers", "Reading");
    screen->tmrClear_Timer();
    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    EXPECT_EQ(shot.pixelColor(area + QPoint(400, 400)), platform::BgrColor(Palette::Grey)) << "the rule";
    EXPECT_EQ(shot.pixelColor(area + QPoint(116, 410)), platform::BgrColor(Palette::LightGrey))
        << "the strip over the header line";
    EXPECT_EQ(shot.pixelColor(area + QPoint(300, 410)), platform::BgrColor(Palette::White)) << "the header line";
}

TEST_F(ReadingScreenTest, AnswerRowsMakePagesOfFiveAndASolutionZeroRowGivesTheHeaderLine) {
    const struct {
        const char* name;
        int lines;
        short pages;
        QString header;
    } cases[] = {
        {"Five answers", 5, 1, "Read and answer."},
        {"Six answers", 6, 2, ""},
        {"Eleven answers", 11, 3, ""},
    };
    // lines counts answer rows only. Exercise 1 has 8 rows, but neither its header row nor its two
    // text-only rows count, so it gives 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows.Clear();
        frmReadingMulti2* screen = ShowScreen(new frmReadingMulti2());
        screen->SetData(c.name, "Reading");
        // Between SetData and the first tick the loading label stays up and the text stays hidden;
        // the tick swaps them.
        EXPECT_FALSE(screen->lblLoad()->isHidden()) << c.name;
        EXPECT_TRUE(screen->UcText()->isHidden()) << c.name;
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->header2()->LeftText(), "ID: uoe.23." + QString::number(screen->CatalogueRow().ExerciseID));
        EXPECT_EQ(screen->ItemCount(), c.lines) << c.name;
        EXPECT_EQ(screen->Page()->NumberOfPages(), c.pages) << c.name;
        EXPECT_EQ(screen->Header3()->Question(), c.header) << c.name;
        EXPECT_EQ(screen->Header3()->isHidden(), c.header.isEmpty()) << c.name;
        for (int i = 0; i < 15; ++i) EXPECT_EQ(screen->sol(i)->isHidden(), i >= c.lines) << c.name << " line " << i;
        EXPECT_TRUE(screen->lblLoad()->isHidden());
        EXPECT_FALSE(screen->UcText()->isHidden());
        EXPECT_FALSE(screen->frame(0)->isHidden());
        EXPECT_FALSE(screen->pctCover()->isHidden());
        // 2 is the lock value in practice; the exam test expects 3.
        EXPECT_EQ(screen->Menu()->Locked(), 2);
        EXPECT_TRUE(screen->header2()->EnableHelp());
        EXPECT_FALSE(screen->header2()->EnableClear());
        EXPECT_FALSE(screen->header2()->EnablePrint());
        EXPECT_FALSE(screen->header2()->EnableMail());
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(ReadingScreenTest, TheExampleShowsItsSolutionLineOneTakesTheFocusAndEachLineCountsOnce) {
    frmReadingMulti2* screen = Show("Five answers");
    // The first answer row, row 2 after the header, is the example. Its prompt and its letter (2 %
    // 4 = 2, so C) show with a right mark before the learner types, and it leaves both counts at
    // 0.
    EXPECT_EQ(screen->sol(0)->Question(), "Prompt 2");
    EXPECT_EQ(screen->sol(0)->Answer(), "C") << "row 2's letter";
    EXPECT_EQ(screen->sol(0)->findChild<ItemStatusCell*>()->Picture(), ItemState::Right)
        << "the example shows itself answered";
    EXPECT_TRUE(screen->sol(0)->findChild<ItemStatusCell*>()->WhiteBack());
    EXPECT_TRUE(screen->sol(1)->TextBox()->hasFocus());
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);

    // A second letter in a line already answered changes no count. D then A on row 3 keeps Ok at
    // 1, and B then A on row 4 keeps Mistakes at 1, so only the first answer of each line is
    // counted.
    Type(screen->sol(1), Qt::Key_D); // row 3: D
    Type(screen->sol(1), Qt::Key_A);
    Type(screen->sol(2), Qt::Key_B); // row 4 wants A
    Type(screen->sol(2), Qt::Key_A);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);

    windows.Clear();
    frmReadingMulti2* single = Show("Only the example");
    EXPECT_EQ(single->ItemCount(), 1);
    EXPECT_EQ(single->Page()->NumberOfPages(), 1);
    EXPECT_FALSE(single->sol(1)->TextBox()->hasFocus());
}

TEST_F(ReadingScreenTest, ThirtyLinesScrollFromOneToNineteenAndShortTextsDoNotScroll) {
    frmReadingMulti2* screen = Show("Thirty lines");
    UcScrollbar* arrows = screen->UcTextScroll();
    EXPECT_FALSE(arrows->UpActive());
    QList<short> tops{screen->UcText()->CurrentTopLine()};
    // tops.size() < 20 ends the loop even if the down arrow never turns inactive.
    while (arrows->DownActive() && tops.size() < 20) {
        emit arrows->Click(false);
        tops << screen->UcText()->CurrentTopLine();
    }
    EXPECT_EQ(tops, (QList<short>{1, 4, 7, 10, 13, 16, 19}));
    EXPECT_TRUE(arrows->UpActive());
    emit arrows->Click(true);
    EXPECT_EQ(screen->UcText()->CurrentTopLine(), 16);
    EXPECT_TRUE(arrows->DownActive());

    // Loading another exercise into the same screen resets the arrows: six lines fit in the twelve
    // rows.
    screen->SetData("Six answers", "Reading");
    screen->tmrClear_Timer();
    EXPECT_FALSE(arrows->DownActive()) << "six lines fit";
    EXPECT_FALSE(arrows->UpActive());
}

TEST_F(ReadingScreenTest, HelpOpensTheHelpOfTheLineThatLastHadTheFocus) {
    frmReadingMulti2* screen = ShowScreen(new frmReadingMulti2());
    screen->SetData("Six answers", "Reading");
    emit screen->header2()->Click(0);
    screen->tmrClear_Timer();
    screen->sol(3)->TextBox()->setFocus();
    emit screen->header2()->Click(0);
    EXPECT_EQ(shortHelps, (QStringList{"No help available for the topic", "Help for row 4"}));
}

TEST_F(ReadingScreenTest, AnExerciseNameWithAnApostropheFindsItsCatalogueRow) {
    frmReadingMulti2* screen = Show("It's time");
    // The unit description's surrounding spaces are gone from the title. The apostrophe in the
    // name still matches exercise 5's catalogue row.
    EXPECT_EQ(screen->Menu()->Titel(), "A Traveller's Diary : It's time");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: uoe.23.5");
    EXPECT_EQ(screen->ItemCount(), 2);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(ReadingScreenTest, AnExerciseWithoutRowsKeepsShowingLoading) {
    frmReadingMulti2* screen = ShowScreen(new frmReadingMulti2());
    // No tick is run: the message already comes from SetData, and the screen stays on its loading
    // label.
    screen->SetData("Nothing here", "Reading");
    EXPECT_EQ(Messages(),
              QStringList{"Could not load exercise A Traveller's Diary : Nothing here. Please report this error."});
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    EXPECT_TRUE(screen->UcText()->isHidden());
    EXPECT_TRUE(screen->frame(0)->isHidden());
}

TEST_F(ReadingScreenTest, InAnExamTheTypedLettersAreScoredAndComeBackOnReturning) {
    // Exam mode must be set before the screen opens; the lock value then reads 3.
    mdlExams::gExamState.IsActive = true;
    ReadingScreenExamReading* first = Show<ReadingScreenExamReading>("Six answers");
    EXPECT_EQ(first->Menu()->Locked(), 3);
    Type(first->sol(1), Qt::Key_C); // row 2: C, right
    Type(first->sol(2), Qt::Key_A); // row 3: D, wrong

    // The test pairs slots and keys by index, one per answer row including the example, so slot
    // k's typed letter meets key k's solution.
    const QList<ReadingScreenExamReading::ExamSlot> examSlots = first->ExamSlots();
    const QList<ExamAnswerSource::Question> key = first->Questions();
    ASSERT_EQ(examSlots.size(), 6);
    ASSERT_EQ(key.size(), 6);
    std::vector<clsQuestion> questions(6);
    int points = 0;
    for (qsizetype k = 0; k < key.size(); ++k) {
        // Each key's Number picks its clsQuestion, so the questions end up indexed by question
        // number, which the restore below depends on.
        clsQuestion& question = questions.at(std::size_t(key[k].Number));
        question.InitQuestion(key[k].Number, key[k].Solution);
        question.setIsExample(key[k].IsExample);
        question.setUserAnswer(examSlots[k].Answer());
        question.Check(1, 1);
        points += question.Points();
    }
    EXPECT_TRUE(questions[0].IsExample());
    EXPECT_EQ(questions[1].UserAnswer(), "C");
    EXPECT_EQ(questions[2].UserAnswer(), "A");
    EXPECT_EQ(questions[3].UserAnswer(), "");
    // Of the typed letters only row 2's C matches its solution, and the points add up to 1.
    EXPECT_EQ(points, 1);

    windows.Clear();
    // The exam road gives the answers back before the screen's first tick.
    ReadingScreenExamReading* again = ShowScreen(new ReadingScreenExamReading());
    again->SetData("Six answers", "Reading");
    // Each slot takes back the stored answer of the question its Question number names. This
    // happens before the tick, which then shows the letters in the lines.
    for (const auto& slot : again->ExamSlots()) slot.setAnswer(questions.at(std::size_t(slot.Question)).UserAnswer());
    again->tmrClear_Timer();
    EXPECT_EQ(again->sol(1)->Answer(), "C");
    EXPECT_EQ(again->sol(2)->Answer(), "A");
    EXPECT_EQ(again->sol(3)->Answer(), "");
}

} // namespace
