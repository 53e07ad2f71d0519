/*
 * Tests the gap-fill grammar screen against a content database built from the exercise table below
 * and a few hand-written rows. The ScreenTest fixture receives that SQL when it is constructed.
 * Each test opens a screen, picks an exercise with SetData and then runs the clear-timer tick
 * itself; the rows appear only on that tick, and "Loading ..." stays up until then. The helpers
 * work out which items and frames show and which frame is in front. They also type answers or
 * click the status cell the way a learner does. The tests then read the right and wrong counts
 * from the menu.
 */
#include "exercises/frmGrammar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ScreenTest.h"

#include <memory>
#include <random>

#include "app/Forms.h"
#include "controls/ItemStatusCell.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCpast.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong.h"
#include "help/ShortHelp.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "platform/DialogSeams.h"
#include "platform/Random.h"
#include "support/ProgramFixture.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

namespace {

// One exercise of the fixture: its catalogue row and, for exercise e, Rows rows with IDs e * 100 + key whose
// sentence is "Sentence <key>." and whose solution is "a<key>", unless the SQL below adds rows of its own.
struct FixtureExercise {
    // Also sets the generated row IDs, ExerciseID * 100 + key, so exercises 10 and 11 get
    // four-digit IDs such as 1001.
    int ExerciseID;
    const char* Name;
    // "words" gives the two-column word items, as the Word Forms test shows, and "sentences" gives
    // the paged sentence items.
    const char* Layout;
    // Zero adds no generated rows. Exercises 4 and 7 get their rows from the SQL text instead, and
    // exercise 6 has none at all.
    int Rows;
};
// The row counts match what the tests need: 7, 8 and 15 sit at the page edges of seven sentences
// each, 22 is more than the 20 items, and 25 leaves room for a draw of 20.
constexpr FixtureExercise kExercises[] = {
    {1, "Seven Sentences", "sentences", 7},
    {2, "Eight Sentences", "sentences", 8},
    {3, "Fifteen Sentences", "sentences", 15},
    {4, "question tags 2", "sentences", 0},
    {5, "Tenses Random", "sentences", 25},
    {6, "Empty Exercise", "sentences", 0},
    {7, "Faulty Rows", "sentences", 0},
    {8, "Too Many", "sentences", 22},
    {9, "Word Forms", "words", 12},
    {10, "Don't Give Up", "sentences", 3},
    {11, "Tenses Random Few", "sentences", 5},
};

// Builds the schema, one unit, eight menu entries and the hand-made rows. Row 701 lacks a question
// and row 702 lacks a solution. Row 703 fills both solution columns. Then, for each table entry,
// it adds a catalogue row and its generated rows.
QString GrammarScreenContentSql() {
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Grammar', 1, ' Tense Practice ');
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES ('0', 1, 'a menu entry with a long caption', 0), ('0', 2, 'two', 0), ('0', 3, 'three', 0),
  ('0', 4, 'four', 0), ('0', 5, 'five', 0), ('0', 6, 'six', 0), ('0', 7, 'seven', 0), ('0', 8, 'eight', 0);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, HELP_ID) VALUES
  (401, 1, 4, 1, 'It''s cold today, ___', 'isn''t it', NULL, NULL),
  (402, 1, 4, 2, 'You like tea, ___', 'don''t you', NULL, NULL),
  (701, 1, 7, 1, NULL, 'went', NULL, NULL),
  (702, 1, 7, 2, 'No solution ___.', NULL, NULL, NULL),
  (703, 1, 7, 3, 'Two pieces ___.', 'went', 'had gone;', NULL);
)sql");
    for (const FixtureExercise& e : kExercises) {
        // Quotes in the name are doubled for SQL, so "Don't Give Up" is written as 'Don''t Give
        // Up'. The layout is inserted without escaping.
        sql += QStringLiteral("INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, "
                              "Layout) VALUES ('Grammar', 1, %1, '%2', 'Task of %2', '%3');\n")
                   .arg(e.ExerciseID)
                   .arg(QString(e.Name).replace("'", "''"), e.Layout);
        for (int key = 1; key <= e.Rows; ++key) {
            // For example, exercise 10 with key 3 gives ID 1003, question 'Sentence 3.' and
            // solution 'a3'. IDs stay apart only while Rows stays below 100.
            sql += QStringLiteral("INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES "
                                  "(%1, 1, %2, %3, 'Sentence %3.', 'a%3');\n")
                       .arg(e.ExerciseID * 100 + key)
                       .arg(e.ExerciseID)
                       .arg(key);
        }
    }
    // Only row 101, the first sentence of Seven Sentences, gets a help text. The help test expects
    // it when the focus is in that sentence.
    return sql + "UPDATE Grammar SET HELP_ID = 'Look at the time word.' WHERE ID = 101;\n";
}

