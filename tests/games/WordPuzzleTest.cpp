/*
 * Checks the word-puzzle screen, where answer tiles are dragged onto question rows, against a
 * small fixture database and against the shipped content. `WordPuzzleContentSql` builds puzzles of
 * several sizes and odd cases. The `WordPuzzleTest` fixture loads that content and opens puzzles
 * by name, and each test then checks one behaviour: layout on two page frames, the random
 * placement of tiles, scoring of drops, the theme-dependent header, the help list, and the reset
 * when a puzzle is loaded again. `ShippedPuzzles` instead opens real puzzles through the menus
 * with `gamestest::OpenFromMenu` and solves every row.
 */
#include "games/frmWordPuzzle.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include "TableAndPuzzleSupport.h"
#include "controls/ItemState.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "controls/UcWordPuzzle.h"
#include "exercises/WordPuzzleScreenTest.h"
#include "platform/Random.h"

namespace {

// Unit 8 of the word games: puzzles of 7, 10, 15 and 22 rows whose row k reads " clue k " with the answer
// "w<k>"; "Twins" has two rows with the same answer, "Nulls" Null columns. One puzzle of 15 rows under
// Vocabulary, one row under Grammar, Use of English and Reading.
QString WordPuzzleContentSql() {
    // The literal rows cover the cases the loops cannot make: the units and exercise catalogue for
    // every theme, the "Twins" rows that share the answer "cold", the "Nulls" rows with a missing
    // `Quest` or `Solution`, and the single-row puzzles of the other themes.
    QString sql = testsupport::ContentSchemaWith(QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Vocgames', 8, 'Puzzles'), ('Vocabulary', 8, 'Words'),
  ('Grammar', 8, 'Forms'), ('Use of English', 8, 'English'), ('Reading', 8, 'Texts');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Vocgames', 8, 1, 'Seven', 'Drag each word.', 'puzzle', 0),
  ('Vocgames', 8, 2, 'Ten', 'Drag each word.', 'puzzle', 0),
  ('Vocgames', 8, 3, 'Fifteen', 'Drag each word.', 'puzzle', 0),
  ('Vocgames', 8, 4, 'Twenty-two', 'Drag each word.', 'puzzle', 0),
  ('Vocgames', 8, 5, 'Twins', 'Drag each word.', 'puzzle', 0),
  ('Vocgames', 8, 6, 'Nulls', 'Drag each word.', 'puzzle', 0),
  ('Vocabulary', 8, 1, 'Vocabulary puzzle', 'Drag each word.', 'puzzle', 0),
  ('Grammar', 8, 1, 'Grammar puzzle', 'Drag each word.', 'puzzle', 0),
  ('Use of English', 8, 1, 'English puzzle', 'Drag each word.', 'puzzle', 0),
  ('Reading', 8, 1, 'Reading puzzle', 'Drag each word.', 'puzzle', 0);
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (501, 8, 5, 1, 'Not hot', 'cold', NULL),
  (502, 8, 5, 2, 'A winter illness', 'cold', NULL),
  (503, 8, 5, 3, 'Not cold', 'hot', NULL),
  (601, 8, 6, 1, NULL, 'a', NULL),
  (602, 8, 6, 2, 'b', NULL, NULL);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES (801, 8, 1, 1, 'g', 'g');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, Quest, Solution, HELP) VALUES
  (811, 8, 1, 1, 'u', 'u', 'Help on u.');
INSERT INTO Reading (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES (821, 8, 1, 1, 'r', 'r');
)sql"));
    struct Puzzle {
        const char* Table;
        int Exercise;
        int Rows;
    };
    // Each entry is a table, an exercise and a row count; the rows are generated below rather than
    // written out, so a new size needs only one entry here.
    for (const Puzzle& p : {Puzzle{"Vocgames", 1, 7}, Puzzle{"Vocgames", 2, 10}, Puzzle{"Vocgames", 3, 15},
                            Puzzle{"Vocgames", 4, 22}, Puzzle{"Vocabulary", 1, 15}}) {
        for (int key = 1; key <= p.Rows; ++key) {
            // IDs are exercise times 100 plus key, so exercise 3 key 7 gets ID 307 with `Quest` "
            // clue 7 ", `Solution` "w7" and `Hint` "h7". Vocgames 1 and Vocabulary 1 both produce
            // IDs from 101 upward, but they live in different tables.
            sql += QStringLiteral("INSERT INTO %1 (ID, UnitID, ExerciseID, Key, Quest, Solution, Hint) "
                                  "VALUES (%2, 8, %3, %4, ' clue %4 ', 'w%4', 'h%4');\n")
                       .arg(QLatin1String(p.Table))
                       .arg(p.Exercise * 100 + key)
                       .arg(p.Exercise)
                       .arg(key);
        }
    }
    return sql;
}

using puzzletest::DropTile;

class WordPuzzleTest : public puzzletest::WordPuzzleScreenTest<frmWordPuzzle> {
protected:
    // The content defaults to the fixture puzzles; `ShippedPuzzles` passes the shipped content
    // through this constructor instead.
    explicit WordPuzzleTest(const QString& content = WordPuzzleContentSql()) : WordPuzzleScreenTest(content) {}
};

TEST_F(WordPuzzleTest, TwentyRowsTilesAndTargetsLieOnTwoPageFramesWithThePagerUnderThem) {
    frmWordPuzzle* screen = Show("Fifteen");
    const QPoint area = screen->DesignAreaRect().topLeft();
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(screen->Frame(page)->geometry(), QRect(area + QPoint(88, 140), QSize(653, 432))) << page;
    }
    // Every row slot up to `RowCount` is checked, not only the 15 the puzzle fills, so the fixed
    // layout of unused slots is pinned too.
    for (int i = 1; i <= frmWordPuzzle::RowCount; ++i) {
        SCOPED_TRACE(i);
        // k is the row's place on its page: i = 13 gives k = 3, frame 2, a row at y 72 and a
        // target at y 73.
        const int k = (i - 1) % 10 + 1;
        EXPECT_EQ(screen->wp(i)->parentWidget(), screen->Frame(i <= 10 ? 1 : 2));
        EXPECT_EQ(screen->sol(i)->parentWidget(), screen->Frame(i <= 10 ? 1 : 2));
        EXPECT_EQ(screen->wp(i)->geometry(), QRect(0, 36 * (k - 1), 643, 24));
        EXPECT_EQ(screen->wp(i)->Number(), i);
        EXPECT_EQ(screen->sol(i)->Index(), i);
        EXPECT_EQ(screen->pctCatcher(i)->geometry(), QRect(500, 36 * (k - 1) + 1, 114, 22));
        // Tiles sit in two lines of five under the rows. With k = 3 the column is 2, so x = 5 +
        // int(128.6 * 2) = 262 and y = 360; with k = 8 the column is also 2 but y = 396.
        const int column = k <= 5 ? k - 1 : k - 6;
        EXPECT_EQ(screen->sol(i)->geometry(), QRect(5 + int(128.6 * column), k <= 5 ? 360 : 396, 121, 24));
    }
    EXPECT_EQ(screen->Page()->geometry(), QRect(area + QPoint(653, 574), QSize(78, 18)));
}

