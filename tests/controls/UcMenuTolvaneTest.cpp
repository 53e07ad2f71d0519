/*
 * Tests a menu panel that shows a list of entries as 18-pixel rows, with arrow rows at the top and
 * bottom when the list is taller than the maximum height. Entries builds lists of "Entry k"
 * captions. Open hides the panel, sets its maximum height in twips and its entries, and shows it
 * again, because a new list only takes effect at the next show. Helpers read row tops from the
 * panel's model and sample pixels on captions and arrows. Named timers are ticked by invoking
 * their timeout signal, so no real time passes. The tests cover sizing, scrolling and repeat,
 * highlight, separators, the child-entry grace period, lists read as they scroll, clamped heights
 * and elided captions.
 */
#include "controls/UcMenuTolvane.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace controltest;

namespace {

MenuEntryList Entries(int count, bool children = false) {
    MenuEntryList list;
    for (int k = 0; k < count; ++k) {
        list.Append({QStringLiteral("Entry %1").arg(k), children});
    }
    return list;
}

// A screen holding one layer-0 panel, placed and filled the way the menu code does it.
class UcMenuTolvaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.resize(900, 700);
        panel = new UcMenuTolvane(&screen);
        panel->hide();
        panel->setMenuLayer(0);
        // The position is in twips at 15 per pixel, so the panel sits at 20,51 on the screen.
        panel->Move(15 * 20, 15 * 51);
        screen.show();
    }

    // The count is passed apart from the list, and the maximum height is set before the entries,
    // all while hidden.
    void Open(const MenuEntryList& list, int count, float maxHeight = 0) {
        panel->hide();
        panel->setMaxHeight(maxHeight);
        panel->SetEntries(list.Entries, count);
        panel->show();
    }

    const MenuPanelModel& model() const { return panel->Model(); }
    int RowTop(int r) const { return model().Rows().at(r).top; }
    // A point of row r's caption label that its text never covers.
    QPoint RowPoint(int r) const { return QPoint(2, RowTop(r) + 9); }
    QColor RowBack(int r) { return PixelAt(panel, RowPoint(r)); }
    QPoint DownRow() const { return QPoint(3, panel->height() - 10); }
    QPoint UpRow() const { return QPoint(3, 10); }
    // The middle of an arrow picture's fill: blue-grey in an active arrow, the background in an inactive one.
    QColor ArrowFill(bool up) {
        // The arrow picture is 20 pixels wide and centred across the panel width of 25 + DefWidth.
        // The sample is taken 9 pixels in and 6 down from the picture's top, which is 4 for up and
        // height - 15 for down.
        const int left = (25 + model().DefWidth() - 20) / 2;
        return PixelAt(panel, QPoint(left + 9, (up ? 4 : panel->height() - 15) + 6));
    }
    QTimer* Timer(const char* name) { return panel->findChild<QTimer*>(QString::fromLatin1(name)); }
    // Invoking timeout runs the timer's handler at once, whether or not the timer is running.
    static void Tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }
    // Whether every pixel of area shows colour.
    static bool Plain(const QImage& picture, const QRect& area, const QColor& colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixelColor(x, y).rgb() != colour.rgb()) {
                    return false;
                }
            }
        }
        return true;
    }

    QWidget screen;
    UcMenuTolvane* panel = nullptr;
};

} // namespace

TEST_F(UcMenuTolvaneTest, TwentyEntriesUnderThreeThousandTwipsScrollInElevenRows) {
    // 3000 twips are 200 pixels: a 19-pixel up row, nine entry rows of 18, and a 19-pixel down
    // row. The width is the widest caption plus 25 pixels, and DefWidth is that caption width in
    // twips.
    Open(Entries(20), 20, 3000);
    const int widest = TextWidth(VerdanaFont(), QStringLiteral("Entry 19"));
    EXPECT_EQ(panel->size(), QSize(25 + widest, 200));
    EXPECT_EQ(panel->Height(), 3000);
    EXPECT_EQ(panel->DefWidth(), 15.0f * widest);
    ASSERT_EQ(model().Rows().size(), 9u);
    EXPECT_EQ(RowTop(0), 19);
    EXPECT_EQ(RowTop(8), 19 + 8 * 18);
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::Layer0)) << "nothing above: hollow";
    EXPECT_EQ(ArrowFill(false), Bgr(Palette::BlueGrey));
    const QImage picture = Picture(panel);
    EXPECT_EQ(picture.pixelColor(0, 0), Bgr(Palette::LayerBorder));
    EXPECT_EQ(picture.pixelColor(panel->width() - 1, 199), Bgr(Palette::LayerBorder));
    EXPECT_TRUE(Shows(picture, QRect(1, 19, 40, 18), Bgr(Palette::LayerText)));

    PointerMove(panel, DownRow());
    // Twenty entries in nine rows can scroll 20 - 9 = 11 times; the twelfth click leaves TopIndex
    // at 11.
    for (int step = 1; step <= 11; ++step) {
        Click(panel, DownRow());
    }
    EXPECT_EQ(model().TopIndex(), 11);
    EXPECT_EQ(model().Rows().front().entry, 11);
    EXPECT_EQ(model().Rows().back().entry, 19);
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::BlueGrey));
    EXPECT_EQ(PixelAt(panel, DownRow()), Bgr(Palette::Orange)) << "the pointer is on the down row";
    EXPECT_EQ(ArrowFill(false), Bgr(Palette::Orange)) << "hollow on the hover colour";
    Click(panel, DownRow());
    EXPECT_EQ(model().TopIndex(), 11);
}

