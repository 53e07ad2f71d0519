/*
 * Drives the menu panel model from loading an entry list through layout, scrolling, paging, hover,
 * clicks and the grace period after a child opens. The helpers build entry lists the way the
 * database readers hand them over and read back which entry each row shows. SetEntries only stores
 * a list; rows, sizes and scrolling change at the next Build, so most tests build before any
 * pointer move or click. From the expected numbers, rows are 18 px tall and a panel is its rows
 * times 18 plus 2: five rows make 92.
 */
#include "controls/models/MenuPanelModel.h"
#include "controls/Palette.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A menu list as the database readers hand it over.
MenuEntryList EntryList(const std::vector<MenuEntry>& entries) {
    // Appending one entry at a time keeps Count equal to the number of entries, and the panel
    // reads only up to that count.
    MenuEntryList list;
    for (const MenuEntry& entry : entries) {
        list.Append(entry);
    }
    return list;
}

// Captions run Entry 0, Entry 1 and so on, and `children` sets the has-submenu flag on every entry
// alike.
MenuEntryList MenuNumbered(int count, bool children = false) {
    std::vector<MenuEntry> entries;
    for (int k = 0; k < count; ++k) {
        entries.push_back({QStringLiteral("Entry %1").arg(k), children});
    }
    return EntryList(entries);
}

// Lists each row's entry index from top to bottom; arrow rows are not in Rows, so a scrolled panel
// with nine entry rows yields nine indices.
std::vector<int> ShownEntries(const MenuPanelModel& model) {
    std::vector<int> shown;
    for (const auto& row : model.Rows()) {
        shown.push_back(row.entry);
    }
    return shown;
}

// Both ends are included: MenuRange(0, 8) is the nine indices 0 to 8, and a last below first gives
// an empty vector.
std::vector<int> MenuRange(int first, int last) {
    std::vector<int> range;
    for (int k = first; k <= last; ++k) {
        range.push_back(k);
    }
    return range;
}

// A layer-0 panel of twenty leaves under a limit of 200 px: nine entry rows between two arrow rows.
class MenuPanelScrolled : public ::testing::Test {
protected:
    // 200 px holds eleven 18 px rows plus 2, two of them arrows, which leaves nine entry rows;
    // twenty entries can then scroll eleven steps, to entries 11 to 19.
    void SetUp() override {
        model.setMenuLayer(0);
        model.SetEntries(MenuNumbered(20));
        ASSERT_TRUE(model.Build(120, 200));
    }

    MenuPanelModel model;
};

} // namespace

// A second table over the same rule, adding a double zero and a text that is no number; the label
// prints each value through toString so a failure shows which one.
TEST(MenuEntries, HasChildrenValues) {
    const struct {
        QVariant value;
        bool children;
    } cases[] = {
        {0, false},
        {0.0, false},
        {false, false},
        {QStringLiteral("0"), false},
        {QVariant(), false},
        {1, true},
        {-1, true},
        {true, true},
        {QStringLiteral("1"), true},
        {QStringLiteral("Error ID Menu 12"), true},
        {QStringLiteral(""), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasChildrenValue(c.value), c.children) << c.value.toString().toStdString();
    }
}

TEST(MenuEntries, SeparatorsAreTwoDashesBetweenBlanks) {
    const struct {
        const char* caption;
        bool separator;
    } cases[] = {
        {" -- ", true}, {"--", true},   {"  grammar ", false},
        {"", false},    {"---", false}, {"\t--", false}, // only blanks are trimmed
    };
    for (const auto& c : cases) {
        EXPECT_EQ((MenuEntry{QString::fromUtf8(c.caption), true}.IsSeparator()), c.separator) << c.caption;
    }
}