TEST_F(WordPuzzleTest, EachPageShowsItsRowsWithTheirAnswersOnItsOwnTiles) {
    struct Case {
        const char* Name;
        int Rows;
        bool Pager;
    };
    // "Twenty-two" expects only 20 rows, because the screen has no more row slots than that; only
    // the puzzles past ten rows need the pager.
    for (const Case& c :
         {Case{"Seven", 7, false}, Case{"Ten", 10, false}, Case{"Fifteen", 15, true}, Case{"Twenty-two", 20, true}}) {
        SCOPED_TRACE(c.Name);
        frmWordPuzzle* screen = Show(c.Name);
        ExpectRowsOnTheirPages(screen, c.Rows, c.Pager);
        screen->close();
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(WordPuzzleTest, EveryTileOfAFullPageCanTakeAnAnswerByADraw) {
    // Every draw names the last tile: the first answer of each page takes it, the others the first free ones.
    platform::ScopedRandomSource lastTile([] { return 0.9999; });
    frmWordPuzzle* screen = Show("Fifteen");
    EXPECT_EQ(screen->sol(10)->Solution(), "w1");
    EXPECT_EQ(screen->sol(1)->Solution(), "w2");
    EXPECT_EQ(screen->sol(15)->Solution(), "w11");
    EXPECT_EQ(screen->sol(11)->Solution(), "w12");
}

TEST_F(WordPuzzleTest, ARowCountsOnceAndARightTileLeavesWithItsTarget) {
    frmWordPuzzle* screen = Show("Seven");
    // Right at the first try, dropped on the row's target.
    WordPuzzleSolution* tile = TileCarrying(screen, "w2");
    // A right first drop hides both the tile and the target and adds one to `Ok`.
    EXPECT_TRUE(DropTile(screen->pctCatcher(2), tile));
    EXPECT_EQ(screen->wp(2)->State(), ItemState::Right);
    EXPECT_TRUE(tile->isHidden());
    EXPECT_TRUE(screen->pctCatcher(2)->isHidden());
    EXPECT_EQ(screen->Menu()->Ok(), 1);

    // Wrong first, dropped on the row itself: the tile and the target stay; then the right one.
    WordPuzzleSolution* wrong = TileCarrying(screen, "w4");
    // Dropping on the row itself, not on its target, is judged too; a wrong tile stays visible so
    // it can still be used on its own row.
    EXPECT_TRUE(DropTile(screen->wp(3), wrong));
    EXPECT_EQ(screen->wp(3)->State(), ItemState::Wrong);
    EXPECT_FALSE(wrong->isHidden());
    EXPECT_FALSE(screen->pctCatcher(3)->isHidden());
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_TRUE(DropTile(screen->pctCatcher(3), TileCarrying(screen, "w3")));
    EXPECT_EQ(screen->wp(3)->State(), ItemState::Corrected);
    EXPECT_TRUE(screen->pctCatcher(3)->isHidden());
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1) << "the first result counts";

    // The question mark: the target and the answer's tile go, one mistake.
    Reveal(screen->wp(5));
    EXPECT_TRUE(screen->pctCatcher(5)->isHidden());
    EXPECT_EQ(TileCarrying(screen, "w5"), nullptr);
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
    // On page 1 only the wrong-dropped w4 and the untouched w1, w6 and w7 remain: w2 and w3 left
    // with their targets and w5 was revealed.
    EXPECT_EQ(TileTexts(screen, 1, 10), (QStringList{"w1", "w4", "w6", "w7"}));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(WordPuzzleTest, TwoRowsWithOneAnswerTakeEitherTileAndTheDroppedOneGoes) {
    frmWordPuzzle* screen = Show("Twins");
    WordPuzzleSolution* first = TileCarrying(screen, "cold");
    // The third argument moves the search past the first tile's index, so this finds the other
    // tile carrying "cold".
    WordPuzzleSolution* second = TileCarrying(screen, "cold", first->Index());
    ASSERT_TRUE(first && second);
    // The second tile is accepted on row 2 even though the first "cold" tile is also a valid
    // answer there; only the dropped tile is hidden.
    EXPECT_TRUE(DropTile(screen->pctCatcher(2), second));
    EXPECT_TRUE(second->isHidden());
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(DropTile(screen->pctCatcher(1), first));
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(screen->Menu()->Ok(), 2);
}

TEST_F(WordPuzzleTest, NullColumnsShowTheirRowsIdAndStillPlay) {
    frmWordPuzzle* screen = Show("Nulls");
    // A null `Quest` and a null `Solution` are reported in two different formats. The row still
    // plays: the error text becomes the answer a tile carries.
    EXPECT_EQ(screen->wp(1)->Question(), "ErrorID: vg.601");
    EXPECT_EQ(screen->wp(2)->Solution(), "Error ID: 602");
    EXPECT_TRUE(DropTile(screen->pctCatcher(2), TileCarrying(screen, "Error ID: 602")));
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(WordPuzzleTest, TheThemeChoosesTopButtonHelpButtonAndIdentifier) {
    struct Case {
        const char* Theme;
        const char* Name;
        short Locked;
        bool Help;
        const char* Identifier;
    };
    for (const Case& c : {Case{"Vocgames", "Seven", 5, false, "ID: vg.8.1"},
                          Case{"Vocabulary", "Vocabulary puzzle", 1, true, "ID:voc.8.1"},
                          Case{"Grammar", "Grammar puzzle", 1, true, "ID: ukn.8.1"},
                          Case{"Use of English", "English puzzle", 3, true, "ID:uoe.8.1"},
                          Case{"Reading", "Reading puzzle", 4, false, "ID: ukn.8.1"}}) {
        SCOPED_TRACE(c.Theme);
        frmWordPuzzle* screen = ShowScreen(new frmWordPuzzle());
        Forms::Add(screen);
        // What the bar and the help button were before: any other theme leaves them so.
        screen->Menu()->setLocked(4);
        screen->header2()->setEnableHelp(false);
        // `SetData` followed by one timer tick is the same loading sequence the fixture's `Show`
        // helper goes through.
        screen->SetData(c.Name, c.Theme);
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->Menu()->Locked(), c.Locked);
        EXPECT_EQ(screen->header2()->EnableHelp(), c.Help);
        EXPECT_EQ(screen->header2()->LeftText(), c.Identifier);
        EXPECT_FALSE(screen->header2()->EnableClear() || screen->header2()->EnablePrint() ||
                     screen->header2()->EnableMail());
        screen->close();
    }
}

TEST_F(WordPuzzleTest, TheHelpListNamesTheQuestionsOfThePageInView) {
    frmWordPuzzle* screen = Show("Vocabulary puzzle", "Vocabulary");
    // Button 0 of the second header is the help button; the list it opens holds one entry per row
    // on the current page.
    emit screen->header2()->Click(0);
    ASSERT_TRUE(screen->mnHelp()->isVisible());
    QStringList firstPage;
    for (int n = 1; n <= 10; ++n) firstPage << QStringLiteral("Question %1").arg(n);
    EXPECT_EQ(HelpCaptions(screen), firstPage);
    // The list opens 587 pixels into the design area, directly under the header.
    EXPECT_EQ(screen->mnHelp()->x() - screen->DesignAreaRect().x(), 587);
    EXPECT_EQ(screen->mnHelp()->y(), screen->header2()->geometry().bottom() + 1);

    emit screen->header2()->Click(0);
    EXPECT_TRUE(screen->mnHelp()->isHidden()) << "the help button closes the list";

    // After switching to page 2, a 15-row puzzle lists only rows 11 to 15.
    emit screen->Page()->Click(2);
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen),
              (QStringList{"Question 11", "Question 12", "Question 13", "Question 14", "Question 15"}));
    screen->clearMenu();
    EXPECT_TRUE(screen->mnHelp()->isHidden()) << "leaving the menus closes the list too";
    screen->close();

    // An entry opens the help of its row.
    screen = Show("English puzzle", "Use of English");
    emit screen->header2()->Click(0);
    ASSERT_EQ(HelpCaptions(screen), QStringList{"Question 1"});
    // Clicking an entry closes the list and opens that row's help, taken from the `HELP` column of
    // the "Use of English" row.
    emit screen->mnHelp()->Click(0, "Question 1", false, 0, 0);
    EXPECT_TRUE(screen->mnHelp()->isHidden());
    EXPECT_EQ(shortHelps, QStringList{"Help on u."});
}

