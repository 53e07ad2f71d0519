// The shipped drills and letter games: every stored answer scores right by the program's own comparison,
// and each screen, opened from its menus as a learner opens it, plays to the end.
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "exercises/ScreenTest.h"

#include "app/Forms.h"
#include "common/CheckAnswer.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCpast.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcFindLetter.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/FindLetterWord.h"
#include "controls/models/MenuPanelModel.h"
#include "exercises/ExerciseCatalogue.h"
#include "games/FindLetterRows.h"
#include "games/ShortDrillRows.h"
#include "games/frmFindLetter.h"
#include "games/frmShortDrill.h"
#include "navigation/FrameScreen.h"
#include "navigation/MenuClicks.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"

namespace {

using namespace mdlCommonObjects;

// Fixture for the shipped drill and letter games. It registers the two game screens by name so
// that menu clicks can make them, reads the catalogue and content rows, and walks the menu frame
// down to an opened screen.
class ShippedGames : public exertest::ScreenTest {
protected:
    ShippedGames() : ScreenTest({}) {
        // Each screen is registered under the name that OpenFromMenus later passes to Forms::Find,
        // so the clicks that name these screens can create them.
        screens.Register("frmShortDrill", ExerciseScreenBase::Factory<frmShortDrill>());
        screens.Register("frmFindLetter", ExerciseScreenBase::Factory<frmFindLetter>());
    }

    // Exercises of one layout in ID order, so failures always list in the same order; the layout
    // is bound to the query's placeholder.
    platform::Recordset Catalogue(const QString& layout) {
        return fx.Db().OpenRecordset("SELECT * FROM DemoExercises WHERE Layout = ? ORDER BY ID", {layout});
    }
    // The content rows of one catalogue exercise, keyed by its theme, unit and exercise number;
    // the two numbers are narrowed to short as ContentRows takes them.
    platform::Recordset Rows(const platform::Recordset& exercise) {
        return ExerciseCatalogue::ContentRows(fx.Db(), exercise.Fields("Theme").ToString(),
                                              short(exercise.Fields("UnitID").ToInt()),
                                              short(exercise.Fields("ExerciseID").ToInt()));
    }

    // Clicks down the menus of top button Top, one caption a layer, on a screen of the menu frame, and
    // returns the screen that the last click opened.
    QWidget* OpenFromMenus(int Top, const QStringList& Captions, const QString& Screen) {
        // A fresh menu-frame screen on each call, so every path starts from the top menu rather
        // than from where the last path ended.
        auto* caller = new navtest::FrameScreen;
        Forms::Add(caller);
        // A caption not found on its layer yields nullptr, which the callers' ASSERT_NE reports
        // with the path's last caption.
        if (!navtest::ClickDown(*caller, Top, Captions)) return nullptr;
        // Deletions deferred by the clicks are carried out first, so Forms::Find sees the windows
        // as they stand after the last click.
        windows.RunDeferredDeletes();
        QWidget* opened = Forms::Find(Screen);
        // The screen's clear timer is stopped so it cannot fire on its own mid-test; the tests run
        // its handler by hand instead.
        if (opened) qobject_cast<ScreenFrame*>(opened)->tmrClear()->stop();
        return opened;
    }