// The panel reads the smaller of Count and the entries held, and nothing when Count is negative or
// the list is empty: a count of 5 over 4 entries reads 4, and a count of -4 reads 0.
TEST(MenuEntries, CountIsBoundByTheListItCounts) {
    const struct {
        int count;
        int size;
        size_t read;
    } cases[] = {
        {3, 3, 3},  {2, 3, 2}, // the panel reads only what the count says
        {5, 4, 4},             // and never past the entries there are
        {-4, 3, 0}, {3, 0, 0},
    };
    for (const auto& c : cases) {
        MenuEntryList list = MenuNumbered(c.size);
        // Count is overwritten after the list is filled so that it can disagree with the entries,
        // which Append alone never lets happen.
        list.Count = c.count;
        MenuPanelModel model;
        model.SetEntries(list);
        EXPECT_EQ(model.PendingEntries().size(), c.read) << c.count << " of " << c.size;
    }
}

// --- Lists read as they scroll ------------------------------------------------------------------------

namespace {

// A list of `total` entries that hands its first page to the panel and reads the rest on demand, counting
// what it is asked for.
struct PagedList {
    explicit PagedList(int total) : total(total) {}

    // Pads the index to six digits after the eight characters of "Account ", so entry 42 reads
    // Account 000042 and mid(8) turns it back into 42.
    static QString Caption(int k) { return QStringLiteral("Account %1").arg(k, 6, 10, QLatin1Char('0')); }
    // Stops at total, so a read that starts at or past the end returns nothing; that empty read is
    // how the panel learns the list has ended.
    std::vector<MenuEntry> Read(int first, int count) const {
        std::vector<MenuEntry> entries;
        for (int k = first; k < std::min(total, first + count); ++k) entries.push_back({Caption(k), false});
        return entries;
    }
    // Only a full first page gets a More reader, because a shorter one already holds the whole
    // list. The reader captures this, so the PagedList must outlive every build and step of the
    // model it feeds.
    MenuEntryList List() {
        MenuEntryList list;
        for (MenuEntry& entry : Read(0, MenuPanelModel::PageRows)) list.Append(std::move(entry));
        if (list.Count == MenuPanelModel::PageRows) {
            list.More = [this](const MenuEntry& after, int count) {
                // Counts each further read so the tests can check how many pages the panel asked
                // for.
                ++reads;
                // The next entry after the caption, as a query by key finds it.
                return Read(after.caption.mid(8).toInt() + 1, count);
            };
        }
        return list;
    }

    int total;
    int reads = 0;
};

} // namespace

TEST(MenuPanelPaging, ShowsWhatFitsAndReadsTheRestAsItScrolls) {
    const struct {
        int total;
        double maxHeight;
        bool scrolling;
        int readsToOpen;
    } cases[] = {
        {10, 200, false, 0},                         // a short list is whole
        {100000, 200, true, 0},                      // the first page holds more than fits
        {100000, 2000, true, 3},                     // a taller panel reads up to what fits and one more
        {3 * MenuPanelModel::PageRows, 0, false, 3}, // no limit: the whole list, to the read that finds none
    };
    // A fresh source for each case keeps the read count per case; a limit of 0 means no height
    // limit.
    for (const auto& c : cases) {
        PagedList source(c.total);
        MenuPanelModel model;
        model.SetEntries(source.List());
        ASSERT_TRUE(model.Build(100, c.maxHeight));
        EXPECT_EQ(model.IsScrolling(), c.scrolling) << c.total << " under " << c.maxHeight;
        EXPECT_EQ(source.reads, c.readsToOpen) << c.total << " under " << c.maxHeight;
        // Only a panel that does not scroll has loaded its whole list, so only then must the entry
        // count equal total.
        if (!c.scrolling) {
            EXPECT_EQ(int(model.Entries().size()), c.total);
        }
    }
}

