/*
 * Checks the letter-finding word game, where each of ten rows shows a word with one letter blanked
 * out and the learner types the missing letter. The fixture content stores rows in reverse ID
 * order, includes null and padded cells, and has games of twelve, three and zero rows. `Show`
 * loads a game and runs one timer tick, which reveals the hidden frame. The helpers `Focused`,
 * `ShowsWord` and `Type` read the focus, compare rendered words and type an answer followed by
 * Return.
 */
#include "games/frmFindLetter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "exercises/ScreenTest.h"

#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcFindLetter.h"
#include "support/FixtureDatabase.h"
#include "support/FocusChain.h"
#include "support/TestEnvironment.h"

namespace {

// "Twelve Words" (word games 2.1) stores its rows against their key order: the row of key k has ID 2113 - k.
QString FindLetterContentSql() {
    // The IDs run opposite to the keys, so a game loaded in ID order would start at "lime". Key 3
    // lacks `Quest`, key 4 lacks `Solution`, key 5 is padded, and keys 11 and 12 fall beyond the
    // ten rows the screen shows.
    return testsupport::ContentSchemaWith(QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Vocgames', 2, ' Letter Games ');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout) VALUES
  ('Vocgames', 2, 1, 'Twelve Words', 'Type the letter that is missing.', 'FindLetter'),
  ('Vocgames', 2, 2, 'Three Words', 'Type the letter.', 'FindLetter'),
  ('Vocgames', 2, 3, 'No Words', 'Nothing here.', 'FindLetter');
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Quest, Solution) VALUES
  (2112, 2, 1, 1, 'apple', 'p'),
  (2111, 2, 1, 2, 'banana', 'a'),
  (2110, 2, 1, 3, NULL, 'c'),
  (2109, 2, 1, 4, 'dates', NULL),
  (2108, 2, 1, 5, '  elder  ', 'e'),
  (2107, 2, 1, 6, 'fig', 'g'),
  (2106, 2, 1, 7, 'grape', 'r'),
  (2105, 2, 1, 8, 'hazel', 'z'),
  (2104, 2, 1, 9, 'ivy', 'v'),
  (2103, 2, 1, 10, 'juniper', 'j'),
  (2102, 2, 1, 11, 'kiwi', 'k'),
  (2101, 2, 1, 12, 'lime', 'l'),
  (2201, 2, 2, 1, 'melon', 'm'),
  (2202, 2, 2, 2, 'nut', 'n'),
  (2203, 2, 2, 3, 'olive', 'o');
)sql"));
}

class frmFindLetterTest : public exertest::ScreenTest {
protected:
    frmFindLetterTest() : ScreenTest(FindLetterContentSql()) {}

    frmFindLetter* Open() { return ShowScreen(new frmFindLetter()); }
    frmFindLetter* Show(const QString& name, const QString& section = "Vocgames") {
        frmFindLetter* screen = Open();
        screen->SetData(name, section);
        screen->tmrClear_Timer();
        return screen;
    }
    // Returns the first of items 1 to 10 whose text box has focus, or 0 if none has it.
    static int Focused(frmFindLetter* screen) {
        for (int i = 1; i <= 10; ++i) {
            if (screen->Letter(i)->TextBox()->hasFocus()) return i;
        }
        return 0;
    }
    // Whether item shows text as its word: compared with a row that is given that text and hides nothing.
    static bool ShowsWord(UcFindLetter* item, const QString& text) {
        const QRect wordLabel(33, 3, 227, 19);
        UcFindLetter reference(item->parentWidget());
        reference.show();
        reference.setPresent(text);
        return item->grab().toImage().copy(wordLabel) == reference.grab().toImage().copy(wordLabel);
    }
    static void Type(UcFindLetter* item, const QString& text) {
        // The box is cleared first so a retry replaces the earlier answer instead of adding to it;
        // Return makes the item judge the answer.
        item->TextBox()->clear();
        QTest::keyClicks(item->TextBox(), text);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
    }
};

TEST_F(frmFindLetterTest, TenWordsStandInOneColumnOfTheHiddenFrame) {
    frmFindLetter* screen = Open();
    const QRect area = screen->DesignAreaRect();
    const QWidget* header = screen->header2();
    EXPECT_EQ(screen->frmHider()->geometry(), QRect(area.left() + 205, header->y() + header->height() + 40, 409, 348));
    EXPECT_TRUE(screen->frmHider()->isHidden());
    for (int i = 1; i <= 10; ++i) {
        UcFindLetter* item = screen->Letter(i);
        // Items step down by 36 pixels, so item 10 starts at 324 and ends at 348, the frame's full
        // height.
        EXPECT_EQ(item->geometry(), QRect(0, (i - 1) * 36, 409, 24)) << "item " << i;
        EXPECT_EQ(item->parentWidget(), screen->frmHider());
        EXPECT_EQ(item->Number(), i);
        if (i > 1) {
            // Tab moves from each answer box to the next item's box, in item order.
            EXPECT_EQ(testsupport::NextTabStop(screen->Letter(i - 1)->TextBox()), item->TextBox()) << "item " << i;
        }
    }
}

