/*
 * Checks the short-drill screen, where up to twenty rows each ask for a typed answer in two
 * columns of ten. The fixture content has gaps and several solution columns, 25 rows stored
 * against key order, an empty drill, and one drill per theme. `Open` shows an empty screen and
 * `Show` loads a drill and runs the first timer tick. The tests read `Menu` counters, focus and
 * `CurrentReference` to check scoring, focus movement, theme settings and which row's help the
 * help button opens.
 */
#include "games/frmShortDrill.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "exercises/ScreenTest.h"

#include "controls/TolvaneMenu.h"
#include "controls/UCpast.h"
#include "controls/Uc2ndHeader.h"
#include "support/FixtureDatabase.h"
#include "support/FocusChain.h"
#include "support/TestEnvironment.h"

namespace {

// "Seven Rows" (Vocabulary 3.2) has rows with missing pieces; "Many Rows" has 25 rows stored against their
// key order: the row of key k has ID 1026 - k, the word "word k" and the answer "answer k".
QString ShortDrillContentSql() {
    // The Vocabulary rows cover a null `Solution`, a null `Quest`, a `HELP_ID`, and the extra
    // solution columns `SOL2` to `SOL4`. The recursive CTE gives i = 1 key 25 and ID 1001, so key
    // k has ID 1026 - k. The one-row drills put different text in `Quest` and `Question`, so the
    // tests can see which column each theme prompts with.
    return testsupport::ContentSchemaWith(QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES
  ('Vocabulary', 3, ' Nature Words '), ('Vocabulary', 1, 'People'), ('Listening', 103, 'Irregular Verbs'),
  ('Vocgames', 3, 'Countries'), ('Use of English', 15, 'Word Formation'), ('Grammar', 1, 'Present Tenses'),
  ('writing', 41, 'Task One');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout) VALUES
  ('Vocabulary', 3, 2, 'Seven Rows', 'Write the past form.', 'shortDrill'),
  ('Vocabulary', 1, 1, 'Many Rows', 'Write the answer.', 'shortDrill'),
  ('Vocabulary', 1, 2, 'Empty Drill', 'Nothing here.', 'shortDrill'),
  ('Listening', 103, 2, 'Heard Forms', 'Write the past form.', 'shortDrill'),
  ('Vocgames', 3, 5, 'Game Drill', 'Write the nationality.', 'shortDrill'),
  ('Use of English', 15, 5, 'Formation Drill', 'Write the noun.', 'shortDrill'),
  ('Grammar', 1, 9, 'Other Theme Drill', 'Write the form.', 'shortDrill'),
  ('writing', 41, 9, 'Writing Drill', 'Write the word.', 'shortDrill');
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Quest, Solution, SOL2, Sol3, SOL4, HELP_ID) VALUES
  (301, 3, 2, 1, 'go', 'go', NULL, 'went', NULL, NULL),
  (302, 3, 2, 2, 'see', NULL, NULL, NULL, NULL, NULL),
  (303, 3, 2, 3, NULL, 'took', NULL, NULL, NULL, NULL),
  (304, 3, 2, 4, 'bring', 'brought', NULL, NULL, NULL, 'Help for bring'),
  (305, 3, 2, 5, 'think', 'thought', NULL, NULL, NULL, NULL),
  (306, 3, 2, 6, 'begin', 'began', NULL, NULL, NULL, NULL),
  (307, 3, 2, 7, 'fly', 'flew', 'flown', 'flied', 'flyed', NULL);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25)
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Quest, Solution)
SELECT 1000 + i, 1, 1, 26 - i, 'word ' || (26 - i), 'answer ' || (26 - i) FROM n;
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Quest, Question, Solution) VALUES
  (501, 103, 2, 1, 'spoken prompt', 'written prompt', 'went');
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Question, Solution) VALUES
  (601, 3, 5, 1, 'France', 'not this', 'French');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Question, Solution) VALUES
  (701, 15, 5, 1, 'decide', 'not this', 'decision');
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Question, Solution) VALUES
  (801, 1, 9, 1, 'sing', 'not this', 'sang');
INSERT INTO writing (ID, UnitID, ExerciseID, Key, Quest, Question, Solution) VALUES
  (901, 41, 9, 1, 'not this', 'Dear ...', 'Sir');
)sql"));
}

class frmShortDrillTest : public exertest::ScreenTest {
protected:
    frmShortDrillTest() : ScreenTest(ShortDrillContentSql()) {}

    frmShortDrill* Open() { return ShowScreen(new frmShortDrill()); }
    // The exercise shown after its first tick.
    frmShortDrill* Show(const QString& name, const QString& theme = "Vocabulary") {
        frmShortDrill* screen = Open();
        screen->SetData(name, theme);
        screen->tmrClear_Timer();
        return screen;
    }
    // Lists the numbers of the shown items; items past the drill's row count stay hidden.
    static QList<int> Standing(frmShortDrill* screen) {
        QList<int> shown;
        for (int i = 1; i <= 20; ++i) {
            if (!screen->Past(i)->isHidden()) shown << i;
        }
        return shown;
    }
    // The number of the item whose answer box has the focus, 0 for none.
    static int Focused(frmShortDrill* screen) {
        for (int i = 1; i <= 20; ++i) {
            if (screen->Past(i)->TextBox()->hasFocus()) return i;
        }
        return 0;
    }
    static void Type(UCpast* item, const QString& text) {
        item->TextBox()->clear();
        // The answer box is cleared first so a retry replaces the earlier text; Return makes the
        // item judge the answer.
        QTest::keyClicks(item->TextBox(), text);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
    }
};