// Returns numbers in [0, 1) from an mt19937 with a fixed seed, so the random draw is the same on
// every run. The engine sits in a shared_ptr, so every copy of the callable advances the same
// state.
platform::RandomSource GrammarScreenSeeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

class GrammarScreenTest : public exertest::ScreenTest {
protected:
    GrammarScreenTest() : ScreenTest(GrammarScreenContentSql()) {}

    // A loaded, shown and active screen whose ticks the test gives.
    frmGrammar* Open() { return ShowScreen(new frmGrammar()); }
    // The exercise taken and its first tick run.
    frmGrammar* Show(const QString& name) {
        frmGrammar* screen = Open();
        screen->SetData(name, "Grammar");
        screen->tmrClear_Timer();
        return screen;
    }

    // Uses isHidden rather than isVisible, so items on frames behind the front page still count.
    // The result lists only the items the screen did not hide, in item order 1 to 20.
    static QStringList VisibleReferences(const frmGrammar& screen) {
        QStringList references;
        for (int i = 1; i <= 20; ++i) {
            if (!screen.PastLong(i)->isHidden()) references << screen.PastLong(i)->Reference();
        }
        return references;
    }
    // isVisible needs the frame and all its parents shown, so a frame hidden behind a message
    // counts as 0.
    static int VisibleFrames(const frmGrammar& screen) {
        int visible = 0;
        for (int page = 1; page <= 3; ++page) visible += screen.framePastWordLong(page)->isVisible() ? 1 : 0;
        return visible;
    }
    // The page whose sentences the learner sees: the frame in front where the first sentence of a page
    // stands; 0 for none.
    static int FrontPage(frmGrammar& screen) {
        // All three frames share one geometry, so hit-testing a point 5 px inside their common
        // corner finds the top frame's first sentence. childAt returns the deepest widget there,
        // such as the text box of sentence 1, 8 or 15. That is why the loop walks up the parents
        // until it reaches a frame.
        const QPoint inFirstSentence = screen.framePastWordLong(1)->geometry().topLeft() + QPoint(5, 5);
        for (QWidget* shown = screen.childAt(inFirstSentence); shown; shown = shown->parentWidget()) {
            for (int page = 1; page <= 3; ++page) {
                if (shown == screen.framePastWordLong(page)) return page;
            }
        }
        return 0;
    }
    // As the learner does it: into the box, the text, Enter.
    static void Answer(UcPastLong* item, const QString& text) {
        item->TextBox()->setFocus();
        // Clearing first makes a second answer replace the first one, which the retry tests depend
        // on. Return is what starts the check.
        item->TextBox()->clear();
        QTest::keyClicks(item->TextBox(), text);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
    }
    static void Reveal(QWidget* item) {
        // The point (13, 10) lies inside the status cell. In these tests the click shows the
        // solution and counts a mistake.
        QTest::mouseClick(item->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 10));
    }
};

