/*
 * Checks a fixed-size pager widget whose two number boxes sit between a left and a right arrow and
 * show a two-page window over the pages, by reading pixels of its rendered picture at the fixed
 * spots declared below. Each fixture test starts from a shown window holding one pager with four
 * pages, on page 1. Pointer events go to the pager through QTest. The tests watch the Click
 * signal, the pages it reports and the pager's model of the window. Further tests cover hover and
 * Clean, the library arrow pictures, the factory name and the accessible page tabs with their key
 * turns.
 */
#include "controls/UcPageControl.h"
#include "controls/ControlFactory.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace controltest;

namespace {

// Places on the pager, in pixels: the two arrows, a spot of each box beside its number, each number.
const QPoint LeftArrow(8, 8);
const QPoint RightArrow(70, 8);
// Box spots sit at row 15, low inside each box and clear of its number; a click there counts as a
// click on the number.
const QPoint LeftBoxSpot(20, 15);
const QPoint RightBoxSpot(44, 15);
const QPoint LeftNumber(26, 8);
const QPoint RightNumber(50, 8);
// Column 16 lies between the left arrow's picture and the left frame, which the layout test shows
// light grey at columns 16 and 17.
const QPoint Background(16, 8);
// Column 18 is the first column of the left frame, which runs from 18 to 35.
const QPoint LeftFrame(18, 8);
// Row 7 of an arrow picture: the fill between the outline columns.
const QPoint LeftArrowFill(7, 1 + 7);
// The arrow pictures start at row 1 of the pager. The left picture starts at column 0, so its fill
// column 7 is pager column 7. The right picture is mirrored (column c becomes 15 - c) and starts
// at column 62, since 62 + 16 = 78, the pager's width. Its fill column 15 - 7 = 8 lands on pager
// column 70.
const QPoint RightArrowFill(70, 1 + 7);

// Each number area lies inside its box: columns 23 to 34 inside the left box (19 to 34), and
// columns 47 to 58 inside the right box (43 to 58), rows 1 to 14.
const QRect LeftNumberArea(23, 1, 12, 14);
const QRect RightNumberArea(47, 1, 12, 14);

// Counts the double-click events a watched object receives. Returning false lets each event go on
// to the pager, so the clicks still take effect.
struct DoubleClickCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::MouseButtonDblClick;
        return false;
    }
    int count = 0;
};

// A shown window holding one pager, configured as the screens do: the page count, then page 1.
class UcPageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 60);
        pager = new UcPageControl(&window);
        pager->move(10, 10);
        window.show();
        pager->setNumberOfPages(4);
        pager->setCurrentPage(1);
    }

    // Sends a left press and release at a point given in pager coordinates, not window
    // coordinates.
    void ClickAt(QPoint pos) { QTest::mouseClick(pager, Qt::LeftButton, Qt::NoModifier, pos); }

    // Collects the page argument of each Click emission, in the order they were raised.
    std::vector<int> Reported(const QSignalSpy& spy) {
        std::vector<int> pages;
        for (const auto& arguments : spy) {
            pages.push_back(arguments.at(0).toInt());
        }
        return pages;
    }

    // Box colours and number colours of both sides.
    void ExpectBoxes(bool leftCurrent, bool rightCurrent, const char* what) {
        const QImage picture = Picture(pager);
        const auto expect = [&](QPoint spot, const QRect& number, bool current, const char* side) {
            // The current page's box is orange with a navy number. Any other box is blue-grey with
            // a white number.
            EXPECT_EQ(picture.pixelColor(spot), Bgr(current ? Palette::Orange : Palette::BlueGrey)) << what << side;
            EXPECT_TRUE(Shows(picture, number, Bgr(current ? Palette::Navy : Palette::White))) << what << side;
        };
        expect(LeftBoxSpot, LeftNumberArea, leftCurrent, ": left box");
        expect(RightBoxSpot, RightNumberArea, rightCurrent, ": right box");
    }

    // Fill colours of the arrows: blue-grey active, orange hover, background inactive.
    void ExpectArrows(long left, long right, const char* what) {
        const QImage picture = Picture(pager);
        EXPECT_EQ(picture.pixelColor(LeftArrowFill), Bgr(left)) << what << ": left arrow";
        EXPECT_EQ(picture.pixelColor(RightArrowFill), Bgr(right)) << what << ": right arrow";
    }

    QWidget window;
    UcPageControl* pager = nullptr;
};

} // namespace

