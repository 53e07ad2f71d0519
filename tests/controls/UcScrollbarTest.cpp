/*
 * Tests the arrow-only scrollbar: its layout, the looks of its arrows and the Click it raises,
 * repeated while an arrow is held. Move, Width and Height take values fifteen times the pixel
 * count, and the bar keeps its width at 22 pixels. The fixture records each Click with the time on
 * a virtual clock. Instead of waiting, the tests fire the bar's repeat timer by hand. Pressed
 * notes when the first tick falls due, and AdvanceTo raises timeout at each due time, so every
 * recorded time is in virtual milliseconds counted from the first press.
 */
#include "controls/UcScrollbar.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace controltest;

namespace {

using ScrollbarLook = ScrollbarModel::Look;

// A bar beside a ten-row list, shown, with both arrows made active by the host.
class UcScrollbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.resize(600, 400);
        bar = new UcScrollbar(&screen);
        // In pixels this is x 458, y 58, width 17 and height 228; the width is refused, as the
        // layout test shows.
        bar->Move(15 * 458, 15 * 58, 15 * 17, 15 * 228);
        screen.show();
        // The arrows are activated after show, because showing makes both inactive.
        bar->setUpActive(true);
        bar->setDownActive(true);
        // Looked up by object name so the tests can read its interval and raise its timeout
        // directly.
        repeat = bar->findChild<QTimer*>(QStringLiteral("tmrFastScroll"));
        QObject::connect(bar, &UcScrollbar::Click, bar, [this](bool UpDown) { clicks.push_back({now, UpDown}); });
    }

    QPoint ArrowPoint(bool up) const { return bar->ArrowRect(up).center(); }
    // Samples a point 9 right of and 6 below an arrow's top-left corner, inside the drawn arrow,
    // where its fill colour shows the look.
    QColor ArrowFill(bool up) { return PixelAt(bar, bar->ArrowRect(up).topLeft() + QPoint(9, 6)); }

    // The repeat timer run on a virtual clock: ticks fall due at the intervals the bar sets.
    void Pressed(bool up, Qt::MouseButton button = Qt::LeftButton) {
        Press(bar, ArrowPoint(up), button);
        // The first tick is due one interval after the press, at 300 ms as the bar arms it.
        due = now + repeat->interval();
    }
    // Fires every tick due by ms while the timer runs and rereads the interval after each, because
    // the bar shortens it. From a press at 0, ticks fall at 300, 400, 500 and so on.
    void AdvanceTo(int ms) {
        while (repeat->isActive() && due <= ms) {
            now = due;
            QMetaObject::invokeMethod(repeat, "timeout");
            due = now + repeat->interval();
        }
        now = ms;
    }
    // Keeps only the times, for tests that check when clicks came and not which arrow.
    std::vector<int> ClickTimes() const {
        std::vector<int> times;
        for (const auto& [at, up] : clicks) {
            times.push_back(at);
        }
        return times;
    }

    QWidget screen;
    UcScrollbar* bar = nullptr;
    QTimer* repeat = nullptr;
    int now = 0;
    int due = 0;
    std::vector<std::pair<int, bool>> clicks;
};

} // namespace

TEST(UcScrollbarLayout, TwentyTwoPixelsWideWithTheArrowsAtTheBottom) {
    QWidget screen;
    auto* bar = new UcScrollbar(&screen);
    // Before any Move the bar is 22 by 160.
    EXPECT_EQ(bar->size(), QSize(22, 160));
    bar->Move(0, 0, 15 * 300, 15 * 228);
    screen.show();
    EXPECT_EQ(bar->size(), QSize(22, 228));
    EXPECT_EQ(bar->Width(), 22 * 15);
    bar->setWidth(15 * 5);
    EXPECT_EQ(bar->width(), 22);
    // From a height of 228: the track takes rows 1 to 198, a separator sits at y 199, the up arrow
    // takes 200 to 212, a separator at 213, the down arrow 214 to 226, and the frame is at 227.
    EXPECT_EQ(bar->TrackRect(), QRect(1, 1, 20, 198));
    EXPECT_EQ(bar->ArrowRect(true), QRect(1, 200, 20, 13));
    EXPECT_EQ(bar->ArrowRect(false), QRect(1, 214, 20, 13));

    const QImage picture = Picture(bar);
    const struct {
        QPoint pos;
        long colour;
    } pixels[] = {
        {{0, 0}, Palette::Grey},         {{21, 100}, Palette::Grey},     {{5, 5}, Palette::White},
        {{20, 198}, Palette::White},     {{10, 199}, Palette::Grey},     {{10, 213}, Palette::Grey},
        {{10, 227}, Palette::Grey},      {{1, 200}, Palette::LightGrey}, {{10, 202}, Palette::Grey},
        {{10, 206}, Palette::LightGrey}, // an inactive arrow is hollow
        {{5, 216}, Palette::Grey},       {{10, 224}, Palette::Grey},     {{5, 224}, Palette::LightGrey},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(picture.pixelColor(p.pos), Bgr(p.colour)) << p.pos.x() << "," << p.pos.y();
    }

    // A height of zero falls back to 160. A height of 20 leaves no room for a track, and painting
    // must still succeed.
    bar->setHeight(0);
    EXPECT_EQ(bar->height(), 160);
    bar->setHeight(15 * 20);
    EXPECT_EQ(bar->TrackRect().height(), 0) << "too low for a track";
    Picture(bar);
}