TEST_F(UcMenuTolvaneTest, TheHighlightStaysUntilCleanOrTheNextRow) {
    MenuEntryList list = Entries(4);
    list.Entries[1].hasChildren = true;
    Open(list, 4);
    // The child arrow's place to the right of the caption, kept 14 pixels wide so it stays inside
    // the border.
    const QRect arrow(model().DefWidth() + 10, RowTop(1), 14, 14); // short of the border
    EXPECT_TRUE(Plain(Picture(panel), arrow, Bgr(Palette::Layer0))) << "an arrow at rest is invisible";

    PointerMove(panel, RowPoint(1));
    EXPECT_EQ(RowBack(1), Bgr(Palette::Orange));
    EXPECT_FALSE(Plain(Picture(panel), arrow, Bgr(Palette::Orange))) << "the arrow shows on the highlight";
    PointerMove(panel, QPoint(0, 0));
    // The highlight survives the pointer leaving, because the panel only changes it when another
    // row takes the pointer or Clean is called.
    PointerMove(&screen, QPoint(5, 5));
    EXPECT_EQ(RowBack(1), Bgr(Palette::Orange)) << "the panel gets no notice when the pointer leaves";

    PointerMove(panel, RowPoint(3));
    EXPECT_EQ(RowBack(1), Bgr(Palette::Layer0));
    EXPECT_EQ(RowBack(3), Bgr(Palette::Orange));
    panel->Clean(3);
    EXPECT_EQ(RowBack(3), Bgr(Palette::Layer0));
    // The test fails if Clean on a row past the list's end throws.
    panel->Clean(40);
}