TEST(MenuPanelPaging, StepsThroughEveryEntryToTheLastAndReportsItsIndex) {
    PagedList source(100);
    MenuPanelModel model;
    model.setMenuLayer(1);
    model.SetEntries(source.List());
    ASSERT_TRUE(model.Build(100, 200)); // nine entry rows
    int steps = 0;
    // Steps while the down arrow is active; a step past the entries read so far makes the panel
    // call More for another page, and the 200-step guard fails the test instead of looping
    // forever.
    while (model.DownArrow().active) {
        model.StepDown();
        ASSERT_LT(++steps, 200);
    }
    // The top moves from 0 to 91, the last place where nine rows still end on entry 99.
    EXPECT_EQ(steps, 100 - 9);
    EXPECT_EQ(ShownEntries(model), MenuRange(91, 99));
    EXPECT_EQ(int(model.Entries().size()), 100) << "read to the end and no further";
    // Row 8 is the last entry row, and its click reports the entry's place in the whole list, 99,
    // not its row number.
    const auto click = model.ClickRow(8);
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->LocalIndex, 99);
    EXPECT_EQ(click->Button, PagedList::Caption(99));
    // One step back shows entries 90 to 98 and makes the down arrow active again.
    model.StepUp();
    EXPECT_EQ(ShownEntries(model), MenuRange(90, 98));
    EXPECT_TRUE(model.DownArrow().active);
}

TEST(MenuPanelPaging, ListEndingOnAPageBoundaryEndsThere) {
    PagedList source(2 * MenuPanelModel::PageRows);
    MenuPanelModel model;
    model.SetEntries(source.List());
    ASSERT_TRUE(model.Build(100, 200));
    while (model.DownArrow().active) model.StepDown();
    // With exactly two full pages, the read after the second page comes back empty, so the panel
    // holds just the entries that exist and the last row shows the last of them.
    EXPECT_EQ(int(model.Entries().size()), 2 * MenuPanelModel::PageRows);
    EXPECT_EQ(model.Rows().back().entry, 2 * MenuPanelModel::PageRows - 1);
}

TEST(MenuPanelPaging, ReadsNoMoreThanAClickCanName) {
    PagedList source(MenuPanelModel::MaxEntries + 500);
    MenuPanelModel model;
    model.SetEntries(source.List());
    ASSERT_TRUE(model.Build(100, 0));
    // With no height limit the panel would read everything, yet it stops at MaxEntries although
    // 500 more entries are there.
    EXPECT_EQ(int(model.Entries().size()), MenuPanelModel::MaxEntries);
}

TEST(MenuPanelLayout, RowsAndSizeFollowTheListAndTheLimit) {
    const struct {
        int count;
        double maxHeight;
        bool scrolling;
        int height;
        int entryRows;
    } cases[] = {
        {20, 200, true, 200, 9},    {5, 92, false, 92, 5},                            // exactly fits
        {5, 91, true, 74, 2},                                                         // one pixel less
        {300, 0, false, 5402, 300}, {20, 200.9, true, 200, 9}, {20, 30, true, 56, 1}, // too little room: three rows
        {20, -16, true, 56, 1}, // a child opening upward from the first row
        {2, -16, false, 38, 2}, // fits in three rows, so it does not scroll
        {1, 1e12, false, 20, 1},
    };
    // Heights trace rows times 18 plus 2. Five entries need 92 px and fit. At 91 px the panel
    // scrolls with four rows (74 px), two of them entries. Any limit under 56 px, negative
    // included, still gives three rows with one entry between the arrows. A limit of 200.9 keeps
    // the 200 of eleven whole rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        MenuPanelModel model;
        model.SetEntries(MenuNumbered(c.count));
        ASSERT_TRUE(model.Build(50, c.maxHeight));
        const auto label = testing::Message() << c.count << " entries under " << c.maxHeight;
        EXPECT_EQ(model.IsScrolling(), c.scrolling) << label;
        EXPECT_EQ(model.Height(), c.height) << label;
        EXPECT_EQ(model.DefHeight(), c.height) << label;
        EXPECT_EQ(ShownEntries(model), MenuRange(0, c.entryRows - 1)) << label;
        // Entry rows start 1 px down, or one arrow row lower at 19 when scrolling, so the last
        // entry row's top is firstTop plus 18 per further row: 19 + 18 × 8 = 163 for nine rows.
        const int firstTop = c.scrolling ? 19 : 1;
        EXPECT_EQ(model.Rows().back().top, firstTop + 18 * (c.entryRows - 1)) << label;
    }
}

