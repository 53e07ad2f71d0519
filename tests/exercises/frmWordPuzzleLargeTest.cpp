/*
 * Checks the large word-puzzle screen: its fixed control sizes, how rows and answer tiles fill one
 * or two pages, how dropped tiles score, how the special string picks clue and answer columns,
 * each theme's identifier, and the help list. The fixture template WordPuzzleScreenTest supplies
 * Show, the drop helpers and the queries over tiles and rows. Rows 1 to 8 sit in the first frame
 * and later rows in the second. Each row has a catch box that takes dropped tiles, and scores land
 * on the menu bar's Ok and Mistakes counters.
 */
#include "exercises/frmWordPuzzleLarge.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include "WordPuzzleScreenTest.h"

#include "controls/ControlDrag.h"
#include "controls/ItemState.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"
#include "platform/Random.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace {

// Unit 8 of the word games: puzzles of 5, 8, 9 and 20 rows whose row k reads " clue k " with the answer
// "w<k>" and the second form "h<k>"; "Cased" has two answers that differ only in letter case; "Nulls" has
// Null columns. One puzzle each under Vocabulary and Grammar.
QString WordPuzzleLargeContentSql() {
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Vocgames', 8, ' Puzzles '), ('Vocabulary', 8, 'Words'),
  ('Grammar', 8, 'Forms');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Vocgames', 8, 1, 'Five', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 2, 'Eight', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 3, 'Nine', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 4, 'Twenty', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 5, 'Cased', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 6, 'Nulls', 'Drag each word.', 'puzzleLarge', 0),
  ('Vocgames', 8, 7, 'Nothing', 'No rows.', 'puzzleLarge', 0),
  ('Vocabulary', 8, 1, 'Vocabulary puzzle', 'Drag each word.', 'puzzleLarge', 0),
  ('Grammar', 8, 1, 'Grammar puzzle', 'Drag each word.', 'puzzleLarge', 0);
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution, Hint) VALUES
  (501, 8, 5, 1, 'A hot drink', 'Tea', NULL),
  (502, 8, 5, 2, 'The same, lower case', 'tea', NULL),
  (601, 8, 6, 1, NULL, NULL, NULL),
  (602, 8, 6, 2, ' plain ', 'a', NULL);
INSERT INTO Vocabulary (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES (701, 8, 1, 1, 'v', 'v');
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES (801, 8, 1, 1, 'g', 'g');
)sql");
    // Adds one row per key with ID exercise * 100 + key. For example, exercise 3, key 9 gives ID
    // 309, clue ' clue 9 ', answer 'w9' and second form 'h9'. The spaces around the clue let tests
    // see that the screen trims it.
    for (const auto& [exercise, rows] : {std::pair{1, 5}, std::pair{2, 8}, std::pair{3, 9}, std::pair{4, 20}}) {
        for (int key = 1; key <= rows; ++key) {
            sql += QStringLiteral("INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution, Hint) "
                                  "VALUES (%1, 8, %2, %3, ' clue %3 ', 'w%3', 'h%3');\n")
                       .arg(exercise * 100 + key)
                       .arg(exercise)
                       .arg(key);
        }
    }
    return sql;
}

using puzzletest::Drop;
using puzzletest::DropTile;

class frmWordPuzzleLargeTest : public puzzletest::WordPuzzleScreenTest<frmWordPuzzleLarge> {
protected:
    // The content defaults to the generated puzzles; ShippedWordPuzzles passes the shipped content
    // instead.
    explicit frmWordPuzzleLargeTest(const QString& content = WordPuzzleLargeContentSql())
        : WordPuzzleScreenTest(content) {}
};

