/*
 * Drives the multiple-choice exercise screen against an in-memory content database and checks its
 * layout, loading, scoring, paging, help list and failure paths. Each test builds the screen
 * through the fixture and hands it an exercise name and theme with SetData. It then calls
 * tmrClear_Timer by hand to play the first timer tick, after which the first page frame shows.
 * Questions come either from four-row layouts, where each option is its own row, or from one-row
 * layouts that hold all four options in columns. Most tests read the menu bar's Ok and Mistakes
 * counters and the fixture's recorded message boxes, error reports and short helps.
 */
#include "exercises/frmMultipleChoice.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include "app/Forms.h"
#include "controls/ChoiceItemTestSupport.h"
#include "controls/ItemStatusCell.h"
#include "controls/Palette.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/Uc4Choice.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "help/ShortHelp.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/TestEnvironment.h"

namespace {

using choicetest::Raised;
using choicetest::Solved;

// Rows of a four-row exercise of Use of English unit 1: question q (from 1) asks "Question text q", its
// options are "option 0" to "option 3", the right one is option (q - 1) % 4 and carries the help text
// "Help for question q".
QString FourRowExercise(int exercise, int rows) {
    // Numbers the rows i = 0 to rows - 1, with ID 1000 * exercise + i and Key i + 1. A question's
    // text sits only on its first row (i % 4 == 0), and Ok and HELP are set only on the row where
    // i % 4 equals (i / 4) % 4. For exercise 1, question 2 covers i = 4 to 7 and its right row is
    // i = 5, ID 1005, which is the Reference the tests expect.
    return QStringLiteral(R"sql(
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %2 - 1)
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Question, Solution, Ok, HELP)
SELECT 1000 * %1 + i, 1, %1, i + 1, CASE WHEN i % 4 = 0 THEN 'Question text ' || (i / 4 + 1) END,
       'option ' || (i % 4), CASE WHEN i % 4 = (i / 4) % 4 THEN -1 ELSE 0 END,
       CASE WHEN i % 4 = (i / 4) % 4 THEN 'Help for question ' || (i / 4 + 1) END
FROM n;
)sql")
        .arg(exercise)
        .arg(rows);
}

// Unit 1 of Use of English has no title of its own, and the tests expect the title to take the
// trimmed description of the 'mixed exercises' unit instead. The row counts set the cases: 20 rows
// make 5 questions, 40 make 10, 4 make 1, 84 make 21 (one more than the screen holds) and 28 make
// 7. Exercise 4 has no rows, and Grammar row 73 has a NULL Solution.
QString MultipleChoiceContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES
  ('mixed exercises', 1, ' Mixed Multiple Choice '), ('Use of English', 1, 'Not the unit of the title'),
  ('Grammar', 1, 'Present Tenses'), ('Writing', 41, 'Task One');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Use of English', 1, 1, 'Five at once', 'Choose the best answer.', 'Multiple Choice', 0),
  ('Use of English', 1, 2, 'Ten on two pages', 'Choose again.', 'Multiple Choice', 0),
  ('Use of English', 1, 3, 'Read the document', 'Help as a document.', 'Multiple Choice', 1),
  ('Use of English', 1, 4, 'Nothing yet', 'No rows.', 'Multiple Choice', 0),
  ('Use of English', 1, 5, 'Too many', 'Twenty-one questions.', 'Multiple Choice', 0),
  ('Use of English', 1, 6, 'Seven questions', 'Two pages, the second not full.', 'Multiple Choice', 0),
  ('Grammar', 1, 3, 'Don''t guess', 'Choose the right tense.', 'Multiple Choice', 0),
  ('Grammar', 1, 4, 'Unsolved', 'A row without its solution.', 'Multiple Choice', 0),
  ('Writing', 41, 1, 'Letter endings', 'Choose the ending.', 'Multiple Choice', 0);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4, "Desc", HELP_ID) VALUES
  (71, 1, 3, 1, 'She ___ tennis on Sundays.', '3', 'play', 'is playing', 'plays', 'played', 'Not for the list'),
  (72, 1, 3, 2, 'Listen! The baby ___.', '2', 'cries', 'is crying', 'cry', 'cried', 'Not for the list'),
  (73, 1, 4, 1, 'No solution here', NULL, 'a', 'b', 'c', 'd', NULL);
