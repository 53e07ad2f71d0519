/*
 * Drives the multi-cloze exercise screen against an in-memory content database through the
 * ScreenTest fixture. The database holds five unit-12 catalogue entries and their passage rows.
 * The tests cover geometry and colours, Key order, first-pick scoring, scrolling, the per-page
 * help list, broken and empty exercises, and an exam round trip. SetData loads an exercise and
 * tmrClear_Timer is the first tick that shows page 1. Input arrives through radio clicks and
 * emitted control signals.
 */
#include "exercises/frmMultiCloze.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include "app/Forms.h"
#include "controls/ChoiceItemTestSupport.h"
#include "controls/ItemState.h"
#include "controls/Palette.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "controls/UcScrollbar.h"
#include "exams/ExamState.h"
#include "exams/clsQuestion.h"
#include "navigation/ScopedNavigation.h"
#include "platform/Colour.h"
#include "support/TestEnvironment.h"

namespace {

// Rows of Use of English unit 12 exercise `exercise`, `rows` of them. The row of Key k holds the passage line
// "Passage line k" and gap k - 1, whose right option is (k - 1) % 4 and whose help is "Help for gap k - 1".
// IDs run against the Keys, so that only the Key order gives the passage in order.
QString ClozeRows(int exercise, int rows) {
    // IDs are 1000 * exercise + 100 - k, so they fall as Key rises. In exercise 3, gap i's row has
    // ID 3099 - i. Solution stores the right option counted from 1.
    return QStringLiteral(R"sql(
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %2)
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc", HELP)
SELECT 1000 * %1 + 100 - k, 12, %1, k, 'Passage line ' || k, (k - 1) % 4 + 1,
       'a' || k, 'b' || k, 'c' || k, 'd' || k, 'Help for gap ' || (k - 1)
FROM n;
)sql")
        .arg(exercise)
        .arg(rows);
}

// Exercises 3, 4 and 6 get 20, 6 and 4 generated rows. Exercise 5 has three rows holding a Null
// Solution, Question and Sol3, and exercise 7 has none. Only exercise 6 sets HELP_FILE_ONLY.
// 'It''s' is SQL escaping for one apostrophe.
QString MultiClozeScreenContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Use of English', 12, ' Open Cloze ');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Use of English', 12, 3, 'Gaps on the Coast', 'Choose the word that fits each gap.', 'multiCloze', 0),
  ('Use of English', 12, 4, 'It''s time', 'Six short lines.', 'multiCloze', 0),
  ('Use of English', 12, 5, 'Missing solution', 'A gap without its right option.', 'multiCloze', 0),
  ('Use of English', 12, 6, 'Help document', 'The help is a document.', 'multiCloze', 1),
  ('Use of English', 12, 7, 'Nothing here', 'No rows.', 'multiCloze', 0);
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (5001, 12, 5, 1, 'First', '2', 'a', 'b', 'c', 'd'),
  (5002, 12, 5, 2, 'Second', NULL, 'e', 'f', 'g', 'h'),
  (5003, 12, 5, 3, NULL, '1', 'i', NULL, 'k', 'l');
)sql") + ClozeRows(3, 20) +
           ClozeRows(4, 6) + ClozeRows(6, 4);
}

// The screen with its exam answer examSlots in reach, as the exam road reaches them.
class MultiClozeScreenExamCloze : public frmMultiCloze {
public:
    using frmMultiCloze::ExamSlot;
    using frmMultiCloze::ExamSlots;
};

class MultiClozeScreenTest : public exertest::ScreenTest {
protected:
    MultiClozeScreenTest() : ScreenTest(MultiClozeScreenContentSql()) {}
    // The exam test switches the global exam state on, so it is reset here to keep it out of the
    // tests that follow.
    ~MultiClozeScreenTest() override { mdlExams::gExamState = ExamState{}; }

    // Show builds, loads and ticks once, as on opening. Tests that need the state before the first
    // tick call ShowScreen and SetData themselves.
    template <class Screen = frmMultiCloze>
    Screen* Show(const QString& name, const QString& theme = "Use of English") {
        Screen* screen = ShowScreen(new Screen());
        screen->SetData(name, theme);
        screen->tmrClear_Timer();
        return screen;
    }
    // Clicks 8 pixels in at the radio's vertical middle, so the gap's own click handling runs.
    static void Pick(UcMultiCloze* gap, int option) {
        RadioOption* radio = gap->Option(option);
        choicetest::ClickAt(radio, QPoint(8, radio->height() / 2));
    }
    static QStringList HelpCaptions(frmMultiCloze* screen) {
        QStringList captions;
        for (const MenuEntry& entry : screen->mnHelp()->Model().Entries()) captions << entry.caption;
        return captions;
    }
};