TEST_F(frmWordPuzzleLargeTest, ControlsKeepTheirSizesAndNewTilesAreFree) {
    // Loads the screen without any exercise and stops its timer, so only the state left by Load is
    // checked.
    auto* screen = new frmWordPuzzleLarge();
    screen->Load();
    screen->tmrClear()->stop();
    Forms::Add(screen);
    for (int i = 1; i <= frmWordPuzzleLarge::RowCount; ++i) {
        EXPECT_EQ(screen->sol(i)->Solution(), "Label1") << i;
        EXPECT_EQ(screen->sol(i)->size(), QSize(121, 24)) << i;
        EXPECT_EQ(screen->wp(i)->size(), QSize(638, 40)) << i;
        EXPECT_EQ(screen->wp(i)->Number(), i);
        EXPECT_EQ(screen->sol(i)->Index(), i);
        EXPECT_EQ(screen->wp(i)->parentWidget(), screen->Frame(i <= 8 ? 1 : 2)) << i;
        // Each row's catch box sits at x 495, one pixel below the row's top, and is 38 high,
        // inside the row's 40.
        EXPECT_EQ(screen->pctCatcher(i)->geometry(), QRect(495, screen->wp(i)->y() + 1, 114, 38)) << i;
    }
    EXPECT_EQ(screen->Frame(1)->width(), 648);
    EXPECT_EQ(screen->sol(5)->y(), screen->sol(1)->y()) << "two lines of tiles, five and three";
    EXPECT_GT(screen->sol(6)->y(), screen->sol(5)->y());
    EXPECT_EQ(screen->sol(6)->x(), screen->sol(1)->x());
}

TEST_F(frmWordPuzzleLargeTest, EachPageShowsItsRowsWithTheirAnswersOnItsTiles) {
    struct Case {
        const char* Name;
        int Rows;
        bool Pager;
    };
    for (const Case& c :
         {Case{"Five", 5, false}, Case{"Eight", 8, false}, Case{"Nine", 9, true}, Case{"Twenty", 16, true}}) {
        SCOPED_TRACE(c.Name);
        frmWordPuzzleLarge* screen = Show(c.Name);
        ExpectRowsOnTheirPages(screen, c.Rows, c.Pager);
        screen->close();
    }
}

TEST_F(frmWordPuzzleLargeTest, AnswersWhoseDrawsMissAFreeTileTakeThePagesFirstFreeTile) {
    // Every draw names the page's first tile, so from the second row on each answer takes the first free one.
    platform::ScopedRandomSource firstTile([] { return 0.0; });
    // With every draw at 0.0, the tiles end up in row order, so tile i carries "w<i>".
    frmWordPuzzleLarge* screen = Show("Twenty");
    for (int i = 1; i <= frmWordPuzzleLarge::RowCount; ++i) {
        EXPECT_EQ(screen->sol(i)->Solution(), QStringLiteral("w%1").arg(i)) << i;
    }
}

TEST_F(frmWordPuzzleLargeTest, AWrongTileStaysAndCountsOneMistakeThenTheRightOneCorrectsTheRow) {
    frmWordPuzzleLarge* screen = Show("Cased");
    UcWordPuzzleLarge* row = screen->wp(1);
    // The two answers differ only in case, so each tile is found by its exact text.
    WordPuzzleSolution* lower = TileCarrying(screen, "tea");
    WordPuzzleSolution* upper = TileCarrying(screen, "Tea");
    ASSERT_TRUE(lower && upper);

    // Row 1's answer is "Tea". Dropping "tea" counts a mistake and leaves both the tile and the
    // catch box in place.
    EXPECT_TRUE(DropTile(screen->pctCatcher(1), lower));
    EXPECT_EQ(row->State(), ItemState::Wrong) << "letter case counts";
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_FALSE(lower->isHidden());
    EXPECT_FALSE(screen->pctCatcher(1)->isHidden());

    // The right tile then hides along with the catch box, and the row turns Corrected rather than
    // Right, so Ok stays 0.
    EXPECT_TRUE(DropTile(screen->pctCatcher(1), upper));
    EXPECT_EQ(row->State(), ItemState::Corrected);
    EXPECT_TRUE(screen->pctCatcher(1)->isHidden());
    EXPECT_TRUE(upper->isHidden());
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0) << "a row counts once";
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(frmWordPuzzleLargeTest, ARightTileAtTheFirstTryFillsTheSlotAndClosesTheRow) {
    frmWordPuzzleLarge* screen = Show("Five");
    UcWordPuzzleLarge* row = screen->wp(2);
    // Dropped on the row itself, not on its catch box.
    EXPECT_TRUE(DropTile(row, TileCarrying(screen, "w2")));
    EXPECT_EQ(row->State(), ItemState::Right);
    EXPECT_TRUE(row->SlotFilled());
    EXPECT_TRUE(screen->pctCatcher(2)->isHidden());
    // Page 1's tiles, read from 1 to 8, lose only w2.
    EXPECT_EQ(TileTexts(screen, 1, 8), (QStringList{"w1", "w3", "w4", "w5"}));
    EXPECT_EQ(screen->Menu()->Ok(), 1);

    // A later drop on a closed row changes nothing, and its tile stays shown.
    DropTile(row, TileCarrying(screen, "w3"));
    EXPECT_EQ(row->State(), ItemState::Right) << "closed to later drops";
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_FALSE(TileCarrying(screen, "w3")->isHidden());
}

