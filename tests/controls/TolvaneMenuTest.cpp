/*
 * Tests TolvaneMenu, a top bar with seven menu buttons, a counter frame, a title, window pictures
 * for exit and minimize, and an exam countdown. The fixture swaps in a fake clock with separate
 * wall and steady time, captures message-box requests instead of showing them, and logs every
 * signal the bar raises as text in order. Elements are created at the first showing and are
 * inspected by name through Element. A button counts as active when a sampled pixel is Orange.
 * Exam tests call UpdateExamTime by hand rather than waiting for tmrExamTime, and move the steady
 * clock to show that the countdown follows it and not wall time.
 */
#include "controls/TolvaneMenu.h"
#include "controls/ControlFactory.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "support/FakeClock.h"
#include "support/ScopedDialogSeams.h"

#include "ControlTestSupport.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace controltest;

namespace {

// This is the message that every message-box request must carry when a blocked function is clicked
// in exam mode.
const QString BlockedNotice = QStringLiteral("You are in exam mode. This function is blocked");

// Where the pointer goes: the middle of a caption, the upper part of a background (above its caption),
// the product name over button 0, and the two window pictures.
QPoint CaptionOf(int i) { return QPoint(117 * i + 40, 40); }
// Buttons repeat every 117 pixels, 116 wide with a 1 pixel gap. For example, CaptionOf(2) is (274,
// 40) and BackgroundOf(2) is (294, 10), above the caption, which starts at y 30.
QPoint BackgroundOf(int i) { return QPoint(117 * i + 60, 10); }
// ProductName sits over button 0, above that button's caption.
const QPoint ProductName(10, 24);
// ExitPicture falls inside the 12x12 pctMaximize area at (783, 3), and MinimizePicture falls
// inside pctMinimize at (768, 3).
const QPoint ExitPicture(789, 9);
const QPoint MinimizePicture(774, 9);

// A screen with the bar at its top, shown; the clock and the message box are replaced; every event the
// bar raises is logged in order.
class TolvaneMenuTest : public ::testing::Test {
protected:
    // The bar is a child of screen, so the widget tree deletes it. Log is connected before any
    // test acts, so no signal is missed. Showing is left to each test so that properties can be
    // set before the first layout.
    void SetUp() override {
        screen.resize(800, 600);
        bar = new TolvaneMenu(&screen);
        Log(bar);
    }

    void Show() { screen.show(); }

    // Each connection uses the menu as its context, so it ends when the bar is deleted. Every
    // entry records the signal name and its button argument.
    void Log(TolvaneMenu* menu) {
        QObject::connect(menu, &TolvaneMenu::ButtonClick, menu,
                         [this](int i) { events << QStringLiteral("ButtonClick(%1)").arg(i); });
        QObject::connect(menu, &TolvaneMenu::activeButton, menu,
                         [this](int i) { events << QStringLiteral("activeButton(%1)").arg(i); });
        QObject::connect(menu, &TolvaneMenu::clearMenu, menu, [this] { events << QStringLiteral("clearMenu"); });
        QObject::connect(menu, &TolvaneMenu::Minimize, menu, [this] { events << QStringLiteral("Minimize"); });
        QObject::connect(menu, &TolvaneMenu::ExitButton, menu, [this] { events << QStringLiteral("ExitButton"); });
        QObject::connect(menu, &TolvaneMenu::EndExam, menu, [this] { events << QStringLiteral("EndExam"); });
    }

    // std::exchange hands back what has been logged and empties the list, so each check sees only
    // the events since the previous take.
    QStringList TakeEvents() { return std::exchange(events, {}); }

    // The sample sits at (117*i+5, 5), near the top-left of a button's background; for button 3
    // that is (356, 5).
    bool Active(int i) { return PixelAt(bar, QPoint(117 * i + 5, 5)) == Bgr(Palette::Orange); }

    std::vector<int> ActiveButtons() {
        std::vector<int> active;
        for (int i = 0; i < 7; ++i) {
            if (Active(i)) {
                active.push_back(i);
            }
        }
        return active;
    }