TEST(MenuPanelLayout, WidthFollowsTheWidestCaptionWithinTheWorkArea) {
    const struct {
        int widest;
        int width;
        int defWidth;
    } cases[] = {{0, 25, 2}, {1, 26, 1}, {120, 145, 120}, {773, 798, 773}, {774, 798, 773}, {5000, 798, 773}};
    // Width is the widest caption plus 25, capped at 798: 120 gives 145, and anything from 773 up
    // gives 798. DefWidth follows the caption up to 773, and a zero-width caption still yields a
    // 25 px panel.
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        MenuPanelModel model;
        model.SetEntries(MenuNumbered(2));
        ASSERT_TRUE(model.Build(c.widest, 0));
        EXPECT_EQ(model.Width(), c.width) << c.widest;
        EXPECT_EQ(model.DefWidth(), c.defWidth) << c.widest;
        EXPECT_EQ(MenuPanelModel::PanelWidth(c.widest), c.width) << c.widest;
    }
}

TEST(MenuPanelLayout, WidthStaysWithinTheRoomTheHostGives) {
    const struct {
        const char* why;
        int widest;
        int maxWidth;
        int width;
        int defWidth;
    } cases[] = {
        {"a short caption", 100, 300, 125, 100},
        {"a caption exactly filling the room", 275, 300, 300, 275},
        {"one pixel more is cut", 276, 300, 300, 275},
        {"far over the room", 100000, 300, 300, 275},
        {"no limit: the work area", 100000, 0, 798, 773},
        {"never beyond the work area", 100000, 5000, 798, 773},
        {"a room narrower than the arrow column: the narrowest panel", 50, 10, 25, 2},
        {"a room below nothing: the narrowest panel", 50, -15, 25, 2},
    };
    // maxWidth caps the same sum: a room of 300 leaves 275 for captions, so 276 is cut to 275. A
    // room of 0 falls back to the 798 px work-area limit, and a larger room never goes beyond it.
    // Any room under 25, negative included, gives the 25 px panel.
    for (const auto& c : cases) {
        MenuPanelModel model;
        model.SetEntries(MenuNumbered(2));
        ASSERT_TRUE(model.Build(c.widest, 0, c.maxWidth)) << c.why;
        EXPECT_EQ(model.Width(), c.width) << c.why;
        EXPECT_EQ(model.DefWidth(), c.defWidth) << c.why;
        EXPECT_EQ(MenuPanelModel::PanelWidth(c.widest, c.maxWidth), c.width) << c.why;
    }
}

TEST(MenuPanelLayout, HeightOfAScrollingPanelIgnoresTheList) {
    const struct {
        double maxHeight;
        int height;
    } cases[] = {{200, 200}, {201, 200}, {56, 56}, {55, 56}, {0, 56}, {-500, 56}};
    // A scrolling panel fills the limit rounded down to whole rows (201 gives 200), with 56 px,
    // three rows, as the floor for any smaller, zero or negative limit.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuPanelModel::ScrollingHeight(c.maxHeight), c.height) << c.maxHeight;
    }
}

TEST(MenuPanelLayout, AnEmptyListLeavesThePanelAsItWas) {
    MenuPanelModel model;
    model.setMenuLayer(1);
    model.SetEntries(MenuNumbered(4));
    ASSERT_TRUE(model.Build(80, 0));
    model.SetEntries(MenuEntryList());
    // Build returns false for an empty list and changes nothing, so the four rows and the 105 px
    // width (80 plus 25) from the first build stay.
    EXPECT_FALSE(model.Build(0, 0));
    EXPECT_EQ(model.Rows().size(), 4u);
    EXPECT_EQ(model.Width(), 105);
}

