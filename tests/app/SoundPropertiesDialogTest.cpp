/*
 * Drives the sound properties dialog over a fake mixer and recorded dialog seams. It checks the
 * dialog's layout and painted colours, what it does without a sound card or mixer, the levels each
 * way of closing leaves written, title-bar dragging, hover reset and keyboard access. Each test's
 * fixture installs a fake card with two lines, sends message boxes to the seams instead of the
 * screen and marks a sound card present. Scoped members restore the mixer and the global flag when
 * the test ends. Modal runs go through RunModal, whose queued callback acts on the shown dialog
 * and closes any dialog it leaves open.
 */
#include "app/frmSoundProperties.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/mdlAudio.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcStdHeader.h"
#include "controls/UcVolume.h"
#include "platform/Colour.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

using platform::BgrColor;
using platform::MixerLine;

namespace {

// The tests compare whole prompt strings, so these must match the dialog's text character for
// character.
const QString kNoSoundCard = "Could not initialize your sound card. Please check your settings.";
const QString kNoMixer = "An error occured while trying to access the volume mixer.";

// Delivers the event synchronously through sendEvent, so the control has handled it before Send
// returns. `button` is the button that changed; `held` is the set of buttons down after the event,
// which is what makes a move a drag.
void Send(QWidget* control, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, pos, control->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// x 10 lies inside the 20-pixel-wide slider. y is the knob's top converted from twips to pixels
// plus 3, so the press lands just inside the knob.
QPoint KnobOf(const UcVolume* slider) { return {10, platform::TwipsToPixels(slider->KnobTop()) + 3}; }

// Presses the slider's knob and moves the pointer to the top of the travel.
void DragToTheTop(UcVolume* slider) {
    Send(slider, QEvent::MouseButtonPress, KnobOf(slider), Qt::LeftButton, Qt::LeftButton);
    // Holding LeftButton makes this move a drag. y 0 is the top of the travel, which the closing
    // test reads back as the highest level.
    Send(slider, QEvent::MouseMove, QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
}

// Ends a drag begun by DragToTheTop; the released button is left and no button stays held.
void Release(UcVolume* slider, QPoint pos) {
    Send(slider, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void SoundPropertiesDialogClick(QWidget* control, QPoint pos) { QTest::mouseClick(control, Qt::LeftButton, {}, pos); }

// Whether the machine has a sound output device, as the start measured it, for one test.
class ScopedSoundCard {
public:
    // Saves the global flag before overwriting it, so the destructor puts back whatever value the
    // test found. Copying is deleted so that only one object restores the flag.
    explicit ScopedSoundCard(bool present) : before_(mdlAudio::gSoundCardPresent) {
        mdlAudio::gSoundCardPresent = present;
    }
    ~ScopedSoundCard() { mdlAudio::gSoundCardPresent = before_; }
    ScopedSoundCard(const ScopedSoundCard&) = delete;
    ScopedSoundCard& operator=(const ScopedSoundCard&) = delete;

private:
    bool before_;
};

// The dialog over a fake sound card whose speakers stand at 32768 and wave output at 13100 (of 0 to 65535).
class SoundProperties : public ::testing::Test {
protected:
    testsupport::FakeMixer card;
    // Members are built in declaration order and destroyed in reverse. The card exists before it
    // is installed, and it is uninstalled before it is destroyed.
    testsupport::ScopedFakeMixer useCard{&card};
    platform::ScopedDialogSeams seams;
    // Tests needing no card declare their own ScopedSoundCard(false). Being inner, it is destroyed
    // first, leaving this one to restore the original value.
    ScopedSoundCard soundCard{true};

    SoundProperties() {
        // At 655 units per slider step, 32768 reads as 50 (32768 / 655 ≈ 50.03) and 13100 as
        // exactly 20.
        card.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        card.AddLine(MixerLine::WaveOut, 0, 65535, 13100);
    }

    // Prompts come back in the order the boxes were raised, so a comparison also checks that no
    // box appeared more than once.
    QStringList PlatformBoxes() const {
        QStringList prompts;
        for (const auto& box : seams.PlatformMsgBoxes()) prompts << box.prompt;
        return prompts;
    }

    // Runs the dialog modally; `act` runs once it shows. A dialog that `act` leaves open is closed
    // afterwards, so that a failing test never hangs on it.
    static void RunModal(frmSoundProperties& dialog, std::function<void()> act) {
        // The zero timeout queues the callback, so it runs inside exec's own event loop, after the
        // dialog shows. With the dialog as context, Qt drops the callback if the dialog is
        // destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog, act = std::move(act)] {
            if (QApplication::activeModalWidget() != &dialog) ADD_FAILURE() << "the dialog is not shown modally";
            // As the window system does for a window that shows (the offscreen platform does not).
            QApplication::setActiveWindow(&dialog);
            act();
            // Without this reject, exec would never return and the whole test run would hang.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog.reject();
            }
        });
        dialog.exec();
    }
};

} // namespace

// Shows the dialog modelessly, so geometry, focus and painted pixels can be read directly.
TEST_F(SoundProperties, LayoutOfTheFramesCaptionsAndButton) {
    frmSoundProperties dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const int W = dialog.width();
    const int H = dialog.height();
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - Sound properties");
    EXPECT_EQ(dialog.Header()->Caption(), "Sound properties");
    EXPECT_EQ(dialog.Header()->geometry(), QRect(1, 1, W - 2, 23));
    EXPECT_EQ(H, 203);

    UcCheckBox* mute = dialog.chkSystemMute();
    EXPECT_TRUE(mute->isHidden());
    EXPECT_EQ(mute->Caption(), "mute all");
    EXPECT_EQ(mute->y(), 167);

    const QRect system = dialog.shpSystem();
    const QRect wave = dialog.shpWave();
    // Centres the 20-pixel slider in the mute box's width, then shifts it right by 29. For
    // example, a 78-pixel mute box gives (78 - 20) / 2 + 29 = 58.
    EXPECT_EQ(dialog.UcSysVol()->x(), qRound((mute->width() - 20) / 2.0 + 29));
    // The frame begins 24 pixels left of its slider and is 68 × 129 from y 35. The wave frame
    // follows after a 29-pixel gap.
    EXPECT_EQ(system, QRect(dialog.UcSysVol()->x() - 24, 35, 68, 129));
    EXPECT_EQ(wave, QRect(system.right() + 1 + 29, 35, 68, 129));
    // With the system frame at left L, the width is 2L + 165. The wave frame's right edge is then
    // L + 164, leaving L pixels on the right, which the next check asserts.
    EXPECT_EQ(W, (system.width() + system.left()) * 2 + 29);
    EXPECT_EQ(W - 1 - wave.right(), system.left()) << "equal margins beside the frames";
    EXPECT_EQ(dialog.UcSysVol()->geometry(), QRect(system.left() + 24, 64, 20, 94));
    EXPECT_EQ(dialog.UcWaveVol()->geometry(), QRect(wave.left() + 24, 64, 20, 94));
    EXPECT_EQ(dialog.UcSysVol()->TypeOfVolume(), "sys");
    EXPECT_EQ(dialog.UcWaveVol()->TypeOfVolume(), "Sound");
    EXPECT_EQ(dialog.UcSysVol()->Value(), 50);
    EXPECT_EQ(dialog.UcWaveVol()->Value(), 20);

    const QRect frames[] = {system, wave};
    const char* captions[] = {"System", "Wav"};
    for (int i = 0; i < 2; ++i) {
        const QLabel* caption = dialog.lblLabel(i);
        EXPECT_EQ(caption->text(), captions[i]);
        // Each caption spans its frame's full width, 6 pixels below the frame's top edge.
        EXPECT_EQ(caption->geometry(), QRect(frames[i].left(), frames[i].top() + 6, 68, 16)) << i;
        EXPECT_EQ(caption->font(), VerdanaFont(10)) << i;
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), BgrColor(Palette::Navy)) << i;
        EXPECT_EQ(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << i;
        EXPECT_FALSE(caption->autoFillBackground()) << i;
    }