TEST_F(frmWordPuzzleLargeTest, TheQuestionMarkShowsTheSolutionAndTakesItsTileFromThePageInView) {
    frmWordPuzzleLarge* screen = Show("Nine");
    // The question mark on row 3 counts a mistake and removes that row's own tile, w3, from page
    // 1.
    Reveal(screen->wp(3));
    EXPECT_EQ(screen->wp(3)->State(), ItemState::Corrected);
    EXPECT_TRUE(screen->wp(3)->SlotFilled());
    EXPECT_TRUE(screen->pctCatcher(3)->isHidden());
    EXPECT_EQ(TileTexts(screen, 1, 8), (QStringList{"w1", "w2", "w4", "w5", "w6", "w7", "w8"}));
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);

    emit screen->Page()->Click(2);
    // Page 2 holds only row 9, so taking its tile empties page 2's tiles while page 1 keeps its
    // seven.
    Reveal(screen->wp(9));
    EXPECT_TRUE(TileTexts(screen, 9, 16).isEmpty());
    EXPECT_EQ(screen->Menu()->Mistakes(), 2);
    EXPECT_EQ(TileTexts(screen, 1, 8).size(), 7) << "page 1 keeps its tiles";
}

TEST_F(frmWordPuzzleLargeTest, DropsOutsideAnyTargetAndOtherDataChangeNothing) {
    frmWordPuzzleLarge* screen = Show("Five");
    WordPuzzleSolution* tile = TileCarrying(screen, "w1");
    ControlDragData tileData(tile);
    // None of these four drops has a target: a spot beside the rows, another tile, drag data from
    // a widget that is no tile, and plain text. Drop is expected to return false each time.
    EXPECT_FALSE(Drop(screen->Frame(1), QPoint(640, 300), &tileData)) << "beside the rows";
    EXPECT_FALSE(Drop(screen->sol(2), QPoint(5, 5), &tileData)) << "on another tile";
    QLabel notATile;
    ControlDragData otherData(&notATile);
    EXPECT_FALSE(Drop(screen->pctCatcher(1), QPoint(5, 5), &otherData));
    QMimeData plain;
    plain.setText("w1");
    EXPECT_FALSE(Drop(screen->pctCatcher(1), QPoint(5, 5), &plain));
    EXPECT_FALSE(tile->isHidden());
    EXPECT_EQ(screen->wp(1)->State(), ItemState::Open);
    EXPECT_EQ(screen->Menu()->Ok() + screen->Menu()->Mistakes(), 0);
}