    // A missing element records a failure and returns a default ElementLook, so the test can still
    // go on to its later checks.
    TolvaneMenu::ElementLook Look(const char* name) {
        const auto look = bar->Element(QString::fromLatin1(name));
        EXPECT_TRUE(look.has_value()) << name;
        return look.value_or(TolvaneMenu::ElementLook{});
    }

    // Collects the message text of each message-box request, in the order it was made.
    QStringList Notices() const {
        QStringList shown;
        for (const auto& request : seams.MessageBoxes()) {
            shown << request.message;
        }
        return shown;
    }

    // Exam mode for a paper of Length seconds that starts StartIn seconds from now on the steady clock.
    void StartExam(double Length, qint64 StartIn = 0) {
        // examStart is on the steady clock's millisecond timeline; with the steady clock at 5000
        // and StartIn 3600, it becomes 3605000.
        examStart = clock.MonotonicMs() + StartIn * 1000;
        bar->SetExamMode(true, examStart, Length);
    }
    // Lets the steady clock run on to Seconds after the exam's start.
    void RunTo(qint64 Seconds) { clock.AdvanceMs(examStart + Seconds * 1000 - clock.MonotonicMs()); }

    // Members are built in declaration order, so the fake clock is installed and the dialog seams
    // are in place before screen and the bar exist. In reverse order they are also torn down after
    // the bar.
    const QDateTime now{QDate(2024, 3, 1), QTime(9, 0)};
    testsupport::FakeClock clock{now};
    testsupport::ScopedClock useClock{clock};
    platform::ScopedDialogSeams seams;
    QWidget screen;
    TolvaneMenu* bar = nullptr;
    QStringList events;
    qint64 examStart = 0;
};

// --- Layout -----------------------------------------------------------------------------------------------

TEST_F(TolvaneMenuTest, KeepsItsSizeAndIsMadeByTheFactory) {
    // The bar keeps its 798x100 size whatever it is resized to. Width reports 15 units per pixel,
    // giving 11970.
    bar->resize(500, 40);
    EXPECT_EQ(bar->size(), QSize(798, 100));
    EXPECT_EQ(bar->Width(), 798 * 15);
    // The factory builds the bar from its type name; it has no parent here, so unique_ptr deletes
    // it.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.TolvaneMenu")));
    EXPECT_STREQ(made->metaObject()->className(), "TolvaneMenu");
}

TEST_F(TolvaneMenuTest, ShowingLaysOutSevenButtonsWithTheirCaptions) {
    // The button elements do not exist until the first showing lays them out.
    EXPECT_FALSE(bar->Element(QStringLiteral("lblMenuItem1(1)")).has_value()) << "created by the first showing";
    Show();
    const QStringList captions{"VANE", "Practice", "Papers 1-5", "Exam", "Dictionary", "Puzzles & Games", ""};
    const QImage picture = Picture(bar);
    for (int i = 0; i < 7; ++i) {
        const QString back = QStringLiteral("lblMenuItem1(%1)").arg(i);
        const QString caption = QStringLiteral("lblMenuItem(%1)").arg(i);
        // The background of button i starts at 117*i and is 116 wide; its caption is offset 3 to
        // the right at y 30. The seventh background starts at 702 and would reach 818, past the
        // 798-pixel width, which the check at the right edge relies on.
        EXPECT_EQ(bar->Element(back)->area, QRect(117 * i, 0, 116, 50)) << i;
        EXPECT_EQ(bar->Element(back)->backColour, Bgr(Palette::BlueGrey)) << i;
        EXPECT_EQ(bar->Element(caption)->area, QRect(117 * i + 3, 30, 114, 25)) << i;
        EXPECT_EQ(bar->Element(caption)->caption, captions[i]) << i;
        EXPECT_EQ(picture.pixelColor(117 * i, 5), Bgr(Palette::BlueGrey)) << "button " << i << " starts here";
        if (i > 0) {
            EXPECT_EQ(picture.pixelColor(117 * i - 1, 5), Bgr(Palette::Navy)) << "gap before button " << i;
        }
    }
    EXPECT_EQ(picture.pixelColor(797, 30), Bgr(Palette::BlueGrey)) << "the seventh button is cut by the edge";
    EXPECT_TRUE(Shows(picture, QRect(120, 30, 110, 20), Bgr(Palette::White))) << "captions drawn";

    const auto product = Look("dazOziv");
    EXPECT_EQ(product.caption, "tol");
    EXPECT_EQ(product.foreColour, Bgr(Palette::White));
    EXPECT_EQ(product.area.topLeft(), QPoint(5, 18));
    // The product label's top at 18 lies above the caption top at 30.
    EXPECT_LT(product.area.top(), Look("lblMenuItem(0)").area.top()) << "reads as one name above VANE";
}

TEST_F(TolvaneMenuTest, ShowingPlacesTheBandsFramePicturesAndLabels) {
    bar->setTitel(QStringLiteral("Grammar"));
    Show();
    const QImage picture = Picture(bar);
    // These sample points cover the Navy band under the buttons, the one at the bottom edge, and
    // the two shades near the bottom.
    EXPECT_EQ(picture.pixelColor(400, 50), Bgr(Palette::Navy));
    EXPECT_EQ(picture.pixelColor(400, 99), Bgr(Palette::Navy));
    EXPECT_EQ(picture.pixelColor(116, 75), Bgr(Palette::Navy));
    EXPECT_EQ(picture.pixelColor(2, 97), Bgr(Palette::BarShadeDark));
    EXPECT_EQ(picture.pixelColor(400, 97), Bgr(Palette::BarShadeLight));

    // Both states of each window picture share one area; only state 0 is visible while nothing is
    // hovered.
    const struct {
        const char* name;
        QRect area;
    } places[] = {
        {"frmLeft(0)", QRect(0, 52, 116, 47)},     {"pctOk", QRect(9, 76, 20, 20)},
        {"pctMistake", QRect(67, 76, 20, 20)},     {"lblOk", QRect(37, 82, 20, 15)},
        {"lblMistake", QRect(95, 82, 20, 15)},     {"lblTime", QRect(8, 71, 102, 15)},
        {"lblTitel", QRect(122, 54, 650, 25)},     {"pctKELMOR", QRect(754, 42, 44, 25)},
        {"pctMaximize(0)", QRect(783, 3, 12, 12)}, {"pctMaximize(1)", QRect(783, 3, 12, 12)},
        {"pctMinimize(0)", QRect(768, 3, 12, 12)}, {"pctMinimize(1)", QRect(768, 3, 12, 12)},
    };
    for (const auto& place : places) {
        EXPECT_EQ(Look(place.name).area, place.area) << place.name;
    }
    EXPECT_EQ(Look("lblTitel").caption, "Grammar");
    EXPECT_EQ(Look("lblTitel").foreColour, Bgr(Palette::Navy));
    EXPECT_FALSE(Look("lblRemainingTime").visible) << "exam mode was off at showing";
    EXPECT_TRUE(Look("pctMaximize(0)").visible);
    EXPECT_FALSE(Look("pctMaximize(1)").visible);
    // The exit picture: a dark cross on blue-grey in a dark frame.
    EXPECT_EQ(picture.pixelColor(783, 3), Bgr(Palette::BarShadeDark));
    EXPECT_EQ(picture.pixelColor(784, 4), Bgr(Palette::BlueGrey));
    EXPECT_EQ(picture.pixelColor(785, 5), Bgr(Palette::BarShadeDark));
    // The minimize picture: a dark bar in rows 8 and 9.
    EXPECT_EQ(picture.pixelColor(770, 11), Bgr(Palette::BarShadeDark));
    EXPECT_EQ(picture.pixelColor(770, 10), Bgr(Palette::BlueGrey));
}

// --- Properties -------------------------------------------------------------------------------------------

TEST_F(TolvaneMenuTest, LockedPaintsTheSelectedButtonAndAValueBeforeShowingIsReset) {
    // A value set before showing is overwritten by the layout with 99, which means no button is
    // selected.
    bar->setLocked(2);
    Show();
    EXPECT_EQ(bar->Locked(), 99) << "the layout ends with no button selected";
    EXPECT_TRUE(ActiveButtons().empty());

    bar->setLocked(2);
    EXPECT_EQ(ActiveButtons(), std::vector<int>{2});
    bar->setLocked(4);
    EXPECT_EQ(ActiveButtons(), std::vector<int>{4});
    bar->setLocked(99);
    EXPECT_TRUE(ActiveButtons().empty());

    // Out-of-range values are stored and read back unchanged, but they paint no button.
    for (const short strange : {short(7), short(-1), short(150)}) {
        bar->setLocked(strange);
        EXPECT_EQ(bar->Locked(), strange) << "kept";
        EXPECT_TRUE(ActiveButtons().empty()) << strange << " paints nothing";
    }
}

TEST_F(TolvaneMenuTest, CountersShowTheirValues) {
    // A count set before showing appears once the labels exist; the mistake count starts at 0.
    bar->setOk(5);
    Show();
    EXPECT_EQ(Look("lblOk").caption, "5") << "a count written before showing still shows";
    EXPECT_EQ(Look("lblMistake").caption, "0");
    bar->setMistakes(12);
    bar->setOk(0);
    EXPECT_EQ(Look("lblMistake").caption, "12");
    EXPECT_EQ(Look("lblOk").caption, "0");
    EXPECT_EQ(bar->Mistakes(), 12);
    EXPECT_EQ(bar->Ok(), 0);
}

// The counter frame's symbols and the maker's logo take their pictures' sizes when the bar is laid out and
// show their pictures when it is painted.
TEST_F(TolvaneMenuTest, TheBarsPicturesArePlacedAtTheirSizesAndDrawn) {
    Show();
    // Each expected picture is loaded by number and type. Only fully opaque pixels are compared,
    // because the others blend with the bar behind them. The opaque count above zero keeps a blank
    // picture from passing.
    const struct {
        const char* name;
        int number;
        const char* type;
    } pictures[] = {{"pctOk", 3, "SMILIES"}, {"pctMistake", 4, "SMILIES"}, {"pctKELMOR", 1, "HEADER"}};
    const QImage drawn = bar->grab().toImage();
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const QImage picture = LibraryPicture(p.number, QString::fromLatin1(p.type)).toImage();
        const QRect area = Look(p.name).area;
        ASSERT_EQ(area.size(), picture.size());
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y).alpha() != 255) continue;
                ++opaque;
                EXPECT_EQ(drawn.pixelColor(area.topLeft() + QPoint(x, y)), picture.pixelColor(x, y)) << x << "," << y;
            }
        }
        EXPECT_GT(opaque, 0);
    }
}