TEST(MenuPanelLayout, ALongerListKeepsItsRowsAndAShorterOneDropsTheSurplus) {
    MenuPanelModel model;
    model.setMenuLayer(0);
    model.SetEntries(MenuNumbered(6));
    model.Build(40, 0);
    // Row 5 becomes the last highlighted row; after the list shrinks to two rows and is rebuilt,
    // Clean(5) names a row that no longer exists, and row 1 can still take the highlight.
    model.PointerOnRow(5);
    model.SetEntries(MenuNumbered(2));
    EXPECT_EQ(model.Rows().size(), 6u) << "nothing changes before the next build";
    model.Build(40, 0);
    EXPECT_EQ(model.Rows().size(), 2u);
    model.Clean(5);
    EXPECT_EQ(model.PointerOnRow(1), MenuPanelModel::Hover::Highlighted) << "the stale last row is ignored";
    EXPECT_EQ(model.last(), 1);
}

TEST_F(MenuPanelScrolled, StartsAtTheTopWithOnlyTheDownArrowActive) {
    // Eleven visible rows are nine entries plus the two arrow rows; at the top there is nothing
    // above, so only the down arrow works.
    EXPECT_EQ(model.VisibleRows(), 11);
    EXPECT_EQ(model.TopIndex(), 0);
    EXPECT_FALSE(model.UpArrow().active);
    EXPECT_TRUE(model.DownArrow().active);
    EXPECT_EQ(ShownEntries(model), MenuRange(0, 8));
}

TEST_F(MenuPanelScrolled, StepsDownToTheLastEntryAndBackUp) {
    // Eleven steps take the top from 0 to 11, where entries 11 to 19 show. The arrow keeps its
    // hover as it turns inactive, and a step on an inactive arrow leaves the top where it is. The
    // walk back up mirrors this.
    for (int step = 1; step <= 11; ++step) {
        model.StepDown();
        EXPECT_EQ(model.TopIndex(), step);
        EXPECT_EQ(ShownEntries(model), MenuRange(step, step + 8));
        EXPECT_TRUE(model.UpArrow().active);
        EXPECT_EQ(model.DownArrow().active, step < 11) << "step " << step;
    }
    EXPECT_TRUE(model.DownArrow().hover) << "the pointer is on the arrow that just turned inactive";
    model.StepDown();
    EXPECT_EQ(model.TopIndex(), 11) << "an inactive arrow does not step";

    for (int step = 10; step >= 0; --step) {
        model.StepUp();
        EXPECT_EQ(model.TopIndex(), step);
        EXPECT_TRUE(model.DownArrow().active);
    }
    EXPECT_FALSE(model.UpArrow().active);
    EXPECT_TRUE(model.UpArrow().hover);
    model.StepUp();
    EXPECT_EQ(model.TopIndex(), 0);
}

TEST(MenuPanelScrolling, SeparatorsStayEmptyAfterScrolling) {
    MenuPanelModel model;
    model.setMenuLayer(0);
    model.SetEntries(EntryList({{QStringLiteral("a"), true},
                                {QStringLiteral("b"), false},
                                {QStringLiteral("c"), true},
                                {QStringLiteral(" --"), true},
                                {QStringLiteral("e"), false}}));
    // Five entries in 74 px leave two entry rows.
    model.Build(20, 74); // four rows: two entry rows
    ASSERT_TRUE(model.IsScrolling());
    EXPECT_TRUE(model.Rows()[0].arrowShown);
    // After two steps, entries 2 and 3 fill the rows. The row now holding the " --" separator
    // drops both caption and arrow despite its has-submenu flag, and a click on it reports
    // nothing.
    model.StepDown();
    model.StepDown();
    EXPECT_EQ(ShownEntries(model), (std::vector<int>{2, 3}));
    EXPECT_TRUE(model.Rows()[0].captionShown);
    EXPECT_TRUE(model.Rows()[0].arrowShown);
    EXPECT_FALSE(model.Rows()[1].captionShown);
    EXPECT_FALSE(model.Rows()[1].arrowShown) << "a separator is an empty row, whatever its has-submenu value";
    EXPECT_FALSE(model.ClickRow(1).has_value());
}