    UcButton* ok = dialog.cmdButton(0);
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(ok->y(), H - 30);
    EXPECT_EQ(ok->x(), W - ok->x() - ok->width()) << "centred";
    EXPECT_EQ(dialog.focusWidget(), ok);

    // The navy points sample the outer border, both side edges of each frame, the system frame's
    // top edge (y 35) and the wave frame's bottom edge (35 + 129 - 1 = 163).
    const QImage picture = dialog.grab().toImage();
    const QColor navy = BgrColor(Palette::Navy);
    const QPoint navyPoints[] = {{W / 2, 0},
                                 {0, 100},
                                 {W - 1, 100},
                                 {W / 2, H - 1},
                                 {system.left(), 100},
                                 {system.right(), 100},
                                 {wave.left(), 100},
                                 {wave.right(), 100},
                                 {system.left() + 10, 35},
                                 {wave.left() + 10, 163}};
    for (const QPoint at : navyPoints) EXPECT_EQ(picture.pixelColor(at), navy) << at.x() << "," << at.y();
    EXPECT_EQ(picture.pixelColor(W / 2, 100), BgrColor(Palette::LightGrey)) << "between the frames";
    // Loading, showing and painting read the levels but write none.
    EXPECT_TRUE(card.Writes().empty());
}

TEST_F(SoundProperties, WithoutASoundDeviceTheMessageShowsOnceAndTheDialogNever) {
    ScopedSoundCard none(false);
    QWidget owner;
    owner.show();
    // The message is raised while the dialog is built, with the dialog itself as its owner.
    frmSoundProperties dialog(&owner);
    ASSERT_EQ(seams.MessageBoxes().size(), 1U);
    const auto& message = seams.MessageBoxes().front();
    EXPECT_EQ(message.message, kNoSoundCard);
    EXPECT_EQ(message.owner, &dialog);
    EXPECT_TRUE(message.title.isEmpty());
    EXPECT_FALSE(message.yes || message.no || message.cancel) << "one OK button";
    EXPECT_TRUE(dialog.Unloaded());

    // Neither exec nor show brings the unloaded dialog up, and neither raises the message again.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected) << "returns at once";
    dialog.show();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(owner.isVisible());
    EXPECT_EQ(seams.MessageBoxes().size(), 1U);
    EXPECT_EQ(card.OpenHandles(), 0) << "the mixer is never opened";
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

TEST_F(SoundProperties, AMixerThatCannotBeOpenedIsToldOnceAndNoSliderMoves) {
    // This one is declared inside the test, so it is destroyed first and the fixture's card is
    // back in place before the fixture's own teardown.
    testsupport::ScopedFakeMixer noMixer(nullptr);
    frmSoundProperties dialog;
    RunModal(dialog, [&] {
        // The mixer message has already appeared once by the time the dialog shows.
        EXPECT_EQ(PlatformBoxes(), QStringList{kNoMixer});
        for (UcVolume* slider : {dialog.UcSysVol(), dialog.UcWaveVol()}) {
            EXPECT_EQ(slider->Value(), 0);
            QSignalSpy progress(slider, &UcVolume::ProgressChange);
            DragToTheTop(slider);
            EXPECT_EQ(slider->Value(), 0);
            EXPECT_EQ(progress.count(), 0);
            Release(slider, QPoint(10, 0));
        }
        // The OK button is clicked so RunModal does not report a dialog left open.
        SoundPropertiesDialogClick(dialog.cmdButton(0), QPoint(40, 12));
    });
    EXPECT_EQ(PlatformBoxes(), QStringList{kNoMixer});
}

TEST_F(SoundProperties, EveryWayOfClosingKeepsTheLevelsSetAndWritesNothingMore) {
    enum class Close { Ok, CloseMark, Enter, Escape, EscapeOnASlider };
    const struct {
        Close close;
        const char* name;
        bool drag;
        bool releaseFirst;
    } cases[] = {
        {Close::Ok, "OK", true, true},
        {Close::CloseMark, "close mark", true, true},
        {Close::Enter, "Enter", true, true},
        {Close::Escape, "Escape", true, true},
        {Close::Escape, "Escape mid-drag", true, false},
        {Close::EscapeOnASlider, "Escape with the pointer on a slider", false, true},
        {Close::Ok, "OK untouched", false, true},
        {Close::Escape, "Escape untouched", false, true},
        {Close::Enter, "Enter untouched", false, true},
    };
    // Each case gets a fresh card at the starting levels, so the writes counted afterwards belong
    // to that case alone.
    for (const auto& c : cases) {
        testsupport::FakeMixer fresh;
        fresh.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        fresh.AddLine(MixerLine::WaveOut, 0, 65535, 13100);
        testsupport::ScopedFakeMixer useFresh(&fresh);
        frmSoundProperties dialog;
        UcVolume* slider = dialog.UcSysVol();
        RunModal(dialog, [&] {
            if (c.drag) {
                DragToTheTop(slider);
                // Without the release, the button is still held when the dialog closes, which is
                // the mid-drag case.
                if (c.releaseFirst) Release(slider, QPoint(10, 0));
            }
            switch (c.close) {
            case Close::Ok:
                SoundPropertiesDialogClick(dialog.cmdButton(0), QPoint(40, 12));
                break;
            case Close::CloseMark:
                // The close mark sits 11 pixels in from the header's right edge, at y 11.
                SoundPropertiesDialogClick(dialog.Header(), QPoint(dialog.Header()->width() - 11, 11));
                break;
            case Close::Enter:
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
                break;
            case Close::Escape:
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
                break;
            case Close::EscapeOnASlider:
                Send(slider, QEvent::MouseMove, KnobOf(slider), Qt::NoButton, Qt::NoButton);
                // The key goes to the slider itself rather than to the focused widget, to test
                // Escape while the pointer rests on the knob.
                QTest::keyClick(slider, Qt::Key_Escape);
                break;
            }
        });
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        const auto writes = fresh.Writes().size();
        // A drag gives exactly one write whether or not the button was released before closing.
        // The top level is 100 steps of 655, which is 65500, not the card's maximum of 65535.
        EXPECT_EQ(writes, c.drag ? 1U : 0U) << c.name;
        EXPECT_EQ(fresh.Level(MixerLine::Speakers), c.drag ? 65500 : 32768) << c.name;
        EXPECT_EQ(fresh.Level(MixerLine::WaveOut), 13100) << c.name;
        // A pointer still moving over the closed dialog's slider, the button perhaps still held.
        Send(slider, QEvent::MouseMove, QPoint(10, 80), Qt::NoButton, Qt::LeftButton);
        // A move arriving after the close must not reopen the mixer or write again.
        EXPECT_EQ(fresh.Writes().size(), writes) << c.name;
        EXPECT_EQ(fresh.OpenHandles(), 0) << c.name << ": the mixer is let go at the close";
    }
}

TEST_F(SoundProperties, OnlyTheLeftButtonDragsTheDialogByItsTitleBar) {
    const struct {
        Qt::MouseButton button;
        bool moves;
    } cases[] = {{Qt::RightButton, false}, {Qt::MiddleButton, false}, {Qt::LeftButton, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        frmSoundProperties dialog;
        dialog.show();
        UcStdHeader* header = dialog.Header();
        const QPoint before = dialog.pos();
        // A press and a move on the same spot come first, so any drag starts with no offset.
        Send(header, QEvent::MouseButtonPress, QPoint(40, 10), c.button, c.button);
        Send(header, QEvent::MouseMove, QPoint(40, 10), Qt::NoButton, c.button);
        // The global point moves 30 right and 20 down from the press. A left-button drag must move
        // the window by exactly that offset.
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 30), header->mapToGlobal(QPointF(40, 10)) + QPointF(30, 20),
                         Qt::NoButton, c.button, Qt::NoModifier);
        QApplication::sendEvent(header, &move);
        Send(header, QEvent::MouseButtonRelease, QPoint(70, 30), c.button, Qt::NoButton);
        EXPECT_EQ(dialog.pos() != before, c.moves) << c.button;
        if (c.moves) {
            EXPECT_EQ(dialog.pos(), before + QPoint(30, 20));
        }
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(SoundProperties, AMoveOverTheBackgroundDropsTheButtonsHoverLook) {
    frmSoundProperties dialog;
    dialog.show();
    UcButton* ok = dialog.cmdButton(0);
    // The OK button's field is sampled at (10, 12). It is orange while hovered and blue grey once
    // the hover look is dropped.
    const auto fieldColour = [ok] { return ok->grab().toImage().pixelColor(10, 12); };
    Send(ok, QEvent::MouseMove, QPoint(40, 12), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(fieldColour(), BgrColor(Palette::Orange));
    // Over the caption "System", which counts as the background.
    const QPoint caption = dialog.lblLabel(0)->geometry().center();
    // A null childAt means the caption is transparent to the mouse, so the move reaches the
    // dialog's background.
    QWidget* under = dialog.childAt(caption);
    EXPECT_EQ(under, nullptr) << "the caption lets the move through";
    Send(&dialog, QEvent::MouseMove, caption, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fieldColour(), BgrColor(Palette::BlueGrey));
}

TEST_F(SoundProperties, ACardThatStopsAnsweringWhileOpenCrashesNothing) {
    frmSoundProperties dialog;
    RunModal(dialog, [&] {
        // The card starts refusing only after the dialog has loaded, so the starting levels were
        // read but every later write fails.
        card.SetRefusing(true);
        for (UcVolume* slider : {dialog.UcSysVol(), dialog.UcWaveVol()}) {
            DragToTheTop(slider);
            // The pointer walks down the 94-pixel travel in 3-pixel steps while the button is
            // held.
            for (int y = 0; y < 94; y += 3) {
                Send(slider, QEvent::MouseMove, QPoint(10, y), Qt::NoButton, Qt::LeftButton);
            }
            Release(slider, QPoint(10, 93));
            // The release is at the bottom of the travel, so 0 is the value expected whether or
            // not the card answered.
            EXPECT_EQ(slider->Value(), 0);
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    // Refused writes are not recorded, the level is left unchanged and no message box appears.
    EXPECT_TRUE(card.Writes().empty());
    EXPECT_EQ(card.Level(MixerLine::Speakers), 32768);
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

// By keys alone: the dialog opens on OK, Tab leads to the system slider and then the wave slider, each read
// by its caption, and the arrows move the level of that slider's own line.
TEST_F(SoundProperties, TabLeadsFromOkToEachSliderReadByItsCaption) {
    frmSoundProperties dialog;
    RunModal(dialog, [&] {
        const struct {
            UcVolume* slider;
            const char* caption;
            MixerLine line;
            qint32 raised;
        } stops[] = {{dialog.UcSysVol(), "System", MixerLine::Speakers, 51 * 655},
                     {dialog.UcWaveVol(), "Wav", MixerLine::WaveOut, 21 * 655}};
        ASSERT_EQ(dialog.focusWidget(), dialog.cmdButton(0));
        for (const auto& stop : stops) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(dialog.focusWidget(), stop.slider) << stop.caption;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(stop.slider);
            EXPECT_EQ(read->role(), QAccessible::Slider) << stop.caption;
            EXPECT_EQ(read->text(QAccessible::Name), stop.caption);
            QTest::keyClick(stop.slider, Qt::Key_Up);
            EXPECT_EQ(card.Level(stop.line), stop.raised) << stop.caption;
            // The accessible value is the step count: 33405 / 655 = 51.
            EXPECT_EQ(read->valueInterface()->currentValue(), stop.raised / 655) << stop.caption;
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.cmdButton(0)) << "and back to OK";
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    // One write for each Up press, one on each line; Tab and Return write nothing.
    EXPECT_EQ(card.Writes().size(), 2U);
}