// Turning the frame off hides it, so the band shows through where the smiley sat. In exam mode the
// setter is ignored and showframe stays true.
TEST_F(TolvaneMenuTest, ShowframeHidesTheCounterFrameExceptInExamMode) {
    Show();
    bar->setShowframe(false);
    EXPECT_FALSE(Look("frmLeft(0)").visible);
    EXPECT_EQ(PixelAt(bar, QPoint(18, 85)), Bgr(Palette::BarShadeDark)) << "the band, no smiley";
    StartExam(3600);
    bar->setShowframe(false);
    EXPECT_TRUE(bar->showframe());
    EXPECT_TRUE(Look("frmLeft(0)").visible);
}

// --- Hover ------------------------------------------------------------------------------------------------

TEST_F(TolvaneMenuTest, HoverMovesFromButtonToButton) {
    // The first hover raises only activeButton. Moving to another button raises clearMenu for the
    // open one, then activeButton for the new one, and moving within the same button raises
    // nothing.
    Show();
    PointerMove(bar, CaptionOf(2));
    EXPECT_EQ(TakeEvents(), QStringList{"activeButton(2)"});
    PointerMove(bar, CaptionOf(4));
    EXPECT_EQ(TakeEvents(), (QStringList{"clearMenu", "activeButton(4)"}));
    EXPECT_EQ(ActiveButtons(), std::vector<int>{4});
    EXPECT_TRUE(bar->isSet());

    PointerMove(bar, CaptionOf(4) + QPoint(10, 0));
    EXPECT_TRUE(TakeEvents().isEmpty()) << "staying on the open button raises nothing";
}