TEST_F(GrammarScreenTest, TheFramesItemsAndPagerStandWhereTheScreenPutsThem) {
    frmGrammar* screen = Open();
    const QPoint area = screen->DesignAreaRect().topLeft();
    for (int page = 1; page <= 3; ++page) {
        // The three page frames are stacked in the same rectangle. The word frame starts at the
        // same point but is larger.
        EXPECT_EQ(screen->framePastWordLong(page)->geometry(), QRect(area + QPoint(88, 160), QSize(634, 352)));
    }
    EXPECT_EQ(screen->framePastWord()->geometry(), QRect(area + QPoint(88, 160), QSize(644, 396)));
    const struct {
        int number;
        int page;
        int top;
    } sentences[] = {{1, 1, 0}, {2, 1, 52}, {7, 1, 312}, {8, 2, 0}, {14, 2, 312}, {15, 3, 0}, {20, 3, 260}};
    for (const auto& s : sentences) {
        SCOPED_TRACE(testsupport::RowName(sentences, s));
        UcPastLong* item = screen->PastLong(s.number);
        EXPECT_EQ(item->parentWidget(), screen->framePastWordLong(s.page)) << s.number;
        EXPECT_EQ(item->geometry(), QRect(0, s.top, 632, 40)) << s.number;
        EXPECT_EQ(item->Number(), s.number);
    }
    const struct {
        int number;
        QPoint place;
    } words[] = {{1, {0, 0}}, {10, {0, 324}}, {11, {351, 0}}, {20, {351, 324}}};
    for (const auto& w : words) {
        SCOPED_TRACE(testsupport::RowName(words, w));
        EXPECT_EQ(screen->Past(w.number)->geometry(), QRect(w.place, QSize(292, 24))) << w.number;
        EXPECT_EQ(screen->Past(w.number)->Number(), w.number);
    }
    const QRect page = screen->framePastWordLong(1)->geometry();
    EXPECT_EQ(screen->Page()->geometry().right(), page.right());
    // QRect::bottom() is top + height - 1, so the +1 reaches the frame's lower edge and the pager
    // sits 6 px below it.
    EXPECT_EQ(screen->Page()->geometry().top(), page.bottom() + 1 + 6);
    // Both item lookups return nullptr outside 1..20.
    EXPECT_EQ(screen->PastLong(0), nullptr);
    EXPECT_EQ(screen->PastLong(21), nullptr);
    EXPECT_EQ(screen->Past(21), nullptr);
}

TEST_F(GrammarScreenTest, AnExerciseShowsItsTitlesAndCountsFromZeroAndTheFirstTickShowsPageOne) {
    frmGrammar* screen = Open();
    screen->SetData("Eight Sentences", "Grammar");
    EXPECT_EQ(screen->Menu()->Titel(), "Tense Practice : Eight Sentences");
    // The ID is built from unit 1 and exercise 2 of the catalogue row.
    EXPECT_EQ(screen->header2()->LeftText(), "ID: gr.1.2");
    EXPECT_EQ(screen->header2()->MiddleText(), "Task of Eight Sentences");
    screen->tmrClear_Timer();
    Answer(screen->PastLong(1), "a1");
    Answer(screen->PastLong(2), "wrong");
    // ASSERTs, because the reset checked next only means something if these counts were set first.
    ASSERT_EQ(screen->Menu()->Ok(), 1);
    ASSERT_EQ(screen->Menu()->Mistakes(), 1);

    screen->SetData("Don't Give Up", "Grammar");
    EXPECT_EQ(screen->Menu()->Titel(), "Tense Practice : Don't Give Up");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: gr.1.10");
    // SetData alone clears the counts of the earlier exercise, before any tick.
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    EXPECT_EQ(VisibleFrames(*screen), 0) << "no sentences under Loading ...";

    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Locked(), 1);
    EXPECT_TRUE(screen->header2()->EnableHelp());
    EXPECT_FALSE(screen->header2()->EnableClear());
    EXPECT_FALSE(screen->header2()->EnablePrint());
    EXPECT_FALSE(screen->header2()->EnableMail());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_EQ(FrontPage(*screen), 1);
    EXPECT_EQ(VisibleFrames(*screen), 1);
    EXPECT_FALSE(screen->framePastWord()->isVisible());
    EXPECT_TRUE(screen->PastLong(1)->TextBox()->hasFocus());
    // The focus is in the first item, whose row of exercise 10 has ID 1001.
    EXPECT_EQ(screen->CurrentReference(), "1001");
    // The items of the earlier exercise start afresh.
    EXPECT_EQ(screen->PastLong(1)->TextBox()->toPlainText(), "");
    EXPECT_EQ(screen->PastLong(1)->State(), ItemState::Open);
    EXPECT_FALSE(screen->PastLong(1)->Counted());
    // Don't Give Up has three generated rows, 1001–1003. The items past them stay hidden.
    EXPECT_EQ(VisibleReferences(*screen), (QStringList{"1001", "1002", "1003"}));
    EXPECT_TRUE(seams.MessageBoxes().empty());

    screen->SetData("Empty Exercise", "Grammar");
    // An exercise without rows gives exactly one message and shows no frame.
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(VisibleFrames(*screen), 0) << "the earlier exercise is gone behind the message";
}