INSERT INTO writing (ID, UnitID, ExerciseID, Key, Question, Solution, SOL2, Sol3, SOL4, "Desc") VALUES
  (81, 41, 1, 1, 'Dear Sir or Madam, ... Yours ___,', '2', 'sincerely', 'faithfully', 'truly', 'lovingly');
)sql") + FourRowExercise(1, 20) +
           FourRowExercise(2, 40) + FourRowExercise(3, 4) + FourRowExercise(5, 84) + FourRowExercise(6, 28);
}

class frmMultipleChoiceTest : public exertest::ScreenTest {
protected:
    // gtest builds the fixture anew for every test, so each test starts from this content.
    frmMultipleChoiceTest() : ScreenTest(MultipleChoiceContentSql()) {}

    // A loaded screen whose ticks the test gives.
    frmMultipleChoice* Open() { return ShowScreen(new frmMultipleChoice()); }
    // The screen with the exercise shown after its first tick.
    frmMultipleChoice* Show(const QString& name, const QString& theme = "Use of English") {
        frmMultipleChoice* screen = Open();
        screen->SetData(name, theme);
        // Plays the first tick, which the tests expect to show the first frame and hide the
        // loading label.
        screen->tmrClear_Timer();
        return screen;
    }

    static void ClickOption(Uc4Choice* item, int index) { choicetest::ClickAt(item->Option(index), QPoint(26, 11)); }
    static void ClickQuestionMark(Uc4Choice* item) {
        choicetest::ClickAt(item->findChild<ItemStatusCell*>(), QPoint(13, 11));
    }
    static QStringList HelpCaptions(frmMultipleChoice* screen) {
        QStringList captions;
        // Reads the entries held by the help list's model, whether or not the list is shown.
        for (const MenuEntry& entry : screen->mnHelp()->Model().Entries()) captions << entry.caption;
        return captions;
    }
    // The numbers of the questions whose items stand, shown or not, on their page.
    static QList<int> Standing(frmMultipleChoice* screen) {
        QList<int> numbers;
        // Checks isHidden rather than isVisible, so an item counts while its frame is hidden, as
        // before the first tick or on a page not in view.
        for (int n = 1; n <= 20; ++n) {
            if (!screen->mc(n)->isHidden()) numbers << n;
        }
        return numbers;
    }
    static QList<int> Range(int first, int last) {
        QList<int> numbers;
        for (int n = first; n <= last; ++n) numbers << n;
        return numbers;
    }
};

TEST_F(frmMultipleChoiceTest, TheQuestionsStandFiveToAFrameWithThePagerUnderTheirRightEdge) {
    frmMultipleChoice* screen = Open();
    const QRect area = screen->DesignAreaRect();
    ASSERT_NE(screen->mnHelp(), nullptr) << "the help button lists the questions";
    // Four frames hold five items each, twenty in all; they share one rectangle and start hidden.
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(screen->Frame(page)->geometry(), QRect(area.topLeft() + QPoint(88, 150), QSize(643, 380)))
            << "page " << page;
        EXPECT_TRUE(screen->Frame(page)->isHidden()) << "page " << page;
    }
    for (int n = 1; n <= 20; ++n) {
        Uc4Choice* item = screen->mc(n);
        EXPECT_EQ(item->parentWidget(), screen->Frame((n - 1) / 5 + 1)) << "question " << n;
        // Items are 70 high and 76 apart, so the fifth ends at 4 * 76 + 70 = 374, inside the
        // 380-high frame.
        EXPECT_EQ(item->geometry(), QRect(0, 76 * ((n - 1) % 5), 643, 70)) << "question " << n;
        EXPECT_EQ(item->Number(), n);
        EXPECT_TRUE(item->isHidden()) << "question " << n;
    }
    // The pager's right edge, at 88 + 643, lines up with the frames' right edge.
    EXPECT_EQ(screen->Page()->geometry(), QRect(area.topLeft() + QPoint(88 + 643 - 78, 536), QSize(78, 18)));
    EXPECT_TRUE(screen->Page()->isHidden()) << "until an exercise shows";

    screen->SetData("Five at once", "Use of English");
    screen->tmrClear_Timer();
    QApplication::processEvents();
    const QImage shot = screen->grab().toImage();
    // 150 + 304 + 72 lies two pixels below the fifth item's bottom at 524 and still inside the
    // frame, where the screen must show light grey.
    const QPoint belowLastItem = area.topLeft() + QPoint(88 + 300, 150 + 4 * 76 + 72);
    EXPECT_EQ(shot.pixelColor(belowLastItem), platform::BgrColor(Palette::LightGrey));
}