TEST_F(frmFindLetterTest, TwelveRowsGiveTheFirstTenWordsInKeyOrder) {
    frmFindLetter* screen = Open();
    // The theme passed is "Grammar", yet the title and the "vg" identifier come from the word-game
    // unit, and the padded unit name is trimmed.
    screen->SetData("Twelve Words", "Grammar");
    EXPECT_EQ(screen->Menu()->Titel(), "Letter Games : Twelve Words") << "always a word game";
    EXPECT_EQ(screen->header2()->LeftText(), "ID: vg.2.1");
    EXPECT_EQ(screen->header2()->MiddleText(), "Type the letter that is missing.");
    EXPECT_TRUE(screen->frmHider()->isHidden());

    struct Expected {
        int item;
        const char* word;
        const char* solution;
    };
    const Expected rows[] = {
        {1, "apple", "p"}, {2, "banana", "a"},   {3, "ErrorID: vg.2110", "c"}, {4, "dates", "Error ID: 2109"},
        {5, "elder", "e"}, {10, "juniper", "j"},
    };
    for (const Expected& row : rows) {
        EXPECT_EQ(screen->Letter(row.item)->Present(), row.word) << "item " << row.item;
        EXPECT_EQ(screen->Letter(row.item)->Solution(), row.solution) << "item " << row.item;
    }
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(screen->Letter(i)->isHidden()) << "item " << i;

    // Until this first tick, the words are filled in but the frame stays hidden behind the load
    // label.
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->frmHider()->isHidden());
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    // Every occurrence of the solution letter is blanked: "banana" without "a" becomes "b _ n _ n
    // _".
    EXPECT_TRUE(ShowsWord(screen->Letter(2), "b _ n _ n _")) << "each word misses its own letter";
    EXPECT_TRUE(ShowsWord(screen->Letter(5), " _ ld _ r")) << "trimmed";
    EXPECT_EQ(screen->Menu()->Locked(), 5);
    EXPECT_FALSE(screen->header2()->EnableHelp());
    EXPECT_FALSE(screen->header2()->EnableClear());
    EXPECT_FALSE(screen->header2()->EnablePrint());
    EXPECT_FALSE(screen->header2()->EnableMail());
    EXPECT_EQ(Focused(screen), 1);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());

    emit screen->header2()->Click(0);
    EXPECT_TRUE(shortHelps.isEmpty()) << "the screen has no help";
}

TEST_F(frmFindLetterTest, AGameWithFewerRowsShowsOnlyTheWordsItHas) {
    frmFindLetter* screen = Show("Three Words");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(screen->Letter(i)->isHidden(), i > 3) << "item " << i;
    EXPECT_EQ(screen->Letter(3)->Present(), "olive");
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    screen->Letter(3)->TextBox()->setFocus();
    Type(screen->Letter(3), "o");
    EXPECT_EQ(Focused(screen), 3) << "no word follows the last one";
}

TEST_F(frmFindLetterTest, AGameWithoutRowsTellsTheLearner) {
    Open()->SetData("No Words", "Vocgames");
    EXPECT_EQ(Messages(), QStringList{"Could not load exercise Letter Games : No Words. Please report this error."});
}

TEST_F(frmFindLetterTest, AGameMissingFromTheCatalogueIsReportedAndTheScreenKeepsLoading) {
    frmFindLetter* screen = Open();
    // A name that is not in the catalogue files one error report named after `SetData`; the load
    // label then stays up and the frame stays hidden even after the tick.
    screen->SetData("Not a Game", "Vocgames");
    screen->tmrClear_Timer();
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().first().contains("Tolvane.frmFindLetter.SetData"));
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    EXPECT_TRUE(screen->frmHider()->isHidden());
}

TEST_F(frmFindLetterTest, EachWordCountsItsFirstResultAndTheCountersStartAtZeroForEachGame) {
    frmFindLetter* screen = Show("Twelve Words");
    Type(screen->Letter(1), "x");
    EXPECT_EQ(Focused(screen), 1);
    // The upper-case "P" still moves the focus on, so it is accepted as right; item 1 keeps its
    // first result, the mistake.
    Type(screen->Letter(1), "P");
    EXPECT_EQ(Focused(screen), 2);
    Type(screen->Letter(2), "a");
    screen->Letter(10)->TextBox()->setFocus();
    Type(screen->Letter(10), "j");
    EXPECT_EQ(Focused(screen), 10) << "the last word keeps the focus";
    // Result 3 moves on from item 6 without touching the counters, which leaves Ok at 2 (items 2
    // and 10) and Mistakes at 1 (item 1).
    screen->Letter_Solved(6, 3, true);
    EXPECT_EQ(Focused(screen), 7) << "a result above 2 moves the focus";
    EXPECT_EQ(screen->Menu()->Ok(), 2);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);

    // Loading another game sets both counters back to zero at once, before the tick, and the items
    // of the new game score their first result again.
    screen->SetData("Three Words", "Vocgames");
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    screen->tmrClear_Timer();
    Type(screen->Letter(1), "m");
    EXPECT_EQ(screen->Menu()->Ok(), 1) << "the items start uncounted";
}

} // namespace