TEST_F(frmWordPuzzleLargeTest, TheSpecialStringChoosesClueAndAnswerAndNullColumnsShowTheirRow) {
    struct Case {
        const char* Name;
        const char* Special;
        int Row;
        QString Clue;
        QString Answer;
    };
    // An empty or unknown special string gives the trimmed clue and the Solution. 'wp' takes the
    // second form as the answer, and 'owtm' appends the second form to the clue after " / ". A
    // NULL column shows an error text with the row's ID, for example 'ErrorID: vg.601' for row
    // 601's clue and 'Error ID: 601' for its answer.
    for (const Case& c :
         {Case{"Five", "", 1, "clue 1", "w1"}, Case{"Five", "other", 1, "clue 1", "w1"},
          Case{"Five", "wp", 1, "clue 1", "h1"}, Case{"Five", "owtm", 4, "clue 4 / h4", "w4"},
          Case{"Nulls", "", 1, "ErrorID: vg.601", "Error ID: 601"}, Case{"Nulls", "wp", 2, "plain", "Error ID: 602"},
          Case{"Nulls", "owtm", 2, "plain / Error ID: 602", "a"}}) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Special);
        frmWordPuzzleLarge* screen = Show(c.Name, "Vocgames", c.Special);
        EXPECT_EQ(screen->wp(c.Row)->Question(), c.Clue);
        EXPECT_EQ(screen->wp(c.Row)->Solution(), c.Answer);
        EXPECT_NE(TileCarrying(screen, c.Answer), nullptr) << "a tile carries the answer";
        screen->close();
    }
    // NULL columns are expected to show in their row, not as error reports.
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(frmWordPuzzleLargeTest, TheThemeChoosesTheTopButtonAndTheIdentifier) {
    struct Case {
        const char* Theme;
        const char* Name;
        short Locked;
        const char* Identifier;
    };
    // Locked is the menu button each theme selects. Vocabulary's identifier is expected with no
    // space after the colon.
    for (const Case& c :
         {Case{"Vocabulary", "Vocabulary puzzle", 1, "ID:voc.8.1"}, Case{"Vocgames", "Five", 5, "ID: vg.8.1"},
          Case{"Grammar", "Grammar puzzle", 2, "ID: ukn.8.1"}}) {
        SCOPED_TRACE(c.Theme);
        frmWordPuzzleLarge* screen = Show(c.Name, c.Theme);
        EXPECT_EQ(screen->Menu()->Locked(), c.Locked);
        EXPECT_EQ(screen->header2()->LeftText(), c.Identifier);
        screen->close();
    }
}

TEST_F(frmWordPuzzleLargeTest, TheHelpListNamesOnlyTheRowsOfThePageInView) {
    frmWordPuzzleLarge* screen = Show("Nine");
    // This list names only rows that exist: eight on page 1 and just row 9 on page 2.
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen), (QStringList{"Question 1", "Question 2", "Question 3", "Question 4", "Question 5",
                                                 "Question 6", "Question 7", "Question 8"}));
    emit screen->header2()->Click(0);
    EXPECT_TRUE(screen->mnHelp()->isHidden());
    emit screen->Page()->Click(2);
    emit screen->header2()->Click(0);
    EXPECT_EQ(HelpCaptions(screen), QStringList{"Question 9"});
}

TEST_F(frmWordPuzzleLargeTest, AnExerciseWithoutRowsFillsNothing) {
    frmWordPuzzleLarge* screen = Show("Nothing");
    // Shown collects the rows that stand; none do, and the first frame stays hidden.
    EXPECT_TRUE(Shown(screen, &frmWordPuzzleLarge::wp).isEmpty());
    EXPECT_TRUE(screen->Frame(1)->isHidden());
    EXPECT_FALSE(seams.MessageBoxes().empty()) << "the user is told";
}

class ShippedWordPuzzles : public frmWordPuzzleLargeTest {
protected:
    // Runs the same fixture over the content the program ships.
    ShippedWordPuzzles() : frmWordPuzzleLargeTest(testsupport::ShippedContentSql()) {}
};

TEST_F(ShippedWordPuzzles, EveryLargePuzzleShowsItsRowsAndEachRowTakesItsOwnTile) {
    struct Case {
        const char* Theme;
        const char* Name;
        int Rows;
    };
    for (const Case& c : {Case{"Vocgames", "Kitchen Puzzle", 9}, Case{"Vocabulary", "Travel Word Puzzle", 16}}) {
        SCOPED_TRACE(c.Name);
        frmWordPuzzleLarge* screen = Show(c.Name, c.Theme);
        EXPECT_EQ(screen->Rows(), c.Rows);
        for (int i = 1; i <= c.Rows; ++i) {
            // Rows from 9 on lie in the second frame, so the test turns to page 2 before dropping
            // on them.
            if (i == 9) emit screen->Page()->Click(2);
            UcWordPuzzleLarge* row = screen->wp(i);
            EXPECT_FALSE(row->Question().isEmpty()) << i;
            // Each row's answer is looked up by text, so the tile dropped is the one carrying that
            // row's Solution.
            EXPECT_TRUE(DropTile(screen->pctCatcher(i), TileCarrying(screen, row->Solution()))) << i;
            EXPECT_EQ(row->State(), ItemState::Right) << i;
        }
        EXPECT_EQ(screen->Menu()->Ok(), c.Rows);
        EXPECT_TRUE(seams.MessageBoxes().empty());
        EXPECT_TRUE(seams.ErrorReports().empty());
        screen->close();
    }
}

} // namespace