    navtest::ScopedScreens screens;
};

// The alternatives of a drill's solution as the item compares them.
QStringList Alternatives(const QString& solution) {
    // A solution with no alternative separator is split on commas, so either kind of list yields
    // its single answers.
    return SplitList(solution, solution.contains(kAlternativeSeparator) ? kAlternativeSeparator : kCommaSeparator);
}

// Both sides are trimmed and lowered before the lenient comparison, so case and surrounding spaces
// never decide the result here.
bool DrillTakes(const QString& typed, const QString& solution) {
    return CheckAnswer(typed.trimmed().toLower(), solution.trimmed().toLower(), kCommaSeparator, kAlternativeSeparator,
                       CompareMode::Lenient, AfterGap{});
}

TEST_F(ShippedGames, EveryDrillTakesEachAlternativeOfItsSolution) {
    platform::Recordset exercises = Catalogue("shortDrill");
    int checked = 0;
    for (; !exercises.IsEOF(); exercises.MoveNext()) {
        const QString name = exercises.Fields("Description_1").ToString();
        const QString theme = exercises.Fields("Theme").ToString();
        platform::Recordset rows = Rows(exercises);
        EXPECT_GT(rows.RecordCount(), 0) << name.toStdString();
        // A drill may not have more rows than the screen has items to show them in.
        EXPECT_LE(rows.RecordCount(), ShortDrillRows::ItemCount) << name.toStdString();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const ShortDrillRows::Item item = ShortDrillRows::ReadItem(rows, theme);
            const std::string where = name.toStdString() + ", row " + item.Reference.toStdString();
            // A prompt or solution that begins with "Error ID" counts as broken content.
            EXPECT_FALSE(item.Prompt.startsWith("Error ID") || item.Solution.startsWith("Error ID")) << where;
            // Each column's own answers survive the joining of the columns: a ";" list in one column and
            // "," lists in the others would run two answers into one.
            for (const char* column : {"Solution", "SOL2", "Sol3", "SOL4"}) {
                // Empty columns supply no alternatives and are skipped.
                if (rows.Fields(column).IsNull()) continue;
                for (const QString& alternative : Alternatives(rows.Fields(column).ToString())) {
                    EXPECT_TRUE(DrillTakes(alternative, item.Solution)) << where << ": " << alternative.toStdString();
                    ++checked;
                }
            }
            // An empty answer must be refused, so pressing Enter alone never passes an item.
            EXPECT_FALSE(DrillTakes({}, item.Solution)) << where;
        }
    }
    // A query that yields no drills would let every loop pass without checking anything; the floor
    // catches that.
    EXPECT_GE(checked, 100);
}

TEST_F(ShippedGames, EveryLetterGameHasTenWordsEachMissingItsOneLetter) {
    platform::Recordset exercises = Catalogue("FindLetter");
    int games = 0;
    for (; !exercises.IsEOF(); exercises.MoveNext(), ++games) {
        const QString name = exercises.Fields("Description_1").ToString();
        // Every letter game is expected to be stored under the one theme.
        EXPECT_EQ(exercises.Fields("Theme").ToString(), "Vocgames") << name.toStdString();
        platform::Recordset rows = Rows(exercises);
        EXPECT_EQ(rows.RecordCount(), FindLetterRows::ItemCount) << name.toStdString();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const FindLetterRows::Item item = FindLetterRows::ReadItem(rows);
            const std::string where = name.toStdString() + ": " + item.Word.toStdString();
            EXPECT_EQ(item.Solution.size(), 1) << where;
            EXPECT_TRUE(item.Word.contains(item.Solution)) << where;
            // The gapped word must differ from the word, so the letter really is hidden from the
            // learner.
            EXPECT_NE(FindLetterWord::WithGaps(item.Word, item.Solution), item.Word) << where;
            EXPECT_TRUE(FindLetterWord::IsRight(item.Solution, item.Solution)) << where;
        }
    }
    // At least the two games that the menu test below opens.
    EXPECT_GE(games, 2);
}