TEST_F(UcScrollbarTest, EveryShowAndResizeMakesBothArrowsInactive) {
    EXPECT_TRUE(bar->UpActive());
    EXPECT_TRUE(bar->DownActive());
    bar->hide();
    bar->show();
    EXPECT_FALSE(bar->UpActive());
    EXPECT_FALSE(bar->DownActive());
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::LightGrey));

    bar->setUpActive(true);
    bar->setDownActive(true);
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::BlueGrey));
    // Any height change counts as a resize and clears both arrows.
    bar->setHeight(15 * 100);
    EXPECT_FALSE(bar->UpActive());
    EXPECT_FALSE(bar->DownActive());
    bar->setDownActive(true);
    bar->setWidth(15 * 40);
    EXPECT_TRUE(bar->DownActive()) << "a width the bar refuses is no resize";
}

TEST_F(UcScrollbarTest, HoverLooksFollowThePointerOverActiveArrows) {
    // The looks of the up and the down arrow, read from the model.
    const auto looks = [this] { return std::pair{bar->Model().ArrowLook(true), bar->Model().ArrowLook(false)}; };
    PointerMove(bar, ArrowPoint(true));
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Hover, ScrollbarLook::Active));
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::Orange));
    PointerMove(bar, ArrowPoint(false));
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Active, ScrollbarLook::Hover));
    PointerMove(bar, QPoint(10, 50));
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Active, ScrollbarLook::Active)) << "the track";
    PointerMove(bar, ArrowPoint(false));
    // y 213 is the separator between the arrows, which belongs to neither.
    PointerMove(bar, QPoint(10, 213));
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Active, ScrollbarLook::Active)) << "a separator";

    PointerMove(bar, ArrowPoint(true));
    // Writing a state drops the hover even when the value does not change.
    bar->setUpActive(true);
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Active, ScrollbarLook::Active)) << "writing the state drops the hover";
    PointerMove(bar, ArrowPoint(true));
    bar->Clean();
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Active, ScrollbarLook::Active));
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::BlueGrey));

    PointerMove(bar, ArrowPoint(true));
    bar->setDownActive(false);
    PointerMove(bar, ArrowPoint(false));
    EXPECT_EQ(looks(), std::pair(ScrollbarLook::Hover, ScrollbarLook::Inactive)) << "an inactive arrow changes nothing";
    EXPECT_EQ(ArrowFill(false), Bgr(Palette::LightGrey));
}

TEST_F(UcScrollbarTest, AQuickClickGivesOneClickAndAnInactiveArrowNone) {
    PointerMove(bar, ArrowPoint(false));
    // The click comes on release, at 250, not on press, and the timer stops with the release.
    Pressed(false);
    AdvanceTo(250);
    Release(bar, ArrowPoint(false));
    AdvanceTo(2000);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::pair(250, false));
    EXPECT_FALSE(repeat->isActive());

    Pressed(true);
    Release(bar, ArrowPoint(true));
    AdvanceTo(now + 1000);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks[1].second) << "the up arrow, also without a pointer move first";

    bar->setUpActive(false);
    PointerMove(bar, ArrowPoint(true));
    Pressed(true);
    EXPECT_FALSE(repeat->isActive()) << "no repeat on an inactive arrow";
    AdvanceTo(5000);
    Release(bar, ArrowPoint(true));
    // A click on the track, a press on an inactive arrow and a press on one arrow released over
    // the other all give no click.
    Click(bar, QPoint(10, 40));
    Press(bar, ArrowPoint(false));
    Release(bar, ArrowPoint(true));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UcScrollbarTest, AHeldArrowRepeatsAfterThreeHundredThenEveryHundredMilliseconds) {
    PointerMove(bar, ArrowPoint(true));
    Pressed(true);
    EXPECT_EQ(repeat->interval(), 300);
    // The tick at 300 only shortens the interval to 100. The ticks at 400, 500 and 600 each click,
    // and the release at 650 clicks once more. The tick due at 700 finds the button up and stops
    // the timer.
    AdvanceTo(300);
    EXPECT_EQ(repeat->interval(), 100);
    EXPECT_TRUE(clicks.empty()) << "the first tick only shortens the interval";
    PointerMove(bar, QPoint(30, 5), Qt::LeftButton);
    EXPECT_EQ(bar->Model().ArrowLook(true), ScrollbarLook::Hover) << "the held arrow keeps the pointer";
    AdvanceTo(650);
    Release(bar, ArrowPoint(true));
    AdvanceTo(1000);
    EXPECT_EQ(ClickTimes(), std::vector<int>({400, 500, 600, 650}));
    EXPECT_FALSE(repeat->isActive()) << "stopped on the first tick after the release";

    clicks.clear();
    // Pressed at 1000: the tick at 1300 shortens the interval and the tick at 1400 clicks, but the
    // right-button release at 1450 adds none.
    Pressed(false, Qt::RightButton);
    AdvanceTo(1450);
    Release(bar, ArrowPoint(false), Qt::RightButton);
    AdvanceTo(2000);
    EXPECT_EQ(ClickTimes(), std::vector<int>({1400})) << "any button repeats; only the left one clicks";
}