TEST_F(frmMultipleChoiceTest, TwentyRowsOfFourGiveFiveQuestionsOnOnePageAfterTheFirstTick) {
    frmMultipleChoice* screen = Open();
    // The theme is given in lower case, and the test expects it to match "Use of English" all the
    // same.
    screen->SetData("Five at once", "use of english");
    EXPECT_EQ(screen->Menu()->Titel(), "Mixed Multiple Choice : Five at once") << "the unit of mixed exercises";
    EXPECT_EQ(screen->header2()->LeftText(), "ID: uoem.1.1");
    EXPECT_EQ(screen->header2()->MiddleText(), "Choose the best answer.");
    // Before the tick the items are already filled and standing, but their frame and the pager
    // stay hidden and the loading label shows.
    EXPECT_EQ(screen->QuestionCount(), 5);
    EXPECT_EQ(Standing(screen), Range(1, 5));
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    EXPECT_TRUE(screen->Frame(1)->isHidden());
    EXPECT_TRUE(screen->Page()->isHidden());

    Uc4Choice* second = screen->mc(2);
    EXPECT_EQ(second->Question(), "Question text 2");
    EXPECT_EQ((QStringList{second->Solution0(), second->Solution1(), second->Solution2(), second->Solution3()}),
              (QStringList{"option 0", "option 1", "option 2", "option 3"}));
    // Question 2's right option is (2 - 1) % 4 = 1, and its reference is the ID of that row, 1000
    // + 5.
    EXPECT_EQ(second->Solution(), "1");
    EXPECT_EQ(second->Reference(), "1005");

    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->Frame(1)->isHidden());
    EXPECT_TRUE(screen->Frame(2)->isHidden());
    EXPECT_TRUE(screen->Page()->isHidden()) << "one page: nothing to turn to";
    EXPECT_EQ(screen->Page()->NumberOfPages(), 1);
    EXPECT_EQ(screen->Page()->CurrentPage(), 1);
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_EQ(screen->Menu()->Locked(), 1);
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(frmMultipleChoiceTest, FortyRowsOfFourGiveTenQuestionsOnTwoPages) {
    frmMultipleChoice* screen = Show("Ten on two pages");
    EXPECT_EQ(screen->QuestionCount(), 10);
    EXPECT_EQ(Standing(screen), Range(1, 10));
    EXPECT_EQ(screen->Page()->NumberOfPages(), 2);
    EXPECT_FALSE(screen->Page()->isHidden());
    EXPECT_EQ(screen->mc(10)->Question(), "Question text 10");

    // Turning to page 2 swaps which frame is hidden; mc(7) lies on frame 2, since (7 - 1) / 5 + 1
    // = 2.
    emit screen->Page()->Click(2);
    EXPECT_TRUE(screen->Frame(1)->isHidden());
    EXPECT_FALSE(screen->Frame(2)->isHidden());
    EXPECT_TRUE(screen->mc(7)->isVisible());
    emit screen->Page()->Click(1);
    EXPECT_FALSE(screen->Frame(1)->isHidden());
    EXPECT_TRUE(screen->Frame(2)->isHidden());
}