TEST(MenuPanelScrolling, HoldingAnArrowRepeatsAfterTheFirstDelay) {
    MenuPanelModel model;
    model.SetEntries(MenuNumbered(12));
    model.Build(40, 92); // five rows: three entry rows, nine steps to the end
    // Each tick: the interval the timer has afterwards and the entry on top.
    const struct {
        int interval;
        int top;
    } ticks[] = {{100, 0}, {100, 1}, {100, 2}, {100, 3}, {100, 4}, {100, 5},
                 {100, 6}, {100, 7}, {100, 8}, {100, 9}, {100, 9}};
    // A press only arms the timer with a first delay of 300. The first tick switches to 100
    // without stepping, and each later tick steps once, so eleven ticks reach top 9, and the last
    // finds the arrow inactive and stays. After the release the next tick returns 0.
    EXPECT_EQ(model.PressScroll(false), 300);
    for (size_t k = 0; k < std::size(ticks); ++k) {
        EXPECT_EQ(model.RepeatTick(), ticks[k].interval) << "tick " << k;
        EXPECT_EQ(model.TopIndex(), ticks[k].top) << "tick " << k;
    }
    EXPECT_FALSE(model.DownArrow().active);
    model.ReleaseScroll();
    EXPECT_EQ(model.RepeatTick(), 0);

    // Holding up from 9, the first tick again only changes the interval and the second steps to 8.
    EXPECT_EQ(model.PressScroll(true), 300);
    model.RepeatTick();
    model.RepeatTick();
    EXPECT_EQ(model.TopIndex(), 8);
    model.ReleaseScroll();
    EXPECT_EQ(model.RepeatTick(), 0);
    EXPECT_EQ(model.TopIndex(), 8) << "the tick after the release only stops the timer";
}

TEST_F(MenuPanelScrolled, ClicksReportTheEntrysPlaceInTheList) {
    MenuEntryList list = MenuNumbered(20, true);
    list.Entries[5].caption = QStringLiteral("  paper 2 writing ");
    // The list is set and built again so every entry has children and entry 5 has a padded
    // caption. Three steps put entries 3 to 11 on show, so row 2 is entry 5. Its click reports
    // index 5, the caption trimmed, and Active set because it has children.
    model.SetEntries(list);
    model.Build(120, 200);
    for (int step = 0; step < 3; ++step) {
        model.StepDown();
    }
    const auto child = model.ClickRow(2);
    ASSERT_TRUE(child.has_value());
    EXPECT_EQ(child->LocalIndex, 5);
    EXPECT_EQ(child->Button, QStringLiteral("paper 2 writing"));
    EXPECT_TRUE(child->Active);
    EXPECT_EQ(child->posLeft, 13);
    EXPECT_EQ(child->posTop, 19 + 2 * 18 + 1) << "where the row is on screen";
}

TEST(MenuPanelClicks, ALeafClickChangesNothing) {
    MenuPanelModel model;
    model.setMenuLayer(0);
    model.SetEntries(EntryList({{QStringLiteral(" settings"), true}, {QStringLiteral("exit "), false}}));
    model.Build(60, 0);
    model.PointerOnRow(0);
    // A leaf click reports its index and trimmed caption but no child: Active false, position 0,0
    // and grace slot -1. The highlight on row 0, the last row and the open child all stay as the
    // pointer left them.
    const auto leaf = model.ClickRow(1);
    ASSERT_TRUE(leaf.has_value());
    EXPECT_EQ(leaf->LocalIndex, 1);
    EXPECT_EQ(leaf->Button, QStringLiteral("exit"));
    EXPECT_FALSE(leaf->Active);
    EXPECT_EQ(leaf->posLeft, 0);
    EXPECT_EQ(leaf->posTop, 0);
    EXPECT_EQ(leaf->graceSlot, -1);
    EXPECT_EQ(model.last(), 0);
    EXPECT_EQ(model.ActiveSub(), MenuPanelModel::NoChildOpen);
    EXPECT_EQ(model.Rows()[0].look.back, Palette::Orange);
    EXPECT_EQ(model.Rows()[1].look.back, Palette::Layer0);
}