TEST_F(ShippedGames, EachDrillOpensFromItsMenuAndPlaysToTheEnd) {
    struct Path {
        int top;
        QStringList captions;
        const char* identifier;
        short topButton;
    };
    // Each path gives the top button, the captions clicked layer by layer, the header identifier
    // as shipped (compared exactly, spacing included) and the top button the menu should show
    // locked.
    const Path paths[] = {
        {1, {"vocabulary", "Weather and Landscape", "Weather Words"}, "ID:voc.3.1", 1},
        {1, {"drills", "Irregular Verbs", "Past Simple Drill"}, "ID: list.103.2", 1},
        {2, {"paper 3 use of english", "Word Formation", "Word Formation Drill"}, "ID:uoe.15.5", 2},
        {5, {"word games", "Countries and Nationalities", "Nationality Drill"}, "ID: vg.3.5", 5},
    };
    for (const Path& path : paths) {
        const std::string where = path.captions.last().toStdString();
        auto* screen = qobject_cast<frmShortDrill*>(OpenFromMenus(path.top, path.captions, "frmShortDrill"));
        ASSERT_NE(screen, nullptr) << where;
        // Runs the clear timer's handler once by hand, in place of the timer stopped in
        // OpenFromMenus.
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->header2()->LeftText(), path.identifier) << where;
        EXPECT_EQ(screen->Menu()->Locked(), path.topButton) << where;
        int items = 0;
        // The loop stops at the first hidden item, so a drill with fewer items than ItemCount is
        // played to its last shown item, and items counts those answered.
        for (int i = 1; i <= ShortDrillRows::ItemCount && !screen->Past(i)->isHidden(); ++i, ++items) {
            UCpast* item = screen->Past(i);
            // The Enter on the previous item must have moved the focus into this item's box.
            EXPECT_TRUE(item->TextBox()->hasFocus()) << where << ", item " << i;
            // Typing the last alternative checks that an answer other than the first is also
            // taken.
            QTest::keyClicks(item->TextBox(), Alternatives(item->Solution()).last());
            QTest::keyClick(item->TextBox(), Qt::Key_Return);
        }
        EXPECT_GE(items, 8) << where;
        EXPECT_EQ(screen->Menu()->Ok(), items) << where;
        EXPECT_EQ(screen->Menu()->Mistakes(), 0) << where;
        EXPECT_TRUE(Messages().isEmpty()) << where;
        EXPECT_TRUE(seams.ErrorReports().isEmpty()) << where;
        // Windows are cleared so the next path starts with no screen open.
        windows.Clear();
    }
}

TEST_F(ShippedGames, EachLetterGameOpensFromTheGamesMenuAndPlaysToTheEnd) {
    for (const QString exercise : {"Missing Letters", "Missing Letters - Around the House"}) {
        const std::string where = exercise.toStdString();
        auto* screen =
            qobject_cast<frmFindLetter*>(OpenFromMenus(5, {"word games", "Letter Games", exercise}, "frmFindLetter"));
        ASSERT_NE(screen, nullptr) << where;
        screen->tmrClear_Timer();
        // The menu title joins the layer's caption and the exercise's caption.
        EXPECT_EQ(screen->Menu()->Titel(), "Letter Games : " + exercise);
        EXPECT_EQ(screen->Menu()->Locked(), 5);
        // A wrong letter first, then every word right in turn.
        QTest::keyClicks(screen->Letter(1)->TextBox(), "q");
        // Enter on the wrong letter counts a mistake and leaves the focus in the first word's box,
        // which the loop checks at i = 1.
        QTest::keyClick(screen->Letter(1)->TextBox(), Qt::Key_Return);
        for (int i = 1; i <= FindLetterRows::ItemCount; ++i) {
            UcFindLetter* item = screen->Letter(i);
            EXPECT_TRUE(item->TextBox()->hasFocus()) << where << ", word " << i;
            // Clearing removes the wrong letter still in the first box before the right one is
            // typed.
            item->TextBox()->clear();
            QTest::keyClicks(item->TextBox(), item->Solution());
            QTest::keyClick(item->TextBox(), Qt::Key_Return);
        }
        // With ten words, nine count as right: the first word, once answered wrong, is not counted
        // right when retyped, and it stays the single mistake.
        EXPECT_EQ(screen->Menu()->Ok(), FindLetterRows::ItemCount - 1) << where;
        EXPECT_EQ(screen->Menu()->Mistakes(), 1) << where;
        EXPECT_TRUE(Messages().isEmpty()) << where;
        EXPECT_TRUE(seams.ErrorReports().isEmpty()) << where;
        windows.Clear();
    }
}

} // namespace