TEST_F(frmMultipleChoiceTest, EachQuestionCountsItsFirstOutcomeOnTheMenuBar) {
    frmMultipleChoice* screen = Show("Five at once");
    QSignalSpy first(screen->mc(1), &Uc4Choice::Solved);
    QSignalSpy second(screen->mc(2), &Uc4Choice::Solved);

    // Option 0 is the right one for question 1, so this first click is right and counts one Ok.
    ClickOption(screen->mc(1), 0);
    EXPECT_EQ(Raised(first), (Solved{{true, true}}));
    EXPECT_EQ(screen->mc(1)->State(), ItemState::Right);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);

    // Question 2's right option is 1. Two wrong clicks make one mistake, and the later right click
    // only turns the item Corrected.
    ClickOption(screen->mc(2), 0);
    ClickOption(screen->mc(2), 3);
    EXPECT_EQ(screen->mc(2)->State(), ItemState::Wrong);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1) << "a wrong question counts once";
    ClickOption(screen->mc(2), 1);
    EXPECT_EQ(Raised(second), (Solved{{false, true}, {false, true}, {true, true}}));
    EXPECT_EQ(screen->mc(2)->State(), ItemState::Corrected);
    EXPECT_EQ(screen->Menu()->Ok(), 1) << "the right answer after a wrong one is not counted";

    // The "?" selects the right option alone and shows it corrected.
    ClickOption(screen->mc(3), 0);
    // Question 3's right option is 2. The wrong click on 0 has already counted a mistake, and the
    // ? then leaves only option 2 locked.
    ClickQuestionMark(screen->mc(3));
    EXPECT_EQ(screen->mc(3)->State(), ItemState::Corrected);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(screen->mc(3)->Option(k)->Locked(), k == 2) << "option " << k;
    // Question 4 gets the ? with no click first, and that alone counts a mistake, making three
    // with questions 2 and 3.
    ClickQuestionMark(screen->mc(4));
    EXPECT_EQ(screen->mc(4)->State(), ItemState::Corrected);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(screen->mc(4)->Option(k)->Locked(), k == 3) << "option " << k;
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 3);
}

TEST_F(frmMultipleChoiceTest, OneRowLayoutsTakeTheRightOptionsNumber) {
    // One-row layouts keep the four options in SOL2, Sol3, SOL4 and Desc, and Solution numbers the
    // right one from 1. So '3' picks index 2, "plays".
    frmMultipleChoice* screen = Show("Don't guess", "Grammar");
    EXPECT_EQ(screen->Menu()->Titel(), "Present Tenses : Don't guess");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: uoem.1.3");
    EXPECT_EQ(Standing(screen), Range(1, 2));
    EXPECT_EQ(screen->mc(1)->Question(), "She ___ tennis on Sundays.");
    EXPECT_EQ(screen->mc(1)->Solution2(), "plays");
    ClickOption(screen->mc(1), 2);
    EXPECT_EQ(screen->mc(1)->State(), ItemState::Right) << "Solution 3 is the text of SOL4";
    // Row 72's Solution is '2', which is index 1, "is crying".
    ClickOption(screen->mc(2), 1);
    EXPECT_EQ(screen->mc(2)->State(), ItemState::Right);
    EXPECT_EQ(screen->Menu()->Ok(), 2);

    // The same screen takes a second exercise, and Ok starts again from 0, so one right click
    // gives 1.
    screen->SetData("Letter endings", "Writing");
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Titel(), "Task One : Letter endings");
    EXPECT_EQ(Standing(screen), Range(1, 1));
    EXPECT_EQ(screen->mc(1)->Question(), "Dear Sir or Madam, ... Yours ___,");
    ClickOption(screen->mc(1), 1);
    EXPECT_EQ(screen->mc(1)->State(), ItemState::Right);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
}