TEST_F(UcMenuTolvaneTest, ASeparatorIsAnEmptyRowThatCannotBeHighlighted) {
    MenuEntryList list = Entries(3);
    // A caption of dashes with surrounding blanks counts as a separator: moving onto it keeps row
    // 0 lit, nothing is drawn in the row, and a click there raises no Click.
    list.Entries[1].caption = QStringLiteral("  -- ");
    Open(list, 3);
    PointerMove(panel, RowPoint(0));
    PointerMove(panel, RowPoint(1));
    EXPECT_EQ(panel->last(), 0);
    const QImage picture = Picture(panel);
    EXPECT_EQ(picture.pixelColor(RowPoint(0)), Bgr(Palette::Orange));
    const QRect separator(1, RowTop(1), panel->width() - 2, 18);
    EXPECT_FALSE(Shows(picture, separator, Bgr(Palette::LayerText)));
    EXPECT_FALSE(Shows(picture, separator, Bgr(Palette::Orange)));
    QSignalSpy clicks(panel, &UcMenuTolvane::Click);
    Click(panel, RowPoint(1));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(UcMenuTolvaneTest, AChildClickHoldsTheOtherRowsForSixGraceTicks) {
    MenuEntryList list = Entries(4, true);
    list.Entries[1].caption = QStringLiteral(" grammar  ");
    Open(list, 4);
    QSignalSpy clicks(panel, &UcMenuTolvane::Click);
    QSignalSpy closes(panel, &UcMenuTolvane::clearSubmenu);
    PointerMove(panel, RowPoint(1));
    Click(panel, RowPoint(1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    // Click reports the caption trimmed of blanks and the flag that the entry has children. The
    // fifth argument is the row's place in twips: 15 * (RowTop(1) + 1).
    EXPECT_EQ(clicks.at(0).at(1).toString(), QStringLiteral("grammar"));
    EXPECT_TRUE(clicks.at(0).at(2).toBool());
    EXPECT_EQ(clicks.at(0).at(3).toFloat(), 13.0f);
    EXPECT_EQ(clicks.at(0).at(4).toFloat(), 15.0f * (RowTop(1) + 1));
    EXPECT_EQ(panel->ActiveSub(), 1);

    // The grace timer of a layer-0 panel is tmrWait(0), running at 250 ms; layer 1's timer stays
    // idle.
    QTimer* grace = Timer("tmrWait(0)");
    ASSERT_NE(grace, nullptr);
    EXPECT_TRUE(grace->isActive());
    EXPECT_EQ(grace->interval(), 250);
    EXPECT_FALSE(Timer("tmrWait(1)")->isActive());
    // During the first five ticks a pointer move to row 3 changes nothing. After the sixth the
    // timer stops, and the next move raises clearSubmenu(0) and moves the highlight.
    for (int tick = 0; tick < 5; ++tick) {
        Tick(grace);
        PointerMove(panel, RowPoint(3));
    }
    EXPECT_EQ(closes.count(), 0);
    EXPECT_EQ(RowBack(1), Bgr(Palette::Orange));
    EXPECT_EQ(RowBack(3), Bgr(Palette::Layer0));
    Tick(grace);
    EXPECT_FALSE(grace->isActive());
    PointerMove(panel, RowPoint(3));
    ASSERT_EQ(closes.count(), 1);
    EXPECT_EQ(closes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(RowBack(1), Bgr(Palette::Layer0));
    EXPECT_EQ(RowBack(3), Bgr(Palette::Orange));
    EXPECT_EQ(panel->ActiveSub(), MenuPanelModel::NoChildOpen);
}

TEST_F(UcMenuTolvaneTest, AClickOnAScrolledPanelReportsTheEntrysIndexInTheList) {
    panel->setMenuLayer(1);
    Open(Entries(20, 1), 20, 3000);
    for (int step = 0; step < 3; ++step) {
        Click(panel, DownRow());
    }
    QSignalSpy clicks(panel, &UcMenuTolvane::Click);
    Click(panel, RowPoint(2));
    ASSERT_EQ(clicks.count(), 1);
    // Three down clicks make TopIndex 3, so screen row 2 shows entry 5, and Click reports that
    // list index.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);
    EXPECT_EQ(clicks.at(0).at(1).toString(), QStringLiteral("Entry 5"));
    EXPECT_EQ(clicks.at(0).at(4).toFloat(), 15.0f * (19 + 2 * 18 + 1)) << "the row's place on screen";
    // A layer-1 panel starts its own grace timer, tmrWait(1).
    EXPECT_TRUE(Timer("tmrWait(1)")->isActive());
}

TEST_F(UcMenuTolvaneTest, AListReadAsItScrollsShowsAndReportsTheEntriesReadLater) {
    // The first page, and a reader of the entries after a given one.
    auto caption = [](int k) { return QStringLiteral("Learner %1").arg(k); };
    MenuEntryList list;
    for (int k = 0; k < MenuPanelModel::PageRows; ++k) list.Append({caption(k), false});
    int reads = 0;
    // More reads the number after the blank in the last known caption and returns up to count
    // further entries, stopping below 1000.
    list.More = [&](const MenuEntry& after, int count) {
        ++reads;
        std::vector<MenuEntry> entries;
        const int first = after.caption.section(' ', 1).toInt() + 1;
        for (int k = first; k < std::min(1000, first + count); ++k) entries.push_back({caption(k), false});
        return entries;
    };
    panel->setMaxHeight(3000); // eleven rows: nine entries
    panel->SetEntries(list);
    panel->show();
    EXPECT_EQ(reads, 0) << "the first page holds what fits";

    QTimer* repeat = Timer("tmrFastScroll");
    Press(panel, DownRow());
    // The first tick only shortens the interval, so PageRows + 1 ticks and the release click
    // scroll past the first page. That makes exactly one call to More.
    for (int tick = 0; tick <= MenuPanelModel::PageRows; ++tick) Tick(repeat);
    Release(panel, DownRow());
    Click(panel, DownRow());
    const int top = model().TopIndex();
    ASSERT_GT(top + 8, MenuPanelModel::PageRows) << "scrolled past the first page";
    EXPECT_EQ(reads, 1);

    QSignalSpy clicks(panel, &UcMenuTolvane::Click);
    Click(panel, RowPoint(8));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), top + 8);
    EXPECT_EQ(clicks.at(0).at(1).toString(), caption(top + 8));
    // Clean takes the highlight off row 8, so the check sees the caption in the text colour and
    // not the highlight.
    panel->Clean(8);
    const QRect lastRow(1, RowTop(8), model().DefWidth(), 18);
    EXPECT_TRUE(Shows(Picture(panel), lastRow, Bgr(Palette::LayerText))) << "the caption read on scrolling is drawn";
}

TEST_F(UcMenuTolvaneTest, AHeldArrowRepeatsAfterTheFirstDelayAndTheReleaseAddsItsClick) {
    Open(Entries(20), 20, 3000);
    QTimer* repeat = Timer("tmrFastScroll");
    ASSERT_NE(repeat, nullptr);
    EXPECT_FALSE(repeat->isActive());
    PointerMove(panel, DownRow());
    Press(panel, DownRow());
    EXPECT_TRUE(repeat->isActive());
    // The first tick of a held arrow only cuts the interval from 300 to 100 ms. The next three
    // each scroll one row, and the release adds one more click, giving 4. After the release the
    // timer stops, so a further tick scrolls nothing.
    EXPECT_EQ(repeat->interval(), 300);
    Tick(repeat);
    EXPECT_EQ(repeat->interval(), 100);
    EXPECT_EQ(model().TopIndex(), 0) << "the first tick only shortens the interval";
    for (int tick = 0; tick < 3; ++tick) {
        Tick(repeat);
    }
    EXPECT_EQ(model().TopIndex(), 3);
    Release(panel, DownRow());
    EXPECT_EQ(model().TopIndex(), 4);
    Tick(repeat);
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(model().TopIndex(), 4);

    // From 4, one shortening tick and ten repeats would go below zero, but the top stops at 0. A
    // release on row 3 away from the arrow adds no click.
    Press(panel, UpRow());
    Tick(repeat);
    for (int tick = 0; tick < 10; ++tick) {
        Tick(repeat);
    }
    EXPECT_EQ(model().TopIndex(), 0) << "stops at the first entry";
    Release(panel, RowPoint(3));
    EXPECT_EQ(model().TopIndex(), 0);
}

TEST_F(UcMenuTolvaneTest, LongListsOddCaptionsAndNullsShowAndScroll) {
    MenuEntryList list = Entries(300);
    list.Entries[3].caption = QString();
    list.Entries[7].caption = QString();
    list.Entries[10].caption = QStringLiteral("A caption far wider than any menu panel should ever be: ").repeated(6);
    list.Entries[299].caption = QStringLiteral("The last one");
    Open(list, 300, 3000);
    // The very long caption at entry 10 widens the panel only to 798 pixels.
    EXPECT_EQ(panel->width(), 798);
    EXPECT_TRUE(model().IsScrolling());

    QSignalSpy clicks(panel, &UcMenuTolvane::Click);
    Click(panel, RowPoint(7));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 7);
    // An entry with a null caption is still a row that can be clicked; it reports an empty caption
    // and no children.
    EXPECT_EQ(clicks.at(0).at(1).toString(), QString());
    EXPECT_FALSE(clicks.at(0).at(2).toBool());

    for (int step = 0; step < 400; ++step) {
        Click(panel, DownRow());
    }
    // Three hundred entries in nine rows stop at 300 - 9 = 291, with the down arrow off, so row 8
    // is the last entry, 299.
    EXPECT_EQ(model().TopIndex(), 291);
    EXPECT_FALSE(model().DownArrow().active);
    Click(panel, RowPoint(8));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 299);
    EXPECT_EQ(clicks.at(1).at(1).toString(), QStringLiteral("The last one"));
}