// Hovering the selected button raises activeButton. Leaving it raises no clearMenu and keeps it
// painted, so two buttons show active. clearField drops only the hovered one.
TEST_F(TolvaneMenuTest, TheSelectedButtonKeepsItsLookAndRaisesNoClearMenu) {
    Show();
    bar->setLocked(1);
    PointerMove(bar, CaptionOf(1));
    PointerMove(bar, CaptionOf(3));
    EXPECT_EQ(TakeEvents(), (QStringList{"activeButton(1)", "activeButton(3)"}));
    EXPECT_EQ(ActiveButtons(), (std::vector<int>{1, 3}));

    bar->clearField();
    EXPECT_EQ(TakeEvents(), QStringList{"clearMenu"});
    EXPECT_EQ(ActiveButtons(), std::vector<int>{1});
    EXPECT_FALSE(bar->isSet());
}

// The seventh button has an empty caption: hovering it closes the open button without opening
// itself, and clicks on it are ignored.
TEST_F(TolvaneMenuTest, TheEmptySeventhFieldDropsTheHoverAndRaisesNoActiveButton) {
    Show();
    PointerMove(bar, CaptionOf(5));
    TakeEvents();
    PointerMove(bar, CaptionOf(6));
    EXPECT_EQ(TakeEvents(), QStringList{"clearMenu"});
    EXPECT_TRUE(ActiveButtons().empty());
    EXPECT_FALSE(bar->isSet());
    Click(bar, BackgroundOf(6));
    EXPECT_TRUE(TakeEvents().isEmpty()) << "a click on it does nothing";
}