// The text view is 14 rows of 22 pixels plus 8, so 316 high. The rule sits 5 below it at y 447 and
// the frames 9 below at 451. The page control is right-aligned at x 88 + 632 - 78 = 642. The
// arrows overlap the text's right edge by one pixel.
TEST_F(MultiClozeScreenTest, ThePassageTheRuleThePagesAndTheGapsStandWhereTheScreenPutsThem) {
    frmMultiCloze* screen = ShowScreen(new frmMultiCloze());
    const QPoint area = screen->DesignAreaRect().topLeft();
    const struct {
        QWidget* widget;
        QRect rect; // in the design area
    } places[] = {
        {screen->UcText(), {117, 126, 575, 14 * 22 + 8}},
        {screen->pctLine(), {1, 126 + 316 + 5, 798, 1}},
        {screen->UcTextScroll(), {117 + 575 - 1, 126, 22, 316}},
        {screen->frame(0), {88, 126 + 316 + 9, 632, 120}},
        {screen->frame(3), {88, 451, 632, 120}},
        {screen->Page(), {88 + 632 - 78, 451 + 120 + 4, 78, 18}},
    };
    for (const auto& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.rect.translated(area)) << place.widget->objectName().toStdString();
    }
    EXPECT_EQ(screen->UcText()->NoLines(), 14);
    // Gap i sits in frame i / 4 at y 2 + 30 * (i % 4), matching ClozeGaps::PlaceOf.
    for (int i = 0; i < 16; ++i) {
        UcMultiCloze* gap = screen->Sol(i);
        EXPECT_EQ(gap->parentWidget(), screen->frame(i / 4)) << "gap " << i;
        EXPECT_EQ(gap->geometry(), QRect(0, 2 + 30 * (i % 4), 632, 24)) << "gap " << i;
        EXPECT_EQ(gap->Number(), i);
    }

    screen->SetData("Gaps on the Coast", "Use of English");
    screen->tmrClear_Timer();
    QApplication::processEvents();
    // y 479 (451 + 28) falls between gap 0 (rows 2 to 25) and gap 1 (from row 32), so it shows the
    // frame's background.
    const QImage shot = screen->grab().toImage();
    EXPECT_EQ(shot.pixelColor(area + QPoint(400, 447)), platform::BgrColor(Palette::Grey)) << "the rule";
    EXPECT_EQ(shot.pixelColor(area + QPoint(400, 450)), platform::BgrColor(Palette::LightGrey)) << "under the rule";
    EXPECT_EQ(shot.pixelColor(area + QPoint(300, 451 + 28)), platform::BgrColor(Palette::LightGrey))
        << "between two gaps";
}

TEST_F(MultiClozeScreenTest, UnitTwelveExerciseThreeReadsItsRowsInKeyOrderWhateverTheThemesSpelling) {
    // Themes match whatever their case. windows.Clear() drops the previous pass's screen. The 20
    // rows give 20 lines but only 16 gaps, and the title trims the unit's ' Open Cloze '.
    for (const QString theme : {"Use of English", "use of english", "Use Of English"}) {
        windows.Clear();
        frmMultiCloze* screen = ShowScreen(new frmMultiCloze());
        screen->SetData("Gaps on the Coast", theme);
        EXPECT_EQ(screen->Menu()->Titel(), "Open Cloze : Gaps on the Coast");
        EXPECT_EQ(screen->header2()->LeftText(), "ID: uoe.12.3");
        EXPECT_EQ(screen->header2()->MiddleText(), "Choose the word that fits each gap.");
        EXPECT_EQ(screen->ItemCount(), 20);
        EXPECT_EQ(screen->UcText()->TotalLines(), 20);
        EXPECT_EQ(screen->UcText()->Line(1), "Passage line 1") << theme.toStdString();
        EXPECT_EQ(screen->UcText()->Line(20), "Passage line 20");
        for (int i = 0; i < 16; ++i) {
            UcMultiCloze* gap = screen->Sol(i);
            EXPECT_EQ(gap->Reference(), QString::number(3000 + 99 - i)) << "gap " << i;
            EXPECT_EQ(gap->Solution(), QString::number(i % 4)) << "gap " << i;
            EXPECT_EQ(gap->Solution3(), "d" + QString::number(i + 1));
        }
        // Locked reads 2 outside an exam and 3 in one.
        EXPECT_TRUE(screen->frame(0)->isHidden()) << "until the first tick";
        screen->tmrClear_Timer();
        EXPECT_FALSE(screen->frame(0)->isHidden());
        EXPECT_EQ(screen->Page()->NumberOfPages(), 4);
        EXPECT_EQ(screen->Menu()->Locked(), 2);
        EXPECT_TRUE(seams.MessageBoxes().empty());
    }
}