// Both a plain resize and the host-facing Move are ignored. Width and Height report 15 units per
// pixel: 78 * 15 = 1170 and 18 * 15 = 270.
TEST_F(UcPageControlTest, KeepsItsSizeWhateverTheHostAsks) {
    pager->resize(300, 40);
    pager->Move(0, 0, 3000, 600);
    EXPECT_EQ(pager->size(), QSize(78, 18));
    EXPECT_EQ(pager->Width(), 78 * 15);
    EXPECT_EQ(pager->Height(), 18 * 15);
}

TEST_F(UcPageControlTest, TheFactoryCreatesItByName) {
    // The factory returns an unparented widget, so the unique_ptr owns and deletes it.
    std::unique_ptr<QWidget> created(ControlFactory::Create(QStringLiteral("tvObjDemo.UcPageControl")));
    EXPECT_NE(qobject_cast<UcPageControl*>(created.get()), nullptr);
}

// Library pictures 30 to 32 are the left arrow in looks 0 to 2, and 40 to 42 the right arrow. Each
// is a 16 by 16 picture checked pixel by pixel against the row table.
TEST(UcPageControlPictures, ArrowPicturesFollowTheirPixelTable) {
    // Left arrow, rows 2 to 13: outline columns and the fill between the two outline groups.
    struct Row {
        int row;
        std::vector<int> outline;
        std::vector<int> fill;
    };
    const Row rows[] = {
        {2, {10, 11}, {}},
        {3, {8, 9, 11}, {10}},
        {4, {7, 11}, {8, 9, 10}},
        {5, {5, 6, 11}, {7, 8, 9, 10}},
        {6, {4, 11}, {5, 6, 7, 8, 9, 10}},
        {7, {3, 11}, {4, 5, 6, 7, 8, 9, 10}},
        {8, {3, 11}, {4, 5, 6, 7, 8, 9, 10}},
        {9, {4, 11}, {5, 6, 7, 8, 9, 10}},
        {10, {5, 6, 11}, {7, 8, 9, 10}},
        {11, {7, 11}, {8, 9, 10}},
        {12, {8, 9, 11}, {10}},
        {13, {10, 11}, {}},
    };
    // Looks 0, 1 and 2 fill with blue-grey, orange and light grey. The inactive fill equals the
    // background, so an inactive arrow shows only its outline.
    const long fills[] = {Palette::BlueGrey, Palette::Orange, Palette::LightGrey};
    for (int look = 0; look < 3; ++look) {
        for (const bool right : {false, true}) {
            const QImage picture = LibraryPicture((right ? 40 : 30) + look, QStringLiteral("ARROWHEAD")).toImage();
            ASSERT_EQ(picture.size(), QSize(16, 16));
            QImage expected(16, 16, QImage::Format_RGB32);
            expected.fill(Bgr(Palette::LightGrey));
            for (const Row& row : rows) {
                for (const int c : row.outline) {
                    // The right arrow mirrors each column: outline column 11 of the left arrow
                    // becomes column 4.
                    expected.setPixelColor(right ? 15 - c : c, row.row, Bgr(Palette::Grey));
                }
                for (const int c : row.fill) {
                    expected.setPixelColor(right ? 15 - c : c, row.row, Bgr(fills[look]));
                }
            }
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    EXPECT_EQ(picture.pixelColor(x, y).rgb(), expected.pixelColor(x, y).rgb())
                        << (right ? "right" : "left") << " look " << look << " at " << x << "," << y;
                }
            }
        }
    }
}