// The product name raises activeButton(0) and turns Navy only while no button is open. With button
// 2 open it raises nothing.
TEST_F(TolvaneMenuTest, TheProductNameHighlightsButtonZeroOnlyWhileNoButtonIsHovered) {
    Show();
    PointerMove(bar, ProductName);
    EXPECT_EQ(TakeEvents(), QStringList{"activeButton(0)"});
    EXPECT_EQ(Look("dazOziv").foreColour, Bgr(Palette::Navy)) << "takes the caption's colour";

    PointerMove(bar, CaptionOf(2));
    TakeEvents();
    PointerMove(bar, ProductName);
    EXPECT_TRUE(TakeEvents().isEmpty());
    EXPECT_EQ(ActiveButtons(), std::vector<int>{2});
}

// A background raises clearMenu even when nothing was open, unlike the first hover on a caption.
TEST_F(TolvaneMenuTest, BackgroundsDropTheOpenButtonEvenWithoutAHover) {
    Show();
    PointerMove(bar, BackgroundOf(3));
    EXPECT_EQ(TakeEvents(), (QStringList{"clearMenu", "activeButton(3)"}));
    EXPECT_EQ(ActiveButtons(), std::vector<int>{3});
}

// Hovering a window picture swaps it from state 0 to state 1, painted Orange. The title area
// leaves it swapped; a button caption or clearField puts state 0 back.
TEST_F(TolvaneMenuTest, WindowPicturesShowThePointerUntilATopButtonOrClearField) {
    Show();
    PointerMove(bar, ExitPicture);
    EXPECT_FALSE(Look("pctMaximize(0)").visible);
    EXPECT_TRUE(Look("pctMaximize(1)").visible);
    EXPECT_EQ(PixelAt(bar, QPoint(785, 5)), Bgr(Palette::Orange));
    PointerMove(bar, QPoint(400, 90));
    EXPECT_TRUE(Look("pctMaximize(1)").visible) << "the title does not restore it";
    PointerMove(bar, CaptionOf(1));
    EXPECT_TRUE(Look("pctMaximize(0)").visible);
    EXPECT_FALSE(Look("pctMaximize(1)").visible);

    PointerMove(bar, MinimizePicture);
    EXPECT_TRUE(Look("pctMinimize(1)").visible);
    EXPECT_EQ(PixelAt(bar, QPoint(770, 11)), Bgr(Palette::Orange));
    bar->clearField();
    EXPECT_TRUE(Look("pctMinimize(0)").visible);
    EXPECT_FALSE(Look("pctMinimize(1)").visible);
}

// --- Clicks -----------------------------------------------------------------------------------------------