TEST_F(frmMultipleChoiceTest, TheHelpListNamesTheFiveQuestionsOfThePageShownAndOpensTheirHelp) {
    // Seven questions fill page 1 and put questions 6 and 7 on page 2.
    frmMultipleChoice* screen = Show("Seven questions");
    UcMenuTolvane* list = screen->mnHelp();
    // Click(0) on the second header opens the help list, and a second Click(0) closes it.
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen),
              (QStringList{"Question 1", "Question 2", "Question 3", "Question 4", "Question 5"}));
    emit screen->header2()->Click(0);
    EXPECT_TRUE(list->isHidden()) << "a second click closes it";

    emit screen->Page()->Click(2);
    emit screen->header2()->Click(0);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(HelpCaptions(screen),
              (QStringList{"Question 6", "Question 7", "Question 8", "Question 9", "Question 10"}))
        << "also where fewer questions stand";
    // Choosing an entry passes its index. Index 1 on page 2 is question 7, whose row carries help,
    // and the list then closes.
    emit list->Click(1, "Question 7", false, 0, 0);
    EXPECT_TRUE(list->isHidden());
    emit screen->header2()->Click(0);
    // Index 3 on page 2 is question 9, which has no row, so the fallback text is expected.
    emit list->Click(3, "Question 9", false, 0, 0);
    EXPECT_EQ(shortHelps, (QStringList{"Help for question 7", "No help available for the topic"}))
        << "a question that does not stand opens the exercise's help";
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(frmMultipleChoiceTest, AHelpDocumentOfTheExerciseOpensAtOnce) {
    // HELP_FILE_ONLY is 1 for this exercise, and the header click is expected to open help at
    // once, without the list.
    frmMultipleChoice* screen = Show("Read the document");
    emit screen->header2()->Click(0);
    EXPECT_TRUE(screen->mnHelp()->isHidden());
    EXPECT_EQ(shortHelps, QStringList{"No help available for the topic"});
}

TEST_F(frmMultipleChoiceTest, ANewExerciseOnTheSameScreenStartsAfresh) {
    frmMultipleChoice* screen = Show("Ten on two pages");
    // Option 1 is wrong for question 1, so a mistake is on the bar before the exercise changes.
    ClickOption(screen->mc(1), 1);
    emit screen->Page()->Click(2);
    ASSERT_EQ(screen->Menu()->Mistakes(), 1);

    // SetData alone, before any tick, must clear the ten items, their states and locks, the
    // counters and the second page.
    screen->SetData("Don't guess", "Grammar");
    EXPECT_EQ(Standing(screen), Range(1, 2)) << "the questions of the longer exercise before are gone";
    EXPECT_EQ(screen->mc(1)->State(), ItemState::Open);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(screen->mc(1)->Option(k)->Locked());
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_TRUE(screen->Frame(2)->isHidden());
    EXPECT_TRUE(screen->Page()->isHidden());
    // After the tick, only one page remains.
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->Frame(1)->isHidden());
    EXPECT_EQ(screen->Page()->CurrentPage(), 1);
    EXPECT_EQ(screen->Page()->NumberOfPages(), 1);

    // The one-row layouts name no row for a question's help, whatever the exercise before did.
    emit screen->header2()->Click(0);
    emit screen->mnHelp()->Click(0, "Question 1", false, 0, 0);
    EXPECT_EQ(shortHelps, QStringList{"No help available for the topic"});
    ClickOption(screen->mc(1), 2);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
}