// Page 1 is current, so the left box is orange and the left arrow shows the inactive look. The
// right arrow is active, because pages lie beyond.
TEST_F(UcPageControlTest, ShowsBoxesFramesAndArrowsInPlace) {
    const QImage picture = Picture(pager);
    const struct {
        QPoint at;
        long colour;
    } pixels[] = {
        {{17, 8}, Palette::LightGrey}, {{16, 0}, Palette::LightGrey}, // between the left arrow and the frame
        {{18, 0}, Palette::Grey},      {{35, 17}, Palette::Grey},     // left frame 18 to 35
        {{36, 8}, Palette::LightGrey}, {{41, 8}, Palette::LightGrey},
        {{42, 0}, Palette::Grey},      {{59, 17}, Palette::Grey}, // right frame 42 to 59
        {{60, 8}, Palette::LightGrey}, {{61, 8}, Palette::LightGrey},
        {{19, 1}, Palette::Orange},    {{34, 16}, Palette::Orange},   // left box 19 to 34: page 1
        {{43, 1}, Palette::BlueGrey},  {{58, 16}, Palette::BlueGrey}, // right box 43 to 58
        {{0, 0}, Palette::LightGrey},  {{77, 17}, Palette::LightGrey},
        {{3, 8}, Palette::Grey},       {{74, 8}, Palette::Grey}, // arrow outlines
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(picture.pixelColor(p.at), Bgr(p.colour)) << p.at.x() << "," << p.at.y();
    }
    ExpectBoxes(true, false, "page 1");
    ExpectArrows(Palette::LightGrey, Palette::BlueGrey, "page 1");
}