TEST_F(TolvaneMenuTest, ClicksPassTheButtonOnAndHighlightItFirstWhenNeeded) {
    // A caption click on an inactive button highlights it and then passes the click on. A click on
    // the background of the active button only passes it on. The product name highlights button 0,
    // clears, and passes 0 on. A press alone raises nothing, and a release over another button
    // raises nothing either.
    Show();
    Click(bar, CaptionOf(1));
    EXPECT_EQ(TakeEvents(), (QStringList{"activeButton(1)", "ButtonClick(1)"}));
    Click(bar, BackgroundOf(1));
    EXPECT_EQ(TakeEvents(), QStringList{"ButtonClick(1)"}) << "an active button only passes the click on";
    Click(bar, ProductName);
    EXPECT_EQ(TakeEvents(), (QStringList{"activeButton(0)", "clearMenu", "ButtonClick(0)"}));
    EXPECT_EQ(ActiveButtons(), std::vector<int>{0});

    Press(bar, CaptionOf(2));
    Release(bar, CaptionOf(3));
    EXPECT_EQ(TakeEvents(), QStringList{}) << "press and release on different buttons is no click";
}

// Minimize first closes the open button; exit raises ExitButton and, outside exam mode, no
// message.
TEST_F(TolvaneMenuTest, WindowPicturesMinimizeAndExit) {
    Show();
    PointerMove(bar, CaptionOf(2));
    TakeEvents();
    Click(bar, MinimizePicture);
    EXPECT_EQ(TakeEvents(), (QStringList{"clearMenu", "Minimize"}));
    Click(bar, ExitPicture);
    EXPECT_EQ(TakeEvents(), QStringList{"ExitButton"});
    EXPECT_TRUE(Notices().isEmpty());
}

// --- Exam mode --------------------------------------------------------------------------------------------