TEST_F(MultiClozeScreenTest, TheExampleShowsItsAnswerAndEachOtherGapCountsItsFirstPickOnly) {
    frmMultiCloze* screen = Show("Gaps on the Coast");
    // Gap 0 is the example: its right option shows as the answer and clicks leave it unchanged.
    EXPECT_EQ(screen->Sol(0)->Answer(), 0) << "the example's right option is marked";
    Pick(screen->Sol(0), 2);
    EXPECT_EQ(screen->Sol(0)->Answer(), 0);

    // Ok and Mistakes add up across steps and only a gap's first pick counts. Gap 3 (right option
    // 3), picked 0 and then 3, brings mistakes to 2 while Ok stays at gap 1's one.
    const struct {
        int gap;
        QList<int> picks;
        int ok;
        int mistakes;
    } steps[] = {
        {1, {1}, 1, 0},    // right at once
        {1, {3}, 1, 0},    // a later pick changes nothing
        {2, {0}, 1, 1},    // wrong first
        {2, {2}, 1, 1},    // and right afterwards: still one mistake
        {3, {0, 3}, 1, 2}, // wrong, then right
    };
    for (const auto& step : steps) {
        for (int option : step.picks) Pick(screen->Sol(step.gap), option);
        EXPECT_EQ(screen->Menu()->Ok(), step.ok) << "gap " << step.gap;
        EXPECT_EQ(screen->Menu()->Mistakes(), step.mistakes) << "gap " << step.gap;
    }
}

TEST_F(MultiClozeScreenTest, TwentyLinesScrollThreeAtATimeUntilTheLastLineShows) {
    frmMultiCloze* screen = Show("Gaps on the Coast");
    UcScrollbar* arrows = screen->UcTextScroll();
    const struct {
        const char* click;
        short top;
        bool up;
        bool down;
    } steps[] = {
        {"", 1, false, true},  {"down", 4, true, true}, {"down", 7, true, false},
        {"up", 4, true, true}, {"up", 1, false, true},
    };
    for (const auto& step : steps) {
        if (QString(step.click) == "down") emit arrows->Click(false);
        if (QString(step.click) == "up") emit arrows->Click(true);
        EXPECT_EQ(screen->UcText()->CurrentTopLine(), step.top) << step.click;
        EXPECT_EQ(arrows->UpActive(), step.up) << "top " << step.top;
        EXPECT_EQ(arrows->DownActive(), step.down) << "top " << step.top;
    }

    screen->SetData("It's time", "Use of English");
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Titel(), "Open Cloze : It's time") << "the apostrophe finds its catalogue row";
    EXPECT_EQ(screen->UcText()->CurrentTopLine(), 1);
    EXPECT_FALSE(arrows->DownActive()) << "six lines fit the view";
    EXPECT_FALSE(arrows->UpActive());
}

TEST_F(MultiClozeScreenTest, TheHelpListNamesTheGapsOfThePageShownAndOpensTheirHelp) {
    frmMultiCloze* screen = Show("Gaps on the Coast");
    // Header button 0 toggles the help list. Entry 1, "Question 2", opens gap 2's help and closes
    // the list. On page 2, entry 3 is gap 7. shortHelps collects the help texts shown, in order.
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen), (QStringList{"Question 1", "Question 2", "Question 3"}));
    emit screen->mnHelp()->Click(1, "Question 2", false, 0, 0);
    EXPECT_TRUE(screen->mnHelp()->isHidden());

    emit screen->Page()->Click(2);
    EXPECT_TRUE(screen->frame(0)->isHidden());
    EXPECT_FALSE(screen->frame(1)->isHidden());
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen), (QStringList{"Question 4", "Question 5", "Question 6", "Question 7"}));
    emit screen->header2()->Click(0);
    EXPECT_TRUE(screen->mnHelp()->isHidden()) << "a second click closes the list";
    emit screen->header2()->Click(0);
    emit screen->mnHelp()->Click(3, "Question 7", false, 0, 0);
    EXPECT_EQ(shortHelps, (QStringList{"Help for gap 2", "Help for gap 7"}));

    emit screen->Page()->Click(3);
    emit screen->Page()->Click(4);
    emit screen->Page()->Click(3);
    EXPECT_TRUE(screen->frame(3)->isHidden());
    EXPECT_FALSE(screen->frame(2)->isHidden());
}

TEST_F(MultiClozeScreenTest, AHelpDocumentOfTheExerciseOpensWithoutTheList) {
    // With HELP_FILE_ONLY set, the header click shows no list, only the no-help text.
    frmMultiCloze* screen = Show("Help document");
    emit screen->header2()->Click(0);
    EXPECT_TRUE(screen->mnHelp()->isHidden());
    EXPECT_EQ(shortHelps, QStringList{"No help available for the topic"});
}