// Only the first three presses turn the page (2, 3, 4). On page 4 the right arrow turns inactive
// and presses raise nothing. The window slides so that its left box shows 3, putting page 4 in the
// right box.
TEST_F(UcPageControlTest, RightArrowPressesReachEachPageAfterTheWindowSlides) {
    QSignalSpy clicks(pager, &UcPageControl::Click);
    for (int press = 1; press <= 6; ++press) {
        ClickAt(RightArrow);
    }
    EXPECT_EQ(Reported(clicks), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(pager->CurrentPage(), 4);
    ExpectBoxes(false, true, "page 4");
    ExpectArrows(Palette::BlueGrey, Palette::LightGrey, "page 4");
    EXPECT_EQ(pager->Model().Number(PageWindowModel::Left), 3);
}

// Each double click yields two clicks and the lone click a seventh, but Click is raised only for
// 2, 3 and 4; presses on page 4 change nothing. On page 4 the boxes show 3 and 4. The alternating
// clicks start with the left number (page 3) and end with the right one (page 4), and each turns
// the page, so 3 + 20 signals.
TEST_F(UcPageControlTest, RapidClicksAndDoubleClicksEachCount) {
    QSignalSpy clicks(pager, &UcPageControl::Click);
    DoubleClickCount doubleClicks;
    pager->installEventFilter(&doubleClicks);
    // Through the window, as the platform delivers them: press, release, press, double click, release.
    const QPoint inWindow = pager->mapTo(&window, RightArrow);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    ASSERT_EQ(doubleClicks.count, 2);
    EXPECT_EQ(Reported(clicks), (std::vector<int>{2, 3, 4}));
    for (int k = 0; k < 20; ++k) {
        ClickAt(k % 2 ? RightNumber : LeftNumber);
    }
    EXPECT_EQ(clicks.count(), 3 + 20);
    EXPECT_EQ(pager->CurrentPage(), 4);
}

// A click counts only when press and release land on the same part. Release at column 120 falls
// outside the 78-pixel pager, and the right button never counts. Clicking the current page's
// number, the frame or the background raises nothing.
TEST_F(UcPageControlTest, APressAndReleaseOnDifferentPartsIsNoClick) {
    QSignalSpy clicks(pager, &UcPageControl::Click);
    QTest::mousePress(pager, Qt::LeftButton, Qt::NoModifier, RightNumber);
    QTest::mouseRelease(pager, Qt::LeftButton, Qt::NoModifier, RightArrow);
    QTest::mousePress(pager, Qt::LeftButton, Qt::NoModifier, RightArrow);
    QTest::mouseRelease(pager, Qt::LeftButton, Qt::NoModifier, QPoint(120, 8));
    QTest::mouseClick(pager, Qt::RightButton, Qt::NoModifier, RightArrow);
    EXPECT_EQ(clicks.count(), 0);
    ClickAt(RightBoxSpot);
    EXPECT_EQ(Reported(clicks), std::vector<int>{2}) << "the box beside the number counts as the number";
    ClickAt(RightNumber);
    ClickAt(LeftFrame);
    ClickAt(Background);
    EXPECT_EQ(clicks.count(), 1) << "the current page's number, the frame and the background raise nothing";
}

// The pager updates its page and repaints its boxes before it emits Click, so a handler sees page
// 2 both in the argument and in CurrentPage.
TEST_F(UcPageControlTest, ClickReportsWhatThePagerAlreadyShows) {
    std::vector<int> seen;
    QObject::connect(pager, &UcPageControl::Click, pager, [&](short page) {
        seen = {page, pager->CurrentPage()};
        ExpectBoxes(false, true, "inside Click");
    });
    ClickAt(RightNumber);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

// MoveNext raises Click, while writing the page through setCurrentPage never does. Writing 0 reads
// back as page 1 and leaves the window where it was. Writing 1 moves the window back to start at
// 1. A page count of 0 reads back as 2.
TEST_F(UcPageControlTest, WritingThePageNeverRaisesClickAndOneResetsTheWindow) {
    QSignalSpy clicks(pager, &UcPageControl::Click);
    pager->MoveNext();
    pager->MoveNext();
    pager->MoveNext();
    ASSERT_EQ(Reported(clicks), (std::vector<int>{2, 3}));
    pager->setCurrentPage(0);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(pager->Model().Number(PageWindowModel::Left), 2) << "0 keeps the window";
    pager->setCurrentPage(1);
    EXPECT_EQ(pager->Model().Number(PageWindowModel::Left), 1);
    ExpectBoxes(true, false, "reset");
    EXPECT_EQ(clicks.count(), 2);
    pager->setNumberOfPages(0);
    EXPECT_EQ(pager->NumberOfPages(), 2);
}

// Hiding and showing again resets the window to pages 1 and 2 but keeps page 3. Neither box is
// then current, and both arrows are active.
TEST_F(UcPageControlTest, ShowingAgainResetsTheWindowButKeepsThePage) {
    pager->MoveNext();
    pager->MoveNext();
    pager->MoveNext();
    ASSERT_EQ(pager->CurrentPage(), 3);
    window.hide();
    window.show();
    EXPECT_EQ(pager->Model().Number(PageWindowModel::Left), 1);
    EXPECT_EQ(pager->CurrentPage(), 3);
    ExpectBoxes(false, false, "page 3 outside the window");
    ExpectArrows(Palette::BlueGrey, Palette::BlueGrey, "page 3 outside the window");
}

// Pointing at the right number gives that box the current look while page 1 keeps its own.
// Pointing at an active arrow fills it orange and drops the box hover. The frame and the inactive
// left arrow leave the last hover as it was, while the background clears it.
TEST_F(UcPageControlTest, HoverLooksFollowThePointerAndCleanDropsThem) {
    PointerMove(pager, RightNumber);
    ExpectBoxes(true, true, "over the right number");
    PointerMove(pager, RightArrow);
    ExpectBoxes(true, false, "over the right arrow");
    ExpectArrows(Palette::LightGrey, Palette::Orange, "over the right arrow");
    PointerMove(pager, LeftFrame);
    ExpectArrows(Palette::LightGrey, Palette::Orange, "the frame changes nothing");
    PointerMove(pager, LeftArrow);
    ExpectArrows(Palette::LightGrey, Palette::Orange, "an inactive arrow shows no hover");
    PointerMove(pager, Background);
    ExpectArrows(Palette::LightGrey, Palette::BlueGrey, "the background cleans");

    PointerMove(pager, RightBoxSpot);
    // A Leave event alone does not clear the hover look; only Clean drops it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pager, &leave);
    ExpectBoxes(true, true, "the hover stays when the pointer leaves");
    pager->Clean();
    ExpectBoxes(true, false, "after Clean");
}

// With twelve pages the 19 moves end on page 11, with the window at 10 and 11. Both two-digit
// numbers fit their number areas, and the right arrow stays active, since page 12 remains.
TEST_F(UcPageControlTest, TwoDigitNumbersShowBesideTheArrows) {
    pager->setNumberOfPages(12);
    for (int k = 0; k < 19; ++k) {
        pager->MoveNext();
    }
    ASSERT_EQ(pager->CurrentPage(), 11);
    ASSERT_EQ(pager->Model().Number(PageWindowModel::Left), 10);
    const QImage picture = Picture(pager);
    EXPECT_TRUE(Shows(picture, LeftNumberArea, Bgr(Palette::White)));
    EXPECT_TRUE(Shows(picture, RightNumberArea, Bgr(Palette::Navy)));
    EXPECT_EQ(picture.pixelColor(RightArrowFill), Bgr(Palette::BlueGrey));
}

TEST_F(UcPageControlTest, ASinglePageShowsNoSecondNumberAndLeadsNowhere) {
    pager->setNumberOfPages(1);
    pager->setCurrentPage(1);
    QSignalSpy clicks(pager, &UcPageControl::Click);
    // The pointer moves to each spot before the click, so any hover look is also in place when the
    // click arrives.
    for (const QPoint spot : {RightNumber, RightBoxSpot, RightArrow}) {
        QTest::mouseMove(pager, spot);
        ClickAt(spot);
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(pager->CurrentPage(), 1);
    const QImage picture = Picture(pager);
    EXPECT_TRUE(Shows(picture, LeftNumberArea, Bgr(Palette::Navy))) << "page 1 in its current look";
    EXPECT_EQ(picture.pixelColor(RightBoxSpot), Bgr(Palette::BlueGrey));
    EXPECT_FALSE(Shows(picture, RightNumberArea, Bgr(Palette::White))) << "no number 2";
    EXPECT_FALSE(Shows(picture, RightNumberArea, Bgr(Palette::Navy))) << "no number 2";
}

// The pager exposes one page-tab child per page. The current page's tab is selected, and a tab is
// offscreen when its page lies outside the two boxes. Focus events carry the name of the tab each
// key turns to.
TEST_F(UcPageControlTest, AScreenReaderFindsATabForEveryPageAndHearsTheKeysTurnThem) {
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(pager);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->text(QAccessible::Description), "Page 1 of 4");
    ASSERT_EQ(tabs->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const QAccessibleInterface* tab = tabs->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << i;
        EXPECT_EQ(tab->text(QAccessible::Name), QStringLiteral("Page %1").arg(i + 1));
        EXPECT_EQ(tab->state().selected, i == 0) << i;
        EXPECT_EQ(tab->state().offscreen, i >= 2) << "only pages 1 and 2 are in the boxes; page " << i + 1;
    }

    accesstest::FocusEvents heard;
    // The window is made active first so that setFocus actually gives the pager focus, and key
    // clicks reach it.
    QApplication::setActiveWindow(&window);
    pager->setFocus();
    ASSERT_TRUE(pager->hasFocus());
    struct Case {
        Qt::Key key;
        const char* heard;
    };
    for (const Case& c : {Case{Qt::Key_Right, "Page 2"}, Case{Qt::Key_Right, "Page 3"},
                          Case{Qt::Key_PageDown, "Page 4"}, Case{Qt::Key_Left, "Page 3"}}) {
        QTest::keyClick(pager, c.key);
        EXPECT_EQ(heard.Last(), c.heard);
        EXPECT_EQ(tabs->focusChild()->text(QAccessible::Name), c.heard);
    }
    // After the Left key, page 3 is current: its tab at index 2 is selected and back on screen.
    EXPECT_EQ(tabs->child(2)->state().selected, true);
    EXPECT_EQ(tabs->child(2)->state().offscreen, false);
}