TEST_F(frmShortDrillTest, TwentyItemsStandInTwoColumnsOfTheHiddenFrame) {
    frmShortDrill* screen = Open();
    const QRect area = screen->DesignAreaRect();
    EXPECT_EQ(screen->framePastWord()->geometry(), QRect(area.topLeft() + QPoint(88, 160), QSize(644, 396)));
    EXPECT_TRUE(screen->framePastWord()->isHidden());
    for (int i = 1; i <= 20; ++i) {
        UCpast* item = screen->Past(i);
        // Items 1 to 10 fill the left column and items 11 to 20 the right column at x 351; item 20
        // ends up at (351, 324).
        const QPoint place = i <= 10 ? QPoint(0, (i - 1) * 36) : QPoint(351, (i - 11) * 36);
        EXPECT_EQ(item->geometry(), QRect(place, QSize(292, 24))) << "item " << i;
        EXPECT_EQ(item->parentWidget(), screen->framePastWord());
        EXPECT_EQ(item->Number(), i);
        EXPECT_TRUE(item->isHidden()) << "item " << i;
        if (i > 1) {
            EXPECT_EQ(testsupport::NextTabStop(screen->Past(i - 1)->TextBox()), item->TextBox()) << "item " << i;
        }
    }
    // Before any data is loaded, the top bar is locked at 99.
    EXPECT_EQ(screen->Menu()->Locked(), 99);
}

TEST_F(frmShortDrillTest, SevenRowsFillTheLeftColumnAndTheFirstTickShowsThem) {
    frmShortDrill* screen = Open();
    // `SetData` alone fills and shows the items, but the frame and the load label only swap on the
    // first tick.
    screen->SetData("Seven Rows", "Vocabulary");
    EXPECT_EQ(screen->Menu()->Titel(), "Nature Words : Seven Rows");
    EXPECT_EQ(screen->header2()->LeftText(), "ID:voc.3.2");
    EXPECT_EQ(screen->header2()->MiddleText(), "Write the past form.");
    EXPECT_EQ(Standing(screen), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(screen->framePastWord()->isHidden()) << "until the first tick";
    EXPECT_FALSE(screen->lblLoad()->isHidden());

    struct Expected {
        int item;
        const char* prompt;
        const char* solution;
        const char* reference;
    };
    const Expected rows[] = {
        {1, "go", "go,went", "301"},
        {2, "see", "Error ID: 302", "302"},
        {3, "Error ID: 303", "took", "303"},
        {4, "bring", "brought", "304"},
        {7, "fly", "flew,flown,flied,flyed", "307"},
    };
    for (const Expected& row : rows) {
        UCpast* item = screen->Past(row.item);
        EXPECT_EQ(item->Present(), row.prompt) << "item " << row.item;
        EXPECT_EQ(item->Solution(), row.solution) << "item " << row.item;
        EXPECT_EQ(item->Reference(), row.reference) << "item " << row.item;
    }

    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->framePastWord()->isHidden());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_EQ(screen->Menu()->Locked(), 1);
    EXPECT_TRUE(screen->header2()->EnableHelp());
    EXPECT_FALSE(screen->header2()->EnableClear());
    EXPECT_FALSE(screen->header2()->EnablePrint());
    EXPECT_FALSE(screen->header2()->EnableMail());
    EXPECT_EQ(Focused(screen), 1);
    // The reference follows the focused item, and the first tick puts the focus on item 1.
    EXPECT_EQ(screen->CurrentReference(), "301") << "the focused item's row";
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(frmShortDrillTest, TwentyFiveRowsFillTwentyItemsInKeyOrder) {
    frmShortDrill* screen = Show("Many Rows");
    // 25 rows fill only the 20 items, in key order: item i gets key i, whose ID is 1026 - i.
    EXPECT_EQ(Standing(screen).size(), 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(screen->Past(i)->Present(), QStringLiteral("word %1").arg(i));
        EXPECT_EQ(screen->Past(i)->Solution(), QStringLiteral("answer %1").arg(i));
        EXPECT_EQ(screen->Past(i)->Reference(), QString::number(1026 - i));
    }
}

TEST_F(frmShortDrillTest, AnExerciseWithoutRowsTellsTheLearner) {
    frmShortDrill* screen = Open();
    screen->SetData("Empty Drill", "Vocabulary");
    EXPECT_EQ(Messages(), QStringList{"Could not load exercise People : Empty Drill. Please report this error."});
    // Without rows, the learner is told the drill could not load and no item or frame appears.
    EXPECT_TRUE(Standing(screen).isEmpty());
    EXPECT_TRUE(screen->framePastWord()->isHidden());
}

TEST_F(frmShortDrillTest, EachThemeHasItsIdentifierTopButtonAndPromptColumn) {
    struct Case {
        const char* exercise;
        const char* theme;
        const char* identifier;
        short topButton;
        const char* prompt;
    };
    const Case cases[] = {
        {"Heard Forms", "Listening", "ID: list.103.2", 1, "written prompt"},
        {"Game Drill", "Vocgames", "ID: vg.3.5", 5, "France"},
        {"Formation Drill", "Use of English", "ID:uoe.15.5", 2, "decide"},
        {"Other Theme Drill", "Grammar", "ID: ukn.1.9", 99, "sing"},
        {"Writing Drill", "writing", "ID: ukn.41.9", 99, "Dear ..."},
    };
    for (const Case& c : cases) {
        frmShortDrill* screen = Show(c.exercise, c.theme);
        EXPECT_EQ(screen->header2()->LeftText(), c.identifier) << c.theme;
        EXPECT_EQ(screen->Menu()->Locked(), c.topButton) << c.theme;
        EXPECT_EQ(screen->Past(1)->Present(), c.prompt) << c.theme;
        // Closes the screen so each theme is checked on a fresh window.
        windows.Clear();
    }
}

TEST_F(frmShortDrillTest, EachItemCountsItsFirstResultAndTheFocusMovesOnAsTheItemAsks) {
    frmShortDrill* screen = Show("Seven Rows");

    // The first result of an item is the one that counts: the wrong "gone" scores a mistake, and
    // the right "went" afterwards changes nothing except moving the focus on.
    Type(screen->Past(1), "gone");
    EXPECT_EQ(Focused(screen), 1) << "a wrong answer keeps the focus for a new try";
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    Type(screen->Past(1), "went");
    EXPECT_EQ(Focused(screen), 2);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1) << "only the first result counts";
    EXPECT_EQ(screen->Menu()->Ok(), 0);

    Type(screen->Past(4), "brought");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(Focused(screen), 5);
    EXPECT_EQ(screen->CurrentReference(), "305");

    // Asking for the solution of an untouched item counts as wrong and moves on.
    emit screen->Past(5)->Solved(0, true);
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
    EXPECT_EQ(Focused(screen), 6);
}