TEST_F(GrammarScreenTest, SentencesFillSevenToAPageAndThePagerShowsOnlyTheChosenPage) {
    const struct {
        const char* exercise;
        int items;
        bool pager;
        short pages;
    } cases[] = {{"Seven Sentences", 7, false, 1}, {"Eight Sentences", 8, true, 2}, {"Fifteen Sentences", 15, true, 3}};
    frmGrammar* screen = Open();
    for (const auto& c : cases) {
        screen->SetData(c.exercise, "Grammar");
        screen->tmrClear_Timer();
        EXPECT_EQ(VisibleReferences(*screen).size(), c.items) << c.exercise;
        EXPECT_EQ(screen->Page()->isVisible(), c.pager) << c.exercise;
        if (c.pager) {
            EXPECT_EQ(screen->Page()->NumberOfPages(), c.pages) << c.exercise;
        }
        EXPECT_EQ(screen->Page()->CurrentPage(), 1) << c.exercise;
        EXPECT_EQ(VisibleFrames(*screen), 1) << c.exercise;
        EXPECT_EQ(FrontPage(*screen), 1) << c.exercise;
    }
    // This runs after the last case, Fifteen Sentences. Item 16 stays hidden because that exercise
    // has only 15 rows.
    emit screen->Page()->Click(3);
    EXPECT_EQ(FrontPage(*screen), 3);
    EXPECT_TRUE(screen->PastLong(15)->isVisible());
    EXPECT_TRUE(screen->PastLong(16)->isHidden());
    emit screen->Page()->Click(2);
    EXPECT_EQ(FrontPage(*screen), 2);
    emit screen->Page()->Click(1);
    EXPECT_EQ(FrontPage(*screen), 1);
}

TEST_F(GrammarScreenTest, TurningThePagesKeepsTheMarksOfTheAnswers) {
    frmGrammar* screen = Show("Eight Sentences");
    Answer(screen->PastLong(1), "a1");
    Answer(screen->PastLong(2), "wrong");
    Reveal(screen->PastLong(3));
    emit screen->Page()->Click(2);
    Answer(screen->PastLong(8), "a8");
    emit screen->Page()->Click(1);
    EXPECT_EQ(FrontPage(*screen), 1);
    // The states were set on pages 1 and 2 and survive two page turns both ways.
    EXPECT_EQ(screen->PastLong(1)->State(), ItemState::Right);
    EXPECT_EQ(screen->PastLong(2)->State(), ItemState::Wrong);
    EXPECT_EQ(screen->PastLong(3)->State(), ItemState::Corrected);
    EXPECT_EQ(screen->PastLong(2)->TextBox()->toPlainText(), "wrong");
    EXPECT_EQ(screen->PastLong(1)->findChild<ItemStatusCell*>()->Picture(), ItemState::Right);
    emit screen->Page()->Click(2);
    EXPECT_EQ(screen->PastLong(8)->State(), ItemState::Right);
    // Counts so far: right answers for 1 and 8; mistakes for the wrong 2 and the revealed 3.
    // Answering 1 again changes none of them.
    Answer(screen->PastLong(1), "something else");
    EXPECT_EQ(screen->PastLong(1)->State(), ItemState::Right) << "a right sentence stays locked";
    EXPECT_EQ(screen->Menu()->Ok(), 2);
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
}

TEST_F(GrammarScreenTest, EachSentenceCountsOnceAndARevealCountsAMistakeAndMovesOn) {
    frmGrammar* screen = Show("Seven Sentences");
    Answer(screen->PastLong(1), "wrong");
    EXPECT_TRUE(screen->PastLong(1)->TextBox()->hasFocus()) << "a wrong answer keeps the focus";
    // A sentence counts once, by its first result, so the later right answer adds no Ok. A right
    // answer moves the focus on.
    Answer(screen->PastLong(1), "a1");
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_TRUE(screen->PastLong(2)->TextBox()->hasFocus());
    EXPECT_EQ(screen->CurrentReference(), "102");

    Reveal(screen->PastLong(2));
    EXPECT_EQ(screen->PastLong(2)->TextBox()->toPlainText(), "a2");
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
    EXPECT_TRUE(screen->PastLong(3)->TextBox()->hasFocus());
    // "A3" is taken as right despite the capital, which makes Ok 1. The revealed sentence 2
    // answered again adds nothing.
    Answer(screen->PastLong(3), "A3");
    Answer(screen->PastLong(2), "a2");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);

    Answer(screen->PastLong(7), "a7");
    EXPECT_TRUE(screen->PastLong(7)->TextBox()->hasFocus()) << "the last sentence keeps the focus";
    EXPECT_EQ(screen->Menu()->Ok(), 2);
}