TEST_F(TolvaneMenuTest, ExamModeShowsTheClockInsteadOfTheCounters) {
    // With exam mode on at showing, the counters are hidden and the clock shows the full length as
    // h:mm:ss, so 3600 s reads "1:00:00". 61 s later, 3539 s remain, shown as "0:58:59". Turning
    // exam mode off swaps the counters back.
    StartExam(3600);
    Show();
    EXPECT_EQ(Look("lblTime").caption, "1:00:00");
    EXPECT_TRUE(Look("lblTime").visible);
    EXPECT_TRUE(Look("lblRemainingTime").visible);
    EXPECT_EQ(Look("lblRemainingTime").caption, "Remaining Time");
    for (const char* counter : {"pctOk", "pctMistake", "lblOk", "lblMistake"}) {
        EXPECT_FALSE(Look(counter).visible) << counter;
    }
    const QImage picture = Picture(bar);
    EXPECT_FALSE(Shows(picture, QRect(9, 76, 20, 20), Bgr(Palette::Orange))) << "no smiley";

    bar->clearRemainingTime();
    EXPECT_EQ(Look("lblRemainingTime").caption, "");
    clock.AdvanceMs(61'000);
    bar->UpdateExamTime();
    EXPECT_EQ(Look("lblTime").caption, "0:58:59") << "the clock goes on";

    bar->SetExamMode(false, std::nullopt, 0);
    EXPECT_FALSE(Look("lblTime").visible);
    EXPECT_TRUE(Look("lblOk").visible);
}

// tmrExamTime ticks every 500 ms even outside exam mode. Switching exam mode on after showing
// shows the clock but leaves the heading hidden.
TEST_F(TolvaneMenuTest, ExamModeSwitchedOnAfterShowingShowsTheClockButNoHeading) {
    Show();
    auto* timer = bar->findChild<QTimer*>(QStringLiteral("tmrExamTime"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive()) << "the clock ticks on every screen";
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(Look("lblTime").visible);

    StartExam(5400);
    EXPECT_TRUE(Look("lblTime").visible);
    EXPECT_EQ(Look("lblTime").caption, "1:30:00");
    EXPECT_FALSE(Look("lblRemainingTime").visible);
}

// In the first 15 s, each update flips the clock's colour, one of the two being White; after that
// it stays Navy. The samples show blinking at 915 s and at 300 s left and a steady clock at 899 s
// left.
TEST_F(TolvaneMenuTest, TheClockBlinksAtTheStartAndBeforeFifteenAndFiveMinutesRemain) {
    Show();
    StartExam(3600);
    // The colour at each of the next updates.
    const auto colours = [this](int updates) {
        std::vector<QColor> seen;
        for (int i = 0; i < updates; ++i) {
            bar->UpdateExamTime();
            seen.push_back(Look("lblTime").foreColour);
        }
        return seen;
    };
    const auto blinking = colours(3);
    EXPECT_NE(blinking[0], blinking[1]);
    EXPECT_EQ(blinking[0], blinking[2]);
    EXPECT_TRUE(blinking[0] == Bgr(Palette::White) || blinking[1] == Bgr(Palette::White));

    clock.AdvanceMs(15'000);
    EXPECT_EQ(colours(3), std::vector<QColor>(3, Bgr(Palette::Navy))) << "steady from 15 s on";

    RunTo(3600 - 915);
    const auto fifteenLeft = colours(2);
    EXPECT_NE(fifteenLeft[0], fifteenLeft[1]) << "915 s left";
    RunTo(3600 - 899);
    EXPECT_EQ(colours(2), std::vector<QColor>(2, Bgr(Palette::Navy))) << "899 s left";
    RunTo(3600 - 300);
    const auto fiveLeft = colours(2);
    EXPECT_NE(fiveLeft[0], fiveLeft[1]) << "300 s left";
}

// Entering exam mode paints every button normal, yet Locked still returns 1, and reading it paints
// button 1 again. Button 2 is only highlighted and exit is refused, each with the blocked notice,
// while Exam and minimize pass. The request has no owner, an empty title and only OK. After exam
// mode is off, clicks pass again with no new notice.
TEST_F(TolvaneMenuTest, InExamModeOnlyExamAndMinimizeWork) {
    Show();
    bar->setLocked(1);
    StartExam(3600);
    EXPECT_TRUE(ActiveButtons().empty()) << "all buttons normal, the selected one too";
    EXPECT_EQ(bar->Locked(), 1);
    EXPECT_EQ(ActiveButtons(), std::vector<int>{1}) << "reading Locked paints it again";

    Click(bar, CaptionOf(2));
    EXPECT_EQ(TakeEvents(), QStringList{"activeButton(2)"}) << "highlighted, but not passed on";
    Click(bar, CaptionOf(3));
    EXPECT_EQ(TakeEvents(), (QStringList{"activeButton(3)", "clearMenu", "ButtonClick(3)"}));
    Click(bar, ExitPicture);
    EXPECT_EQ(TakeEvents(), QStringList{});
    Click(bar, MinimizePicture);
    EXPECT_EQ(TakeEvents(), (QStringList{"clearMenu", "Minimize"}));
    EXPECT_EQ(Notices(), (QStringList{BlockedNotice, BlockedNotice}));
    const auto& request = seams.MessageBoxes().front();
    EXPECT_EQ(request.owner, nullptr);
    EXPECT_EQ(request.title, "") << "the box's own title";
    EXPECT_FALSE(request.yes || request.no || request.cancel) << "a single OK";

    bar->SetExamMode(false, std::nullopt, 0);
    Click(bar, CaptionOf(1));
    EXPECT_EQ(TakeEvents().last(), "ButtonClick(1)");
    EXPECT_EQ(Notices().size(), 2);
}

// With exactly nothing left, no EndExam is raised. Past the end, every tick raises one, and the
// clock stays at "0:00:00" instead of going below. Once exam mode is off, ticks raise nothing.
TEST_F(TolvaneMenuTest, EndExamOnEveryTickOnceTheTimeIsUpUntilExamModeIsOff) {
    Show();
    StartExam(60);
    RunTo(60);
    bar->UpdateExamTime();
    EXPECT_EQ(Look("lblTime").caption, "0:00:00");
    EXPECT_TRUE(TakeEvents().isEmpty()) << "nothing left is not yet over";

    RunTo(61);
    for (int tick = 0; tick < 3; ++tick) {
        bar->UpdateExamTime();
    }
    EXPECT_EQ(TakeEvents(), QStringList(3, QStringLiteral("EndExam")));
    EXPECT_EQ(Look("lblTime").caption, "0:00:00") << "no time below nothing";

    bar->SetExamMode(false, std::nullopt, 0);
    bar->UpdateExamTime();
    EXPECT_TRUE(TakeEvents().isEmpty());
}

// The wall clock starts half an hour before midnight. The countdown runs on the steady clock, so
// 45 minutes leave "0:15:00", and one second past the end raises EndExam.
TEST_F(TolvaneMenuTest, APaperThatRunsPastMidnightEndsOnTime) {
    clock.SetNow(QDateTime(QDate(2024, 3, 1), QTime(23, 30)));
    Show();
    StartExam(3600);
    clock.AdvanceMs(45 * 60'000);
    bar->UpdateExamTime();
    EXPECT_EQ(Look("lblTime").caption, "0:15:00");
    clock.AdvanceMs(15 * 60'000 + 1000);
    bar->UpdateExamTime();
    EXPECT_EQ(TakeEvents(), QStringList{"EndExam"});
}

// Wall-clock jumps are ignored. At 600 s plus six 500 ms ticks, 3600-603 = 2997 s remain, shown as
// "0:49:57"; another 60 s gives 2937 s, "0:48:57".
TEST_F(TolvaneMenuTest, SettingTheSystemTimeNeitherEndsThePaperNorStopsItsClock) {
    Show();
    StartExam(3600);
    RunTo(600);
    clock.SetNow(clock.Now().addSecs(2 * 3600));
    for (int tick = 0; tick < 6; ++tick) {
        clock.AdvanceMs(500);
        bar->UpdateExamTime();
    }
    EXPECT_EQ(Look("lblTime").caption, "0:49:57") << "two hours ahead, three seconds on";
    EXPECT_TRUE(TakeEvents().isEmpty()) << "the paper goes on";

    clock.SetNow(clock.Now().addSecs(-4 * 3600));
    clock.AdvanceMs(60'000);
    bar->UpdateExamTime();
    EXPECT_EQ(Look("lblTime").caption, "0:48:57") << "two hours behind, a minute on: the countdown moves";

    RunTo(3601);
    bar->UpdateExamTime();
    EXPECT_EQ(TakeEvents(), QStringList{"EndExam"}) << "the paper ends after its length";
}

// A length of 0 shows "0:00:00" at once and ends at the next tick. A start an hour ahead shows the
// whole 1800 s as "0:30:00" and raises nothing.
TEST_F(TolvaneMenuTest, NoTimeLimitEndsAtOnceAndAFutureStartWaitsWithTheFullLength) {
    Show();
    StartExam(0);
    EXPECT_EQ(Look("lblTime").caption, "0:00:00");
    clock.AdvanceMs(1000);
    bar->UpdateExamTime();
    EXPECT_EQ(TakeEvents(), QStringList{"EndExam"});
    EXPECT_EQ(Look("lblTime").caption, "0:00:00");

    StartExam(1800, 3600);
    bar->UpdateExamTime();
    EXPECT_EQ(Look("lblTime").caption, "0:30:00");
    EXPECT_TRUE(TakeEvents().isEmpty());
}

// The handler's nested ticks add no EndExam while it runs, so two outer ticks count one. In the
// second part exam mode stays on, and a count of 3 expects further EndExam signals after the
// handler has returned.
TEST_F(TolvaneMenuTest, AHostStillHandlingEndExamGetsNoSecondOne) {
    Show();
    StartExam(10);
    RunTo(11);
    int handled = 0;
    bool switchOff = true;
    QObject::connect(bar, &TolvaneMenu::EndExam, bar, [&] {
        ++handled;
        // A message box is up: the clock keeps ticking underneath.
        bar->UpdateExamTime();
        bar->UpdateExamTime();
        if (switchOff) {
            bar->SetExamMode(false, std::nullopt, 0);
        }
    });
    bar->UpdateExamTime();
    bar->UpdateExamTime();
    EXPECT_EQ(handled, 1);

    switchOff = false;
    bar->SetExamMode(true, examStart, 10);
    bar->UpdateExamTime();
    EXPECT_EQ(handled, 3) << "a host that keeps exam mode on is asked again once it has returned";
}

// The handler deletes the bar through the fixture pointer, so UpdateExamTime must not touch the
// bar after emitting. QPointer confirms the deletion, and the deleted bar has left screen's
// children.
TEST_F(TolvaneMenuTest, AHostMayDeleteTheBarWhileHandlingEndExam) {
    Show();
    StartExam(10);
    RunTo(11);
    QPointer<TolvaneMenu> watched(bar);
    QObject::connect(bar, &TolvaneMenu::EndExam, &screen, [this] { delete bar; });
    bar->UpdateExamTime();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