TEST_F(MultiClozeScreenTest, AGapWithoutItsRightOptionIsReportedAndTheRestOfItsRowIsRead) {
    // A Null Solution raises a single message but the row's options are still read. Three rows
    // fill one page, so gaps 3 to 15 hide. Gap 1 has no right option, so any pick is wrong and
    // counts a mistake without an error report.
    frmMultiCloze* screen = Show("Missing solution");
    EXPECT_EQ(Messages(), QStringList{"An error occured at position uoe.12.5"});
    EXPECT_EQ(screen->Sol(1)->Solution0(), "e");
    EXPECT_EQ(screen->Sol(1)->Solution3(), "h");
    EXPECT_EQ(screen->Sol(2)->Solution1(), "") << "a Null caption stays as cleaned";
    EXPECT_EQ(screen->UcText()->Line(3), "") << "a Null line stays empty";
    EXPECT_EQ(screen->Page()->NumberOfPages(), 1);
    for (int i = 3; i < 16; ++i) EXPECT_TRUE(screen->Sol(i)->isHidden()) << "gap " << i << " has no row";
    Pick(screen->Sol(1), 0);
    EXPECT_EQ(screen->Sol(1)->State(), ItemState::Wrong) << "no option of the gap is right";
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(MultiClozeScreenTest, AnExerciseWithoutRowsIsReportedAndNoPageShows) {
    frmMultiCloze* screen = ShowScreen(new frmMultiCloze());
    // With no rows, SetData alone reports the failure and hides every frame and the page control.
    screen->SetData("Nothing here", "Use of English");
    EXPECT_EQ(Messages(), QStringList{"Could not load exercise Open Cloze : Nothing here. Please report this error."});
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(screen->frame(p)->isHidden()) << "page " << p;
    EXPECT_TRUE(screen->Page()->isHidden());
}

TEST_F(MultiClozeScreenTest, InAnExamTheChosenOptionsAreScoredAndChosenAgainOnReturning) {
    // In an exam a later pick replaces an earlier one. Gap 3 ends on 0 and gap 2, never picked,
    // reports -1. ExamSlots and Questions run in the same order, and each answer goes into the
    // clsQuestion at its Number. Only gaps 1 and 5 score.
    mdlExams::gExamState.IsActive = true;
    MultiClozeScreenExamCloze* first = Show<MultiClozeScreenExamCloze>("Gaps on the Coast");
    EXPECT_EQ(first->Menu()->Locked(), 3);
    Pick(first->Sol(1), 1); // right
    Pick(first->Sol(3), 2);
    Pick(first->Sol(3), 0); // changed to a wrong one: the options stay selectable
    EXPECT_TRUE(seams.ErrorReports().empty()) << "the focus meant for gap 4 on the hidden page stays where it is";
    emit first->Page()->Click(2);
    Pick(first->Sol(5), 1); // right

    std::vector<clsQuestion> questions(16);
    const QList<MultiClozeScreenExamCloze::ExamSlot> examSlots = first->ExamSlots();
    const QList<ExamAnswerSource::Question> key = first->Questions();
    ASSERT_EQ(examSlots.size(), 16) << "sixteen of the twenty rows are gaps";
    ASSERT_EQ(key.size(), 16);
    for (qsizetype k = 0; k < key.size(); ++k) {
        clsQuestion& question = questions.at(std::size_t(key[k].Number));
        question.InitQuestion(key[k].Number, key[k].Solution);
        question.setIsExample(key[k].IsExample);
        question.setUserAnswer(examSlots[k].Answer());
    }
    EXPECT_TRUE(questions[0].IsExample());
    EXPECT_EQ(questions[5].Solution(), "1");
    const QStringList answers{questions[1].UserAnswer(), questions[2].UserAnswer(), questions[3].UserAnswer(),
                              questions[5].UserAnswer()};
    EXPECT_EQ(answers, (QStringList{"1", "-1", "0", "1"}));
    int points = 0;
    for (clsQuestion& question : questions) {
        question.Check(3, 1);
        points += question.Points();
    }
    EXPECT_EQ(points, 2) << "gaps 1 and 5";

    windows.Clear();
    // The exam road gives the answers back before the screen's first tick.
    MultiClozeScreenExamCloze* again = ShowScreen(new MultiClozeScreenExamCloze());
    again->SetData("Gaps on the Coast", "Use of English");
    for (const auto& slot : again->ExamSlots()) slot.setAnswer(questions.at(std::size_t(slot.Question)).UserAnswer());
    again->tmrClear_Timer();
    EXPECT_EQ(again->Sol(1)->Answer(), 1);
    EXPECT_EQ(again->Sol(2)->Answer(), -1);
    EXPECT_EQ(again->Sol(3)->Answer(), 0);
    EXPECT_EQ(again->Sol(5)->Answer(), 1);
}

} // namespace