TEST_F(GrammarScreenTest, AnOpenMenuStaysInFrontOfTheChosenPage) {
    frmGrammar* screen = Show("Fifteen Sentences");
    mdlMenuHide::OpenTopMenu(*screen, 0);
    // The open top menu must cover part of the page area, or the check after the page turn would
    // prove nothing.
    const QRect overlap = screen->mnTV(0)->geometry() & screen->framePastWordLong(1)->geometry();
    ASSERT_FALSE(overlap.isEmpty());
    emit screen->Page()->Click(3);
    // After turning to page 3, the menu still wins the hit test at the shared point.
    QWidget* shown = screen->childAt(overlap.center());
    EXPECT_TRUE(shown == screen->mnTV(0) || screen->mnTV(0)->isAncestorOf(shown));
    screen->clearMenu();
    EXPECT_EQ(FrontPage(*screen), 3);
}

TEST_F(GrammarScreenTest, MovingOnFromTheLastSentenceOfAPageTurnsToTheNextPage) {
    frmGrammar* screen = Show("Fifteen Sentences");
    // A right answer inside page 1 keeps page 1 in front. Only leaving its last sentence, 7, turns
    // the page.
    Answer(screen->PastLong(6), "a6");
    EXPECT_EQ(FrontPage(*screen), 1);
    Answer(screen->PastLong(7), "a7");
    EXPECT_EQ(FrontPage(*screen), 2);
    EXPECT_EQ(screen->Page()->CurrentPage(), 2);
    EXPECT_TRUE(screen->PastLong(8)->TextBox()->hasFocus());
    // A reveal on page 2's last sentence, 14, moves on just as a right answer does.
    Reveal(screen->PastLong(14));
    EXPECT_EQ(FrontPage(*screen), 3);
    EXPECT_TRUE(screen->PastLong(15)->TextBox()->hasFocus());
    // A wrong answer on page 3 keeps the focus, so the page does not change.
    Answer(screen->PastLong(15), "wrong");
    EXPECT_EQ(screen->Page()->CurrentPage(), 3);
}

TEST_F(GrammarScreenTest, QuestionTagExercisesAcceptTheQuestionMarkAndOnlyThey) {
    frmGrammar* screen = Show("question tags 2");
    EXPECT_EQ(screen->PastLong(1)->Question(), "It's cold today, ___");
    Answer(screen->PastLong(1), "isn't it?");
    EXPECT_EQ(screen->PastLong(1)->State(), ItemState::Right);
    Answer(screen->PastLong(2), "don't you?.");
    // "don't you?." loses its "?" and "." before it counts as right.
    EXPECT_EQ(screen->PastLong(2)->State(), ItemState::Right) << "one mark dropped here, one by the comparison";
    EXPECT_EQ(screen->Menu()->Ok(), 2);

    screen->SetData("Seven Sentences", "Grammar");
    screen->tmrClear_Timer();
    // The final-mark setting comes from the exercise name and must reset when the exercise
    // changes. Then "a1?." is wrong.
    EXPECT_FALSE(screen->PastLong(1)->RemovePunctionationAtEnd()) << "not kept from the earlier exercise";
    Answer(screen->PastLong(1), "a1?.");
    EXPECT_EQ(screen->PastLong(1)->State(), ItemState::Wrong);
}