TEST_F(frmMultipleChoiceTest, AnExerciseWithoutRowsIsReportedWithItsTitleAndTheMainScreenReturns) {
    navtest::ScopedScreens screens;
    // Registers a factory under the screen's name, from which displayForm creates the screen.
    screens.Register("frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>());
    auto* main = new frmMain();
    main->Load();
    // Stops the main screen's timer so that no tick runs unless the test calls one.
    main->tmrClear()->stop();

    mdlMenu::displayForm(main, "frmMultipleChoice", "Nothing yet", "Use of English");
    QWidget* screen = Forms::Find("frmMultipleChoice");
    ASSERT_NE(screen, nullptr);
    static_cast<frmMultipleChoice*>(screen)->tmrClear()->stop();
    QPointer<QWidget> shown(screen);
    // The message builds its title the same way as the menu title, from the mixed exercises unit.
    EXPECT_EQ(Messages(),
              QStringList{"Could not load exercise Mixed Multiple Choice : Nothing yet. Please report this error."});
    // The tick after a failed load is expected to close the screen. The deferred deletes must run
    // before the QPointer can read null.
    static_cast<frmMultipleChoice*>(screen)->tmrClear_Timer();
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_TRUE(shown.isNull());
    ASSERT_NE(Forms::Find("frmMain"), nullptr);
    EXPECT_EQ(Forms::Front(), Forms::Find("frmMain"));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(frmMultipleChoiceTest, ContentTheScreenCannotShowIsReportedAndTheMenusStayAtHand) {
    navtest::ScopedScreens screens;
    screens.Register("frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>());
    // Three ways loading can fail: more than 20 questions, a one-row question with no solution
    // number, and a name with no catalogue row.
    const struct {
        const char* name;
        const char* theme;
        const char* said;
    } cases[] = {
        {"Too many", "Use of English", "The exercise has 21 questions; the screen shows at most 20."},
        {"Unsolved", "Grammar", "Question 1 (ID 73) names no option from 1 to 4 as its solution."},
        {"Not in the catalogue", "Grammar", "No catalogue row for the exercise : Not in the catalogue"},
    };
    for (const auto& c : cases) {
        // Starts each case without the windows left by the case before.
        windows.Clear();
        const auto reportsBefore = seams.ErrorReports().size();
        auto* main = new frmMain();
        main->Load();
        main->tmrClear()->stop();
        mdlMenu::displayForm(main, "frmMultipleChoice", c.name, c.theme);
        // Each failure must add exactly one error report, naming displayForm and the case's
        // reason, and no message box.
        ASSERT_EQ(seams.ErrorReports().size(), reportsBefore + 1) << c.name;
        const QString report = seams.ErrorReports().back();
        EXPECT_TRUE(report.contains("displayForm")) << c.name;
        EXPECT_TRUE(report.contains(c.said)) << report.toStdString();
        EXPECT_TRUE(Forms::All().contains(main)) << c.name << ": the screen it came from stays open";
        auto* screen = dynamic_cast<frmMultipleChoice*>(Forms::Find("frmMultipleChoice"));
        // The screen may or may not exist after a failure. Where it does, its menu bar must stay
        // shown and no item may stand.
        if (screen) {
            screen->tmrClear()->stop();
            EXPECT_FALSE(screen->Menu()->isHidden()) << c.name << ": its menu bar leads on";
            EXPECT_EQ(Standing(screen), QList<int>{}) << c.name;
        }
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(frmMultipleChoiceTest, MovingOverAPageOrTheWindowDropsThePagersHoverLook) {
    frmMultipleChoice* screen = Show("Ten on two pages");
    UcPageControl* pager = screen->Page();
    const auto moveTo = [](QWidget* widget, QPoint pos) {
        // Sends the move straight to the widget, so the pager handles it at once.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    const auto hover = [&] {
        // Sweeps the pointer across the pager's middle until its right box, page 2, becomes
        // current.
        for (int x = 0; x < pager->width(); ++x) {
            moveTo(pager, QPoint(x, pager->height() / 2));
            if (pager->Model().BoxCurrent(PageWindowModel::Right)) return true;
        }
        return false;
    };
    const std::pair<QWidget*, const char*> places[] = {{screen->Frame(1), "the page frame"},
                                                       {screen, "the window outside the design area"}};
    for (const auto& [widget, what] : places) {
        ASSERT_TRUE(hover()) << "the box of page 2 shows the pointer over it";
        // Moving onto another widget must clear that hover state.
        moveTo(widget, QPoint(5, 5));
        EXPECT_FALSE(pager->Model().BoxCurrent(PageWindowModel::Right)) << what;
    }
}

} // namespace
