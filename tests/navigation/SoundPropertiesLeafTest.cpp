// The "sound properties" leaf of the settings menu: the sound-settings dialog over the screen when the
// machine has a sound device, the menu's own message when it has none.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/frmSoundProperties.h"
#include "app/mdlAudio.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcVolume.h"
#include "navigation/mdlMenuClick.h"
#include "platform/Twips.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"

#include "FrameScreen.h"

using platform::MixerLine;

namespace {

// The exact text the menu shows through the message-box seam when gSoundCardPresent is false.
const QString kNoSoundCard = "Could not initialize sound card. Please check your settings.";

// Runs `act` on the sound-settings dialog once it is shown modally (the click lets pending events run
// before its action, so the first tries may come too early); a dialog that `act` leaves open is closed.
void WhenShown(QObject* context, std::function<void(frmSoundProperties&)> act, int attempts = 100) {
    // ClickLeaf returns only once the dialog has closed, so the action is queued beforehand and
    // runs from the event loop the modal dialog keeps turning.
    QTimer::singleShot(0, context, [context, act = std::move(act), attempts]() mutable {
        // The QPointer turns null if act destroys the dialog, so the visibility check below never
        // touches a freed widget.
        QPointer<frmSoundProperties> dialog = qobject_cast<frmSoundProperties*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Each retry queues itself again, up to 100 times by default; if none finds the
            // dialog, act never runs, which the tests detect through their own shown flags.
            if (attempts > 0) WhenShown(context, std::move(act), attempts - 1);
            return;
        }
        // Makes the dialog the active window so the key clicks from QTest reach its focus widget.
        QApplication::setActiveWindow(dialog);
        act(*dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

// topLevelWidgets lists hidden windows too, so false means no frmSoundProperties is left as a
// top-level widget at all.
bool ADialogIsLeft() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmSoundProperties*>(window)) return true;
    }
    return false;
}

class SoundPropertiesLeaf : public ::testing::Test {
protected:
    testsupport::FakeMixer card;
    // Declared after card so that it is given a fake that is already constructed.
    testsupport::ScopedFakeMixer useCard{&card};
    platform::ScopedDialogSeams seams;
    navtest::FrameScreen screen;
    // Captured before the constructor body sets the global to true; the destructor puts it back so
    // later tests see the value they started with.
    const bool cardBefore = mdlAudio::gSoundCardPresent;

    SoundPropertiesLeaf() {
        // Both lines span 0 to 65535 with different starting levels, so a test can tell which line
        // a slider wrote.
        card.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        card.AddLine(MixerLine::WaveOut, 0, 65535, 13100);
        mdlAudio::gSoundCardPresent = true;
    }
    ~SoundPropertiesLeaf() override { mdlAudio::gSoundCardPresent = cardBefore; }

    void ClickLeaf() {
        screen.mnTV(1)->setParentMenu("0:settings");
        mdlMenu::MenuClick(&screen, 1, 0, "sound properties", false, 0, 0);
    }
    void ExpectNothingElseSaid() const {
        EXPECT_TRUE(seams.MessageBoxes().empty());
        EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
        EXPECT_TRUE(seams.ErrorReports().isEmpty());
    }
};

} // namespace

TEST_F(SoundPropertiesLeaf, WithASoundDeviceTheDialogOpensOverTheScreenAndALevelSetStays) {
    QWidget* owner = nullptr;
    short selectedWhileOpen = -1;
    WhenShown(&screen, [&](frmSoundProperties& dialog) {
        owner = dialog.parentWidget();
        selectedWhileOpen = screen.Menu()->Locked();
        UcVolume* slider = dialog.UcWaveVol();
        // The press lands 3 pixels below the knob's top, converted from twips, so it grabs the
        // knob rather than the track.
        const QPoint knob(10, platform::TwipsToPixels(slider->KnobTop()) + 3);
        QTest::mousePress(slider, Qt::LeftButton, {}, knob);
        // A move to y = 0 with the left button held drags the knob to the top before the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 0), slider->mapToGlobal(QPointF(10, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(10, 0));
        // Return accepts the dialog, which keeps the level that was set; the Escape test shows
        // that closing without accepting writes nothing.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ClickLeaf();
    EXPECT_EQ(owner, &screen);
    EXPECT_EQ(card.Level(MixerLine::WaveOut), 65500);
    EXPECT_EQ(card.Level(MixerLine::Speakers), 32768);
    // Every mixer handle the dialog opened must be closed again by the time the click returns.
    EXPECT_EQ(card.OpenHandles(), 0);
    EXPECT_EQ(selectedWhileOpen, 0) << "the leaf's top button is shown selected while its dialog is open";
    EXPECT_EQ(screen.Menu()->Locked(), 99) << "and the screen's own selection comes back";
    EXPECT_FALSE(ADialogIsLeft());
    ExpectNothingElseSaid();
}

TEST_F(SoundPropertiesLeaf, EscapeClosesTheDialogWithoutTouchingTheMixer) {
    bool shown = false;
    WhenShown(&screen, [&](frmSoundProperties& dialog) {
        shown = true;
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    ClickLeaf();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(card.Writes().empty());
    EXPECT_FALSE(ADialogIsLeft());
    ExpectNothingElseSaid();
}

TEST_F(SoundPropertiesLeaf, WithoutASoundDeviceTheMenuTellsOnceAndOpensNothing) {
    // Overrides the fixture's true for this test only; the destructor restores the earlier value.
    mdlAudio::gSoundCardPresent = false;
    ClickLeaf();
    ASSERT_EQ(seams.MessageBoxes().size(), 1U);
    EXPECT_EQ(seams.MessageBoxes().front().message, kNoSoundCard);
    EXPECT_EQ(seams.MessageBoxes().front().owner, &screen);
    EXPECT_FALSE(ADialogIsLeft());
    EXPECT_EQ(card.OpenHandles(), 0);
    EXPECT_TRUE(card.Writes().empty());
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(SoundPropertiesLeaf, ACardWhoseMixerIsGoneOpensTheDialogWithOneWarning) {
    // Installs a null mixer for this test's scope over the fixture's fake; the dialog still opens
    // with both sliders at 0 and a single platform warning.
    testsupport::ScopedFakeMixer gone(nullptr);
    bool shown = false;
    WhenShown(&screen, [&](frmSoundProperties& dialog) {
        shown = true;
        EXPECT_EQ(dialog.UcSysVol()->Value(), 0);
        EXPECT_EQ(dialog.UcWaveVol()->Value(), 0);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ClickLeaf();
    EXPECT_TRUE(shown);
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1U);
    EXPECT_EQ(seams.PlatformMsgBoxes().front().prompt, "An error occured while trying to access the volume mixer.");
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}