// Changes page 2, solves row 11, then loads the same puzzle again: the page, the frames, the row
// states, the targets, the page-2 tiles and the counters must all start over.
TEST_F(WordPuzzleTest, AnotherPuzzleInTheSameWindowStartsOnPageOneWithEveryRowOpen) {
    frmWordPuzzle* screen = Show("Fifteen");
    emit screen->Page()->Click(2);
    DropTile(screen->pctCatcher(11), TileCarrying(screen, "w11"));
    screen->SetData("Fifteen", "Vocgames");
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Page()->CurrentPage(), 1);
    EXPECT_TRUE(screen->Frame(1)->isVisible());
    EXPECT_TRUE(screen->Frame(2)->isHidden());
    EXPECT_EQ(screen->wp(11)->State(), ItemState::Open);
    EXPECT_EQ(Shown(screen, &frmWordPuzzle::pctCatcher), Range(1, 15));
    EXPECT_EQ(TileTexts(screen, 11, 20), Answers(11, 15));
    EXPECT_EQ(screen->Menu()->Ok(), 0);
}

// The shipped puzzles, opened through the menus as a learner opens them and solved row by row.
class ShippedPuzzles : public WordPuzzleTest {
protected:
    ShippedPuzzles() : WordPuzzleTest(testsupport::ShippedContentSql()) {}
    // Kept as a member so the screen factory registered in the test stays in place while the menus
    // are being clicked.
    navtest::ScopedScreens screens;
};