TEST_F(GrammarScreenTest, TensesRandomShowsTwentyDistinctRowsAndFewerWhenThereAreFewer) {
    // The seeded source stays in use for the rest of this test, so the draw is the same every run.
    const platform::ScopedRandomSource seeded(GrammarScreenSeeded(3));
    frmGrammar* screen = Show("Tenses Random");
    const QStringList drawn = VisibleReferences(*screen);
    EXPECT_EQ(drawn.size(), 20);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 20);
    for (const QString& reference : drawn) {
        EXPECT_TRUE(reference.toInt() >= 501 && reference.toInt() <= 525) << reference.toStdString();
    }
    QStringList inOrder;
    for (int key = 1; key <= 20; ++key) inOrder << QString::number(500 + key);
    // Twenty distinct rows in key order would mean nothing was shuffled.
    EXPECT_NE(drawn, inOrder);
    EXPECT_EQ(screen->Page()->NumberOfPages(), 3);
    EXPECT_TRUE(seams.MessageBoxes().empty()) << "a draw from more rows is no fault";
    // Each item still shows its own row: the sentence and the solution belong together.
    UcPastLong* first = screen->PastLong(1);
    // The key is rebuilt from the ID, for example 517 - 500 = 17, so the question must be
    // "Sentence 17." and the solution "a17".
    const QString key = QString::number(first->Reference().toInt() - 500);
    EXPECT_EQ(first->Question(), "Sentence " + key + ".");
    EXPECT_EQ(first->Solution(), "a" + key);

    screen->SetData("Tenses Random Few", "Grammar");
    screen->tmrClear_Timer();
    const QStringList few = VisibleReferences(*screen);
    // All five rows of exercise 11 show. Their order is not checked.
    EXPECT_EQ(QSet<QString>(few.begin(), few.end()), (QSet<QString>{"1101", "1102", "1103", "1104", "1105"}));
    EXPECT_EQ(few.size(), 5);
    EXPECT_FALSE(screen->Page()->isVisible());
}

TEST_F(GrammarScreenTest, FaultyRowsShowWhereTheyAreAndTheExerciseStillWorks) {
    frmGrammar* screen = Show("Faulty Rows");
    // A missing question and a missing solution each show the row's ID in place of the text, with
    // different spellings.
    EXPECT_EQ(screen->PastLong(1)->Question(), "ErrorID: 701");
    EXPECT_EQ(screen->PastLong(2)->Solution(), "Error ID: 702");
    // Row 703 joins Solution and SOL2 into one list, and the trailing ';' of SOL2 is gone. Either
    // part is then taken as right.
    EXPECT_EQ(screen->PastLong(3)->Solution(), "went;had gone");
    Answer(screen->PastLong(3), "had gone");
    EXPECT_EQ(screen->PastLong(3)->State(), ItemState::Right);
    // A row without a solution can still be revealed, which counts a mistake.
    Reveal(screen->PastLong(2));
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(GrammarScreenTest, MoreRowsThanTheScreenHoldsShowTheFirstTwentyAndSaySo) {
    frmGrammar* screen = Show("Too Many");
    QStringList first20;
    for (int key = 1; key <= 20; ++key) first20 << QString::number(800 + key);
    // IDs 801–820 in key order; rows 821 and 822 are left out.
    EXPECT_EQ(VisibleReferences(*screen), first20);
    EXPECT_EQ(Messages(), QStringList{"The exercise Tense Practice : Too Many has more items than the screen can show; "
                                      "only the first 20 are shown. Please report this error."});
    EXPECT_EQ(screen->Page()->NumberOfPages(), 3);
    // The last item still takes an answer despite the overflow message.
    Answer(screen->PastLong(20), "a20");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
}

TEST_F(GrammarScreenTest, AWordsExerciseShowsItsWordItemsInTwoColumnsOnOnePage) {
    frmGrammar* screen = Open();
    // Starting from a paged sentences exercise shows that the switch clears the pager and the
    // frames.
    screen->SetData("Fifteen Sentences", "Grammar");
    screen->tmrClear_Timer();
    screen->SetData("Word Forms", "Grammar");
    // The presentation is known after SetData, before the tick.
    EXPECT_EQ(screen->Presentation(), GrammarItems::Presentation::Words);
    screen->tmrClear_Timer();
    EXPECT_TRUE(screen->framePastWord()->isVisible());
    EXPECT_EQ(VisibleFrames(*screen), 0);
    EXPECT_FALSE(screen->Page()->isVisible());
    EXPECT_EQ(VisibleReferences(*screen), QStringList());
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(screen->Past(i)->isVisible(), i <= 12) << i;
    // The word item shows the row's question text.
    EXPECT_EQ(screen->Past(12)->Present(), "Sentence 12.");
    EXPECT_TRUE(screen->Past(1)->TextBox()->hasFocus());

    screen->Past(1)->TextBox()->setFocus();
    // "A1 " has a capital and a trailing space, yet it is taken as right and moves the focus to
    // word 2.
    QTest::keyClicks(screen->Past(1)->TextBox(), "A1 ");
    QTest::keyClick(screen->Past(1)->TextBox(), Qt::Key_Return);
    EXPECT_TRUE(screen->Past(2)->TextBox()->hasFocus());
    QTest::keyClicks(screen->Past(2)->TextBox(), "no");
    QTest::keyClick(screen->Past(2)->TextBox(), Qt::Key_Return);
    EXPECT_TRUE(screen->Past(2)->TextBox()->hasFocus());
    Reveal(screen->Past(2));
    // Word 1 counts right and the revealed word 2 counts a mistake, while the wrong "no" before
    // the reveal adds nothing. The focus goes on to word 3, row 903.
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_TRUE(screen->Past(3)->TextBox()->hasFocus());
    EXPECT_EQ(screen->CurrentReference(), "903");

    screen->SetData("Seven Sentences", "Grammar");
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->framePastWord()->isVisible());
    EXPECT_EQ(FrontPage(*screen), 1);
}