TEST_F(UcMenuTolvaneTest, HeightsTheHostCannotMeanAreClampedToThreeRows) {
    // A negative height, 15 twips (one pixel) and half a twip all give 56 pixels: two 19-pixel
    // arrow rows around a single entry row. getHeight reports 56 * 15 twips.
    for (const float maxHeight : {-240.0f, 15.0f, 0.5f}) {
        Open(Entries(20), 20, maxHeight);
        EXPECT_EQ(panel->height(), 56) << maxHeight;
        EXPECT_EQ(model().Rows().size(), 1u) << maxHeight;
        EXPECT_EQ(panel->getHeight(), 56.0f * 15) << maxHeight;
    }
    Open(Entries(2), 2, -240);
    // Two entries need only 2 * 18 + 2 = 38 pixels, so the panel does not scroll.
    EXPECT_EQ(panel->height(), 38) << "a short list fits";
    EXPECT_FALSE(model().IsScrolling());
}

TEST_F(UcMenuTolvaneTest, ANewListWaitsForTheNextShow) {
    Open(Entries(20), 20, 3000);
    // A list set while the panel is shown leaves the height and the scrolling on the old twenty
    // entries until the next show, which then gives 3 * 18 + 2 = 56 pixels.
    panel->SetEntries(Entries(3));
    EXPECT_EQ(panel->height(), 200);
    for (int step = 0; step < 15; ++step) {
        Click(panel, DownRow());
    }
    EXPECT_EQ(model().Rows().back().entry, 19) << "scrolling keeps to the list on screen";
    panel->hide();
    panel->show();
    EXPECT_EQ(panel->height(), 3 * 18 + 2);
    EXPECT_FALSE(model().IsScrolling());
    EXPECT_EQ(model().Rows().size(), 3u);
}