TEST_F(frmShortDrillTest, ResultsAboveTwoAreNotScoredAndTheFocusStaysAtTheEnd) {
    struct Result {
        int item;
        short success;
        bool moveOn;
    };
    struct Case {
        const char* name;
        const char* exercise;
        QList<Result> results;
        short ok;
        short mistakes;
        int focused;
    };
    // Success 3 moves the focus but is not scored, so a later result of that item still counts as
    // its first. Success 2 is a mistake. The last shown item and item 20 have no next item, so
    // they keep the focus.
    const Case cases[] = {
        {"a result of 3 moves the focus only", "Seven Rows", {{2, 3, true}}, 0, 0, 3},
        {"a later result of that item still counts", "Seven Rows", {{2, 3, true}, {2, 1, true}}, 1, 0, 3},
        {"a result of 2 is a mistake", "Seven Rows", {{3, 2, false}}, 0, 1, 3},
        {"the last shown item keeps the focus", "Seven Rows", {{7, 1, true}}, 1, 0, 7},
        {"item 20 keeps the focus", "Many Rows", {{20, 0, true}}, 0, 1, 20},
        {"a new try stays on the item", "Many Rows", {{12, 0, false}, {12, 1, true}}, 0, 1, 13},
    };
    for (const Case& c : cases) {
        frmShortDrill* screen = Show(c.exercise);
        for (const Result& r : c.results) {
            // A result comes from the item the learner is in.
            screen->Past(r.item)->TextBox()->setFocus();
            screen->Past_Solved(r.item, r.success, r.moveOn);
        }
        EXPECT_EQ(screen->Menu()->Ok(), c.ok) << c.name;
        EXPECT_EQ(screen->Menu()->Mistakes(), c.mistakes) << c.name;
        EXPECT_EQ(Focused(screen), c.focused) << c.name;
        windows.Clear();
    }
}

TEST_F(frmShortDrillTest, TheHelpButtonOpensTheHelpOfTheItemThatHadTheFocusLast) {
    frmShortDrill* screen = Show("Seven Rows");
    // Focus alone makes item 4's row current; the help button then opens that row's `HELP_ID`
    // text.
    screen->Past(4)->TextBox()->setFocus();
    EXPECT_EQ(screen->CurrentReference(), "304");
    emit screen->header2()->Click(0);
    EXPECT_EQ(shortHelps, QStringList{"Help for bring"});
    // Buttons 1 to 3 are clear, print and mail, all disabled for this screen; clicking them adds
    // no help.
    for (short button = 1; button <= 3; ++button) emit screen->header2()->Click(button);
    EXPECT_EQ(shortHelps.size(), 1) << "clear, print and mail do nothing";
}

} // namespace