TEST_F(ShippedPuzzles, EachPuzzleOpensFromItsMenuAndEveryRowTakesItsOwnTile) {
    // The menu leaf opens its screen by name, so the factory for "frmWordPuzzle" has to be
    // registered before `OpenFromMenu`.
    screens.Register("frmWordPuzzle", ExerciseScreenBase::Factory<frmWordPuzzle>());
    struct Case {
        int Top;
        QStringList Path;
        int Rows;
    };
    for (const Case& c : {Case{5, {"word games", "Word Puzzles", "Animal Puzzle"}, 8},
                          Case{1, {"vocabulary", "Work and Money", "Jobs Word Puzzle"}, 15}}) {
        SCOPED_TRACE(c.Path.last().toStdString());
        auto* screen = gamestest::OpenFromMenu<frmWordPuzzle>("frmWordPuzzle", c.Top, c.Path);
        ASSERT_NE(screen, nullptr);
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->Rows(), c.Rows);
        EXPECT_EQ(screen->Page()->isVisible(), c.Rows > 10);
        for (int i = 1; i <= c.Rows; ++i) {
            // Tiles for rows 11 and up lie on page 2, so that page is shown before its first row
            // is solved.
            if (i == 11) emit screen->Page()->Click(2);
            UcWordPuzzle* row = screen->wp(i);
            EXPECT_FALSE(row->Question().isEmpty()) << i;
            // The offset 10 limits the search to tiles after index 10, the page-2 tiles, for rows
            // past ten.
            WordPuzzleSolution* tile = TileCarrying(screen, row->Solution(), i <= 10 ? 0 : 10);
            ASSERT_NE(tile, nullptr) << i;
            EXPECT_TRUE(DropTile(screen->pctCatcher(i), tile)) << i;
            EXPECT_EQ(row->State(), ItemState::Right) << i;
        }
        EXPECT_EQ(screen->Menu()->Ok(), c.Rows);
        // Each row used up exactly one tile, so no tile may still be shown at the end.
        EXPECT_TRUE(Shown(screen, &frmWordPuzzle::sol).isEmpty()) << "every tile used";
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" / ").toStdString();
        EXPECT_TRUE(seams.ErrorReports().empty());
        // Closes the opened windows so the next menu path starts from a fresh frame screen.
        windows.Clear();
    }
}

} // namespace