// A layer-1 panel of four entries with children, the child of row 1 open.
class MenuPanelChildOpen : public ::testing::Test {
protected:
    void SetUp() override {
        model.setMenuLayer(1);
        // The int 1 converts to true, so all four entries have children; AfterChildClick(1) then
        // completes the click the host handled, leaving row 1 highlighted and grace slot 1
        // running.
        model.SetEntries(MenuNumbered(4, 1));
        model.Build(60, 0);
        model.PointerOnRow(1);
        const auto click = model.ClickRow(1);
        ASSERT_TRUE(click.has_value());
        ASSERT_EQ(click->graceSlot, 1);
        model.AfterChildClick(1);
    }

    // Keeps only the last tick's result, which stays true while the grace period is still running.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            running = model.GraceTick(1);
        }
    }

    MenuPanelModel model;
    bool running = true;
};

TEST_F(MenuPanelChildOpen, OtherRowsIgnoreThePointerForSixTicks) {
    EXPECT_EQ(model.ActiveSub(), 1);
    EXPECT_EQ(model.Rows()[1].look.back, Palette::Orange);
    // For six ticks the pointer over another row changes nothing. Once the grace ends, the child's
    // own row still changes nothing, but crossing a different row closes the child and moves the
    // highlight there.
    for (int tick = 0; tick < 6; ++tick) {
        EXPECT_EQ(model.PointerOnRow(3), MenuPanelModel::Hover::Unchanged) << "tick " << tick;
        EXPECT_EQ(model.Rows()[3].look.back, Palette::Layer1);
        Ticks(1);
        EXPECT_EQ(running, tick < 5);
    }
    EXPECT_EQ(model.PointerOnRow(1), MenuPanelModel::Hover::Unchanged) << "the row of the open child";
    EXPECT_EQ(model.PointerOnRow(3), MenuPanelModel::Hover::ChildClosed);
    EXPECT_EQ(model.ActiveSub(), MenuPanelModel::NoChildOpen);
    EXPECT_EQ(model.last(), 3);
    EXPECT_EQ(model.Rows()[1].look.back, Palette::Layer1);
    EXPECT_EQ(model.Rows()[3].look.back, Palette::Orange);
    EXPECT_EQ(model.PointerOnRow(2), MenuPanelModel::Hover::Highlighted);
}

TEST_F(MenuPanelChildOpen, ClickingTheOpenRowAgainRestartsTheGrace) {
    Ticks(5);
    ASSERT_TRUE(running);
    // A second click on the open row starts the six ticks again: after 5 + 5 ticks the grace still
    // runs and blocks hover, and the eleventh tick ends it.
    ASSERT_TRUE(model.ClickRow(1).has_value());
    Ticks(5);
    EXPECT_TRUE(running);
    EXPECT_EQ(model.PointerOnRow(2), MenuPanelModel::Hover::Unchanged);
    Ticks(1);
    EXPECT_FALSE(running);
}

TEST_F(MenuPanelChildOpen, ClickingAnotherChildMovesTheHighlight) {
    Ticks(6);
    // Once the grace has ended, a click on row 3 opens that child and takes the highlight from row
    // 1.
    ASSERT_TRUE(model.ClickRow(3).has_value());
    EXPECT_EQ(model.ActiveSub(), 3);
    EXPECT_EQ(model.Rows()[1].look.back, Palette::Layer1);
    EXPECT_EQ(model.Rows()[3].look.back, Palette::Orange);
}

