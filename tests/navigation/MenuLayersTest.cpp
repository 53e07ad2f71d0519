/*
 * Checks the main screen's three-layer menu: where layer 0 opens under a top button, which zone
 * the pointer is in, how the auto-close count runs and closes layers, how child layers close, and
 * when the help popup hides. The fixture builds a frmMain over a small Menu table and sends cursor
 * reads to its pointer field, so a test moves the pointer by assigning to it. Each simulated timer
 * tick is one AutoCloseMenus call with false, and tests read the shared counter in
 * gAutoHideCounters. The constructor zeroes that counter first, and the destructor restores the
 * cursor source and the first-tick flag.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "support/ProgramFixture.h"
#include "support/TableRows.h"

using namespace mdlMenuHide;

namespace {

// Rows are keyed by the top button's MenuID, so top menus 1, 2 and 5 list 3, 1 and 2 entries, and
// menu 3 lists none.
const char* kMenuLayersContent = R"(
CREATE TABLE Menu (ID INTEGER PRIMARY KEY, MenuID TEXT, Key INTEGER, Caption TEXT, Submenu INTEGER);
INSERT INTO Menu (MenuID, Key, Caption, Submenu) VALUES
  ('1', 1, 'grammar', 1), ('1', 2, 'vocabulary', 1), ('1', 3, 'drills', 1),
  ('2', 1, 'paper 1 reading', 1),
  ('5', 1, 'word games', 1), ('5', 2, 'crosswords', 1);
)";

// The design area sits at (112, 84) on a 1024 x 768 screen; the pointer is wherever the test puts it.
class MenuLayers : public ::testing::Test {
protected:
    // Declared first, so it is constructed before screen and destroyed after it.
    testsupport::ProgramFixture fx{kMenuLayersContent};
    frmMain screen;
    QPoint pointer;
    // Holds the cursor source replaced in the constructor, so the destructor can put it back.
    CursorSource previous;
    // Read when the object is built, before the constructor body sets the flag to true, so the
    // destructor restores the value from before the test.
    bool firstTickBefore = frmMain::FirstTickDone();

    MenuLayers() {
        InitScreenMetrics(1024, 768);
        frmMain::setFirstTickDone(true);
        screen.Load();
        // With the clear timer stopped, only the test's own calls drive the menu logic.
        screen.tmrClear()->stop();
        // The lambda reads pointer when it is called, so later assignments in a test move the
        // cursor at once.
        previous = SetCursorSource([this] { return pointer; });
        // Passing true zeroes the menu count left over from earlier tests without closing
        // anything.
        AutoCloseMenus(screen, true);
        gOpenTopMenu = 0;
    }
    ~MenuLayers() override {
        SetCursorSource(previous);
        frmMain::setFirstTickDone(firstTickBefore);
    }

    UcMenuTolvane& layer(int i) { return *screen.mnTV(i); }
    TolvaneMenu& bar() { return *screen.Menu(); }
    // A point in the design area, in screen pixels.
    static QPoint at(int x, int y) { return {gAreaLeftPx + x, gAreaTopPx + y}; }
    // The pointer in the middle of a layer.
    QPoint inside(int i) {
        const QRect r = layer(i).geometry();
        return r.center();
    }
    // Opens child layer i (1 or 2) by hand, at place with a fixed 100 x 56 size, and marks layer i
    // - 1 as having an open submenu.
    void openChild(int i, QPoint place) {
        layer(i).move(place);
        layer(i).resize(100, 56);
        layer(i).show();
        layer(i - 1).setSubMenuActive(true);
    }
    int ticks() { return gAutoHideCounters(kMenuCounter).TickCount; }
    // Each call stands for one timer tick with no reset.
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) AutoCloseMenus(screen, false);
    }
    bool anyLayerShown() { return layer(0).Visible() || layer(1).Visible() || layer(2).Visible(); }
};

// Left is the area's left edge plus the button offset at 15 twips a pixel; for menu 2 that is 235
// * 15 = 3525 twips past the area. Top is always 51 pixels below the area.
TEST_F(MenuLayers, OpensLayerZeroUnderItsTopButton) {
    const struct {
        int index;
        int leftPx;
        int count;
        QString first;
    } cases[] = {{1, 118, 3, "grammar"}, {2, 235, 1, "paper 1 reading"}, {5, 586, 2, "word games"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        OpenTopMenu(screen, c.index);
        EXPECT_TRUE(layer(0).Visible());
        EXPECT_EQ(layer(0).Left(), gAreaLeftTwips + c.leftPx * 15) << c.index;
        EXPECT_EQ(layer(0).Top(), gAreaTopTwips + 51 * 15);
        EXPECT_EQ(layer(0).ParentMenu(), QString::number(c.index));
        EXPECT_EQ(layer(0).MenuLayer(), 0);
        EXPECT_EQ(gOpenTopMenu, c.index);
        ASSERT_EQ(int(layer(0).Model().PendingEntries().size()), c.count);
        EXPECT_EQ(layer(0).Model().PendingEntries().front().caption, c.first);
    }
}

// Both far edges count: a 30 x 40 box at (10, 20) holds (40, 60) but not (41, 60), and a null
// control holds no point.
TEST_F(MenuLayers, PointInControlIncludesTheBoundsInTwips) {
    QWidget box(&screen);
    box.setGeometry(10, 20, 30, 40);
    EXPECT_TRUE(IsPointInControl(&box, {10, 20}));
    EXPECT_TRUE(IsPointInControl(&box, {40, 60}));
    EXPECT_FALSE(IsPointInControl(&box, {41, 60}));
    EXPECT_FALSE(IsPointInControl(&box, {9, 30}));
    EXPECT_FALSE(IsPointInControl(nullptr, {10, 20}));
}

TEST_F(MenuLayers, ZoneOfThePointer) {
    // No layer open: below the 100-pixel bar strip is away, on it is the strip.
    EXPECT_EQ(GetCursorZone(screen, at(300, 101)), ZoneAway);
    EXPECT_EQ(GetCursorZone(screen, at(300, 100)), ZoneBarStrip);

    OpenTopMenu(screen, 1);
    EXPECT_EQ(GetCursorZone(screen, inside(0)), ZoneOverLayer);
    EXPECT_EQ(GetCursorZone(screen, at(700, 300)), ZoneAway);
    // On the strip beside layer 0: the open top menu keeps it, another one does not.
    EXPECT_EQ(GetCursorZone(screen, at(700, 40)), ZoneOverLayer);
    // Layer 0 still belongs to menu 1, so once another top menu is marked open the strip no longer
    // keeps it.
    gOpenTopMenu = 2;
    EXPECT_EQ(GetCursorZone(screen, at(700, 40)), ZoneAway);

    openChild(1, at(400, 200));
    EXPECT_EQ(GetCursorZone(screen, inside(1)), ZoneOverLayer);
    // A hidden layer gives no cover: (450, 220) lay inside layer 1 before it was hidden.
    layer(1).hide();
    EXPECT_EQ(GetCursorZone(screen, at(450, 220)), ZoneAway);
}

TEST_F(MenuLayers, PointerRestingOnAnOpenLayerNeverCloses) {
    OpenTopMenu(screen, 1);
    bar().setIsSet(true);
    pointer = inside(0);
    tick(30);
    EXPECT_EQ(ticks(), 0);
    EXPECT_TRUE(layer(0).Visible());
}

// The bar is never set here, so the pointer left of the area adds nothing to the count, though its
// position is still recorded.
TEST_F(MenuLayers, CountsOnlyWhileTheBarIsActive) {
    OpenTopMenu(screen, 1);
    pointer = at(-50, 300);
    tick(10);
    EXPECT_EQ(ticks(), 0);
    EXPECT_TRUE(layer(0).Visible());
    EXPECT_EQ(gAutoHideCounters(kMenuCounter).Cursor, pointer);
}

TEST_F(MenuLayers, PointerOutsideTheDesignAreaClosesOnTheSixthTick) {
    // Each point is one pixel past an edge of the 800 x 600 area.
    const QPoint outside[] = {at(-1, 300), at(801, 300), at(400, -1), at(400, 601)};
    for (const QPoint p : outside) {
        OpenTopMenu(screen, 1);
        openChild(1, at(300, 80));
        bar().setLocked(1);
        bar().setIsSet(true);
        pointer = p;
        tick(5);
        // Five ticks leave the layers open; the sixth closes every layer, zeroes the count, sets
        // Locked to 99 and clears the set flag.
        EXPECT_EQ(ticks(), 5);
        EXPECT_TRUE(layer(0).Visible());
        tick();
        EXPECT_EQ(ticks(), 0);
        EXPECT_FALSE(anyLayerShown()) << p.x() << "," << p.y();
        EXPECT_EQ(bar().Locked(), 99);
        EXPECT_FALSE(bar().isSet());
    }
}

// No layer has been opened, and layer 0's parent menu 1 differs from the open menu 3, so the strip
// counts as away.
TEST_F(MenuLayers, OverTheStripWithNoLayerTheMenusCloseButTheSelectionStays) {
    bar().setLocked(2);
    bar().setIsSet(true);
    layer(0).setParentMenu("1");
    gOpenTopMenu = 3; // the strip counts: layer 0 is not the open top menu
    pointer = at(300, 50);
    tick(5);
    layer(1).show();
    tick();
    EXPECT_FALSE(layer(1).Visible());
    // Layer 1 is closed on the sixth tick, but Locked keeps the value 2.
    EXPECT_EQ(bar().Locked(), 2);
}

TEST_F(MenuLayers, MovingBackOntoALayerStartsTheCountAgain) {
    OpenTopMenu(screen, 1);
    bar().setIsSet(true);
    pointer = at(600, 400);
    tick(4);
    pointer = inside(0);
    // One tick on the layer zeroes the count, so the later four ticks reach only 4 rather than 9.
    tick();
    pointer = at(600, 400);
    tick(4);
    EXPECT_EQ(ticks(), 4);
    EXPECT_TRUE(layer(0).Visible());
}

TEST_F(MenuLayers, ResetZeroesTheCountWithoutClosing) {
    OpenTopMenu(screen, 1);
    bar().setIsSet(true);
    pointer = at(600, 400);
    tick(5);
    // The reset zeroes the count, so the next tick makes it 1, not 6.
    AutoCloseMenus(screen, true);
    EXPECT_EQ(ticks(), 0);
    tick();
    EXPECT_TRUE(layer(0).Visible());
}

TEST_F(MenuLayers, TheCountCarriesOverToTheNextScreen) {
    OpenTopMenu(screen, 1);
    bar().setIsSet(true);
    pointer = at(600, 400);
    tick(5);

    // The count lives in gAutoHideCounters, not in the screen, so the five ticks counted on screen
    // make the first tick on next the sixth, which closes next's layer 0.
    frmMain next;
    next.Load();
    next.tmrClear()->stop();
    next.mnTV(0)->show(); // shown before any top menu opens on the new screen
    next.Menu()->setIsSet(true);
    AutoCloseMenus(next, false);
    EXPECT_FALSE(next.mnTV(0)->Visible());
    EXPECT_TRUE(layer(0).Visible());
}

TEST_F(MenuLayers, OpeningATopMenuStartsTheCountAgain) {
    // The count ran on meanwhile, as it does behind a long modal dialog.
    OpenTopMenu(screen, 1);
    bar().setIsSet(true);
    pointer = at(600, 400);
    tick(5);
    ASSERT_EQ(ticks(), 5);

    // Opening a top menu zeroes the count, so one more tick makes it only 1.
    OpenTopMenu(screen, 2);
    EXPECT_EQ(ticks(), 0);
    tick();
    EXPECT_TRUE(layer(0).Visible()) << "a menu opened now stays open";
    EXPECT_EQ(ticks(), 1);
}

TEST_F(MenuLayers, EnteringAnotherTopButtonClosesTheOpenMenu) {
    OpenTopMenu(screen, 1);
    openChild(1, at(300, 80));
    openChild(2, at(400, 80));
    ActivateTopButton(screen, 2);
    EXPECT_FALSE(anyLayerShown());
    EXPECT_FALSE(layer(0).SubMenuActive());
    EXPECT_FALSE(layer(1).SubMenuActive());
}

TEST_F(MenuLayers, EnteringTheOpenTopButtonKeepsLayerZeroOnly) {
    OpenTopMenu(screen, 1);
    openChild(1, at(300, 80));
    openChild(2, at(400, 80));
    ActivateTopButton(screen, 1);
    EXPECT_TRUE(layer(0).Visible());
    EXPECT_FALSE(layer(1).Visible());
    EXPECT_FALSE(layer(2).Visible());
    // Layer 0 keeps its open-submenu mark set by openChild, while layer 1's is cleared.
    EXPECT_TRUE(layer(0).SubMenuActive());
    EXPECT_FALSE(layer(1).SubMenuActive());

    // Without an open child nothing changes.
    ActivateTopButton(screen, 1);
    EXPECT_TRUE(layer(0).Visible());
}

TEST_F(MenuLayers, ALayerClosesItsChildOnRequest) {
    const struct {
        int asking;
        bool layer1Shown, layer2Shown;
        bool layer0Active, layer1Active;
    } cases[] = {
        {0, false, false, true, true},
        {1, true, false, false, true},
        {2, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        OpenTopMenu(screen, 1);
        openChild(1, at(300, 80));
        openChild(2, at(400, 80));
        // All three layers start active so each case shows which Active flags are cleared.
        for (int i : {0, 1, 2}) layer(i).setActive(true);
        CloseSubmenus(screen, c.asking);
        EXPECT_TRUE(layer(0).Visible());
        EXPECT_EQ(layer(1).Visible(), c.layer1Shown) << c.asking;
        EXPECT_EQ(layer(2).Visible(), c.layer2Shown) << c.asking;
        EXPECT_EQ(layer(0).Active(), c.layer0Active) << c.asking;
        EXPECT_EQ(layer(1).Active(), c.layer1Active) << c.asking;
    }
}

TEST_F(MenuLayers, HelpPopupClosesAwayFromItAndFromTheHelpButton) {
    auto* header2 = new QWidget(&screen);
    header2->setGeometry(gAreaLeftPx + 1, gAreaTopPx + 101, 798, 30);
    UcMenuTolvane popup(&screen);
    popup.setGeometry(gAreaLeftPx + 560, gAreaTopPx + 131, 120, 56);
    int cleaned = 0;
    // Shadows the fixture's tick: it places the pointer, then runs the help auto-hide n times with
    // a callback that counts cleanups.
    auto tick = [&](QPoint p, int n = 1) {
        pointer = p;
        for (int k = 0; k < n; ++k) AutoHideHelpMenu(&popup, header2, [&] { ++cleaned; });
    };

    tick(popup.geometry().center());
    // Points in the help button's column of the header strip (y 101 to 131) keep the count at 0.
    tick(at(600, 110), 10); // the help button's column of the header
    tick(at(585, 131));     // its edges count
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(gAutoHideCounters(kHelpCounter).TickCount, 0);

    // Five ticks at x 638 count, and the sixth, at (100, 400), hides the popup, calls the cleanup
    // once and zeroes the count.
    tick(at(638, 110), 5); // beside the column
    EXPECT_TRUE(popup.Visible());
    tick(at(100, 400));
    EXPECT_FALSE(popup.Visible());
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(gAutoHideCounters(kHelpCounter).TickCount, 0);

    tick(at(100, 400), 10); // a hidden popup counts nothing
    EXPECT_EQ(gAutoHideCounters(kHelpCounter).TickCount, 0);
}

} // namespace
