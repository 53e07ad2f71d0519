/*
 * Exercises the large and small radio option controls through simulated clicks and reads of
 * painted pixels. A click on the ring or the caption raises Click with the caption and sets
 * Locked, LockState swallows clicks until Clean, and keeping one option of a group selected is
 * left to the host, which unlocks and cleans the option that was selected before. The large option
 * paints its dot only at the next Clean, while the small one repaints as soon as Locked changes.
 * Both keep a fixed height and size their width from the caption's text width plus a fixed margin.
 */
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcRadioButton.h"
#include "controls/UcRadioSmall.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;

namespace {

// Ring lies inside the option's circle, so the pixel read there shows the dot colour: Navy with
// the dot, LightGrey or White without it.
const QPoint Ring(8, 11);
// OnCaption lies on the caption text to the right of the ring, so clicks here take the caption
// path rather than the ring path.
const QPoint OnCaption(30, 10);

class RadioButtonTest : public ::testing::Test {
protected:
    // The three options are stacked 30 pixels apart so that their hit areas do not overlap inside
    // the 300x100 window.
    void SetUp() override {
        german = new UcRadioButton(&window);
        german->setCaption(QStringLiteral("German"));
        french = new UcRadioButton(&window);
        french->setCaption(QStringLiteral("French"));
        french->move(0, 30);
        small = new UcRadioSmall(&window);
        small->setCaption(QStringLiteral("A4"));
        small->move(0, 60);
        window.resize(300, 100);
        window.show();
    }

    // The window is the parent of every option, so the options are deleted with it at the end of
    // each test.
    QWidget window;
    UcRadioButton* german = nullptr;
    UcRadioButton* french = nullptr;
    UcRadioSmall* small = nullptr;
};

} // namespace

// The second click reaches an option that is already selected and still raises Click, so the spy
// counts 2; argument 0 of each emission is the caption.
TEST_F(RadioButtonTest, AClickSelectsAndRaisesClickWithTheCaptionEvenWhenSelectedAlready) {
    QSignalSpy clicks(german, &RadioOption::Click);
    Click(german, Ring);
    Click(german, OnCaption);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toString(), QStringLiteral("German"));
    EXPECT_TRUE(german->Locked());
    EXPECT_TRUE(german->DotShown());
    EXPECT_EQ(PixelAt(german, Ring), Bgr(Palette::Navy));
}

// The two hit areas order things differently: a caption click emits Click before Locked is set, so
// the handler reads false, while a ring click sets Locked first, so it reads true.
// setLocked(false) in between makes the second click start from an unlocked option again.
TEST_F(RadioButtonTest, TheHandlerSeesLockedFalseAfterACaptionClickAndTrueAfterARingClick) {
    std::vector<bool> seen;
    QObject::connect(german, &RadioOption::Click, german, [&] { seen.push_back(german->Locked()); });
    Click(german, OnCaption);
    german->setLocked(false);
    Click(german, Ring);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// The lambda plays the host's group: when another option is clicked, it unlocks and cleans the
// previous one, which removes its dot. selected starts at german, so the first click on german
// changes nothing.
TEST_F(RadioButtonTest, TheHostKeepsTheGroup) {
    RadioOption* selected = german;
    for (RadioOption* option : {static_cast<RadioOption*>(german), static_cast<RadioOption*>(french)}) {
        QObject::connect(option, &RadioOption::Click, option, [&selected, option] {
            if (selected != option) {
                selected->setLocked(false);
                selected->Clean();
                selected = option;
            }
        });
    }
    Click(german, Ring);
    Click(french, OnCaption);
    EXPECT_FALSE(german->DotShown());
    EXPECT_TRUE(french->DotShown());
    EXPECT_EQ(PixelAt(german, Ring), Bgr(Palette::LightGrey));
}

// With LockState set, neither hit area raises Click or sets Locked; Clean clears LockState, and
// after that a ring click gets through.
TEST_F(RadioButtonTest, LockStateIgnoresClicksOnCaptionAndRingUntilClean) {
    QSignalSpy clicks(german, &RadioOption::Click);
    german->setLockState(true);
    Click(german, OnCaption);
    Click(german, Ring);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(german->Locked());
    german->Clean();
    EXPECT_FALSE(german->LockState());
    Click(german, Ring);
    EXPECT_EQ(clicks.count(), 1);
}

// A hide and show cycle of the window resets LockState to false.
TEST_F(RadioButtonTest, ShowingAgainClearsLockState) {
    german->setLockState(true);
    window.hide();
    window.show();
    EXPECT_FALSE(german->LockState());
}

// On the large option, setLocked(true) alone leaves DotShown false and the ring LightGrey until
// Clean paints it Navy. The small option paints Navy at once, and White once it is unlocked.
TEST_F(RadioButtonTest, LockedShowsTheDotAtTheNextCleanOnTheLargeAndAtOnceOnTheSmall) {
    german->setLocked(true);
    EXPECT_FALSE(german->DotShown());
    EXPECT_EQ(PixelAt(german, Ring), Bgr(Palette::LightGrey));
    german->Clean();
    EXPECT_EQ(PixelAt(german, Ring), Bgr(Palette::Navy));

    small->setLocked(true);
    EXPECT_EQ(PixelAt(small, Ring), Bgr(Palette::Navy));
    small->setLocked(false);
    EXPECT_EQ(PixelAt(small, Ring), Bgr(Palette::White));
}

// Height stays at 24 for the large option and 22 for the small one even after a resize to 100.
// Width is the caption's text width plus 26 or 24, so an empty caption gives exactly 26 or 24.
// SetWidth overrides this until ResizeWidth goes back to the width taken from the caption.
TEST_F(RadioButtonTest, SizesOfTheTwins) {
    struct Case {
        RadioOption* option;
        int height;
        int beyondCaption;
    };
    for (const Case& c : {Case{german, 24, 26}, Case{small, 22, 24}}) {
        SCOPED_TRACE(c.option->metaObject()->className());
        c.option->resize(c.option->width(), 100);
        EXPECT_EQ(c.option->height(), c.height);
        c.option->setCaption(QString());
        EXPECT_EQ(c.option->width(), c.beyondCaption) << "empty caption";
        c.option->setCaption(QStringLiteral("Portuguese"));
        EXPECT_EQ(c.option->width(), TextWidth(VerdanaFont(), QStringLiteral("Portuguese")) + c.beyondCaption);
        c.option->SetWidth(250);
        EXPECT_EQ(c.option->width(), 250);
        c.option->ResizeWidth();
        EXPECT_EQ(c.option->width(), TextWidth(VerdanaFont(), QStringLiteral("Portuguese")) + c.beyondCaption);
    }
}