TEST_F(GrammarScreenTest, TheHelpButtonOpensTheHelpOfTheSentenceInTheFocus) {
    frmGrammar* screen = Open();
    screen->SetData("Seven Sentences", "Grammar");
    // Before the tick no sentence has the focus, so the first request finds no help. After the
    // tick sentence 1 (row 101) has it.
    emit screen->header2()->Click(0);
    screen->tmrClear_Timer();
    emit screen->header2()->Click(0);
    screen->PastLong(3)->TextBox()->setFocus();
    emit screen->header2()->Click(0);
    EXPECT_EQ(shortHelps, (QStringList{"No help available for the topic", "Look at the time word.",
                                       "No help available for the topic"}));
    EXPECT_EQ(screen->mnHelp(), nullptr) << "no list of questions on this screen";
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(GrammarScreenTest, AnExerciseWithoutRowsSaysSoAndGoesBackToTheMainScreen) {
    // The factory registration lasts for this test only, so displayForm can create the grammar
    // screen by name.
    navtest::ScopedScreens screens;
    screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
    auto* main = new frmMain();
    main->Load();
    // The main screen's timer is stopped so it does not tick on its own while the test drives the
    // grammar screen.
    main->tmrClear()->stop();

    mdlMenu::displayForm(main, "frmGrammar", "Empty Exercise", "Grammar");
    auto* screen = dynamic_cast<frmGrammar*>(Forms::Find("frmGrammar"));
    ASSERT_NE(screen, nullptr);
    screen->tmrClear()->stop();
    QPointer<QWidget> grammar(screen);
    EXPECT_EQ(Messages(),
              QStringList{"Could not load exercise Tense Practice : Empty Exercise. Please report this error."});
    // After the message, the tick closes the screen. Running the deferred deletes lets the
    // QPointer go null and brings the main screen back.
    screen->tmrClear_Timer();
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_TRUE(grammar.isNull());
    QWidget* back = Forms::Find("frmMain");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isHidden());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(GrammarScreenTest, AnExerciseMissingFromTheCatalogueIsReportedAndTheMenusStayWhereTheyWere) {
    navtest::ScopedScreens screens;
    screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
    frmGrammar* caller = Show("Seven Sentences");
    caller->setObjectName("frmCaller");
    mdlMenu::displayForm(caller, "frmGrammar", "No Such Exercise", "Grammar");
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    // An unknown exercise is sent to the error reports. No message box is shown for it.
    EXPECT_TRUE(seams.ErrorReports().front().contains("No catalogue row for the exercise : No Such Exercise"));
    // The calling screen stays registered and shown, and keeps its title.
    EXPECT_TRUE(Forms::All().contains(caller));
    EXPECT_FALSE(caller->isHidden());
    EXPECT_EQ(caller->Menu()->Titel(), "Tense Practice : Seven Sentences");
}

} // namespace