TEST_F(UcScrollbarTest, AnArrowTheHostMakesInactiveStopsClickingWhileTheTimerRunsOn) {
    QObject::connect(bar, &UcScrollbar::Click, bar, [this](bool) {
        if (clicks.size() == 2) {
            bar->setDownActive(false);
        }
    });
    // Clicks come at 400 and 500. The second click's handler makes the down arrow inactive, so
    // ticks at 600 to 800 click no more although the timer keeps its 100 ms interval, and the tick
    // at 900 after the release stops it.
    Pressed(false);
    AdvanceTo(800);
    EXPECT_EQ(ClickTimes(), std::vector<int>({400, 500}));
    EXPECT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), 100);
    Release(bar, ArrowPoint(false));
    AdvanceTo(900);
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(clicks.size(), 2u) << "nor does the release click";
}

TEST_F(UcScrollbarTest, RapidClicksWhileTheHostUpdatesTheArrowsEachGiveOneClick) {
    // As the screens do: after each Click both states are written again, which drops the hover look.
    QObject::connect(bar, &UcScrollbar::Click, bar, [this](bool) {
        bar->setUpActive(true);
        bar->setDownActive(true);
    });
    PointerMove(bar, ArrowPoint(false));
    // Each round holds the arrow 40 ms, shorter than the first delay, so only releases click: at
    // 40, 120, 200, 280 and 360.
    for (int k = 0; k < 5; ++k) {
        Pressed(false);
        AdvanceTo(now + 40);
        Release(bar, ArrowPoint(false));
        AdvanceTo(now + 40);
    }
    EXPECT_EQ(ClickTimes(), std::vector<int>({40, 120, 200, 280, 360}));

    clicks.clear();
    // Pressed at 400: the tick at 700 shortens the interval, the tick at 800 clicks, and the
    // release at 820 clicks. The next press at 850 rearms 300 ms, so the tick at 1150 only
    // shortens the interval, and the release at 1200 clicks.
    Pressed(false);
    AdvanceTo(now + 420);
    Release(bar, ArrowPoint(false));
    AdvanceTo(now + 30);
    Pressed(false);
    EXPECT_EQ(repeat->interval(), 300) << "a new press arms the first delay again";
    AdvanceTo(now + 350);
    Release(bar, ArrowPoint(false));
    AdvanceTo(now + 500);
    EXPECT_EQ(ClickTimes(), std::vector<int>({800, 820, 1200})) << "one repeat, a release, a release";
    EXPECT_FALSE(repeat->isActive());
}

TEST_F(UcScrollbarTest, AFailingHostHandlerDoesNotStopTheRepeat) {
    // The throwing handler is connected after the fixture's recorder, so each click is still
    // recorded before the exception.
    QObject::connect(bar, &UcScrollbar::Click, bar, [](bool) { throw std::runtime_error("host failed"); });
    Pressed(true);
    AdvanceTo(650);
    EXPECT_EQ(ClickTimes(), std::vector<int>({400, 500, 600}));
    EXPECT_TRUE(repeat->isActive());
}

TEST(UcScrollbarFactory, CreatesTheBarByName) {
    QWidget host;
    // The host is given as parent and deletes the control.
    QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.UcScrollbar"), &host);
    EXPECT_STREQ(control->metaObject()->className(), "UcScrollbar");
}