TEST_F(MenuPanelChildOpen, ARebuildWhileTheHostHandlesTheClickLeavesNoHighlight) {
    ASSERT_TRUE(model.ClickRow(2).has_value());
    // The host shows the panel again and the pointer crosses a row before the click handling ends.
    model.Build(60, 0);
    model.PointerOnRow(0);
    // AfterChildClick arrives after a rebuild and a pointer crossing, and row 0 must still rest in
    // the layer colour instead of keeping a highlight.
    model.AfterChildClick(2);
    EXPECT_EQ(model.Rows()[0].look.back, Palette::Layer1);
}

TEST(MenuPanelLayers, ColoursAndGraceSlotsByLayer) {
    const struct {
        short layer;
        long colour;
        int slot;
    } cases[] = {{0, Palette::Layer0, 0},
                 {1, Palette::Layer1, 1},
                 {2, Palette::Layer2, 1},
                 {3, Palette::Layer2, 1},
                 {-1, Palette::Layer2, 0}};
    MenuPanelModel model;
    EXPECT_EQ(model.LayerColour(), 0) << "black until the first layer is set";
    EXPECT_EQ(model.CaptionColour(), 0);
    // Layers 0 and 1 have their own colours, and any other layer, -1 included, takes Layer2. Grace
    // slot 0 goes to layer 0 and below, slot 1 to every layer from 1 up. Once a layer is set,
    // captions share one colour.
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        model.setMenuLayer(c.layer);
        EXPECT_EQ(model.MenuLayer(), c.layer);
        EXPECT_EQ(model.LayerColour(), c.colour) << c.layer;
        EXPECT_EQ(model.CaptionColour(), Palette::LayerText) << c.layer;
        EXPECT_EQ(MenuPanelModel::GraceSlot(c.layer), c.slot) << c.layer;
    }
}

TEST(MenuPanelLayers, ADeepLayerWithChildrenSharesTheLastGraceSlot) {
    MenuPanelModel model;
    model.setMenuLayer(3);
    model.SetEntries(MenuNumbered(3, 1));
    model.Build(30, 0);
    // Layer 3 has no slot of its own, so its child click uses slot 1, and that grace at once stops
    // the hover on other rows.
    const auto click = model.ClickRow(0);
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->graceSlot, 1);
    EXPECT_TRUE(model.GraceRunning(1));
    EXPECT_EQ(model.PointerOnRow(2), MenuPanelModel::Hover::Unchanged);
}

TEST(MenuPanelLayers, ANewLayerColourReachesRowsOnlyWhenTheyRest) {
    MenuPanelModel model;
    model.setMenuLayer(0);
    model.SetEntries(MenuNumbered(3));
    model.Build(30, 0);
    // Setting the layer alone repaints nothing. Rows and the panel back keep Layer0 until a row
    // rests, here row 0 once the pointer moves on to row 1, while untouched row 2 keeps the old
    // colour.
    model.setMenuLayer(2);
    EXPECT_EQ(model.Rows()[0].look.back, Palette::Layer0);
    EXPECT_EQ(model.PanelBack(), Palette::Layer0);
    model.PointerOnRow(0);
    model.PointerOnRow(1);
    EXPECT_EQ(model.Rows()[0].look.back, Palette::Layer2);
    EXPECT_EQ(model.Rows()[2].look.back, Palette::Layer0);
}

TEST_F(MenuPanelScrolled, ScrollRowsTakeTheHoverAndGiveItBack) {
    // Moving onto the down arrow highlights the arrow row and lets row 4 rest, yet last still
    // names row 4. Moving back onto a row returns the arrow row to the layer colour without
    // deactivating it.
    model.PointerOnRow(4);
    model.PointerOnScrollRow(false);
    EXPECT_EQ(model.ScrollRowBack(false), Palette::Orange);
    EXPECT_TRUE(model.DownArrow().hover);
    EXPECT_EQ(model.Rows()[4].look.back, Palette::Layer0) << "the highlighted row rests";
    EXPECT_EQ(model.last(), 4);
    model.PointerOnRow(2);
    EXPECT_EQ(model.ScrollRowBack(false), Palette::Layer0);
    EXPECT_FALSE(model.DownArrow().hover);
    EXPECT_TRUE(model.DownArrow().active);
}