TEST_F(UcMenuTolvaneTest, HostValues) {
    EXPECT_EQ(panel->ParentMenu(), QStringLiteral("0"));
    panel->setParentMenu(QStringLiteral("1:grammar"));
    EXPECT_EQ(panel->ParentMenu(), QStringLiteral("1:grammar"));

    panel->setMaxHeight(3000);
    EXPECT_EQ(panel->getHeight(), 3000.0f);
    Open(Entries(2), 2, 3000);
    // getHeight returns the maximum height that was set, not the height the list needs.
    EXPECT_EQ(panel->getHeight(), 3000.0f) << "whatever the list";
    EXPECT_EQ(panel->getTextLen(QString()), 0.0f);
    // getTextLen is the Verdana width of the text in twips, 15 per pixel, and 0 for an empty text.
    EXPECT_EQ(panel->getTextLen(QStringLiteral("grammar")),
              15.0f * TextWidth(VerdanaFont(), QStringLiteral("grammar")));

    panel->setActive(true);
    panel->hide();
    // Hiding or showing the panel clears Active, while SubMenuActive keeps the value the host gave
    // it through Open.
    EXPECT_FALSE(panel->Active());
    panel->setActive(true);
    panel->show();
    EXPECT_FALSE(panel->Active());
    panel->setSubMenuActive(true);
    Open(Entries(2), 2);
    EXPECT_TRUE(panel->SubMenuActive()) << "the host's flag";
}

TEST(UcMenuTolvaneFactory, CreatesThePanelByName) {
    QWidget host;
    QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.UcMenuTolvane"), &host);
    EXPECT_STREQ(control->metaObject()->className(), "UcMenuTolvane");
}

TEST_F(UcMenuTolvaneTest, ACaptionWiderThanThePanelIsCutWithAnEllipsis) {
    // Each repetition is 18 characters, so the caption runs to about 100,000 characters, far past
    // the 798-pixel cap.
    const QString longCaption = QStringLiteral("a very long entry ").repeated(5600);
    MenuEntryList list = Entries(3);
    list.Entries[1].caption = longCaption;
    Open(list, 3);
    ASSERT_EQ(panel->width(), 798);
    const int room = model().DefWidth();
    const QImage picture = Picture(panel);
    // Each row as a label of the panel's colours would show it: the long caption cut at the room with an
    // ellipsis, the others whole.
    const QString shown[] = {QStringLiteral("Entry 0"),
                             QFontMetricsF(VerdanaFont()).elidedText(longCaption, Qt::ElideRight, room),
                             QStringLiteral("Entry 2")};
    // Each expected row is drawn with DrawLabel on the panel's background, with a leading blank
    // and the caption elided to DefWidth. It is compared with the panel's pixels over the caption
    // width plus 23, so the cut and the ellipsis must match exactly.
    for (int r = 0; r < 3; ++r) {
        const QRect caption(1, RowTop(r), room + 23, 18);
        QImage expected(caption.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Bgr(Palette::Layer0));
        QPainter painter(&expected);
        painter.setFont(VerdanaFont());
        DrawLabel(painter, QRect(QPoint(0, 0), caption.size()), QLatin1Char(' ') + shown[r], Bgr(Palette::LayerText));
        painter.end();
        EXPECT_EQ(picture.copy(caption).convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32))
            << "row " << r;
    }
    EXPECT_TRUE(shown[1].endsWith(QChar(0x2026)));
}
