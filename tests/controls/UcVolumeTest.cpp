/*
 * Checks the vertical volume slider against a fake sound card and fake platform message boxes. It
 * covers reading the line of the slider's type when shown, and writing levels while the knob is
 * dragged or moved by keys or a screen reader. It also covers the Click and ProgressChange
 * signals, the Min and Max checks, missing or unusable mixers, shared mixer objects, hiding,
 * drawing and the focus frame. ScopedFakeMixer makes a FakeMixer the current card, and
 * ScopedDialogSeams records the boxes the slider shows, which Boxes turns into a list of prompts.
 * KnobTop is in twips, 15 to a pixel in these figures.
 */
#include "controls/UcVolume.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "platform/Twips.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"

#include "ControlTestSupport.h"
#include "support/AccessibleTree.h"

#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controltest;
using platform::MixerLine;

namespace {

// The prompt a shown slider raises when there is no mixer to open.
const QString kNoMixer = QStringLiteral("An error occured while trying to access the volume mixer.");

// Collects the first argument of each ProgressChange call in order; a drag or key step raises two
// calls, the progress figure and then the value.
QList<int> Progress(const QSignalSpy& spy) {
    QList<int> figures;
    for (const QList<QVariant>& call : spy) figures << call.at(0).toInt();
    return figures;
}

// Reduces each recorded write to its control id and value, so that whole write lists can be
// compared.
QList<std::pair<quint32, qint32>> WritesOf(const testsupport::FakeMixer& card) {
    QList<std::pair<quint32, qint32>> writes;
    for (const auto& write : card.Writes()) writes << std::pair{write.ControlId, write.Value};
    return writes;
}

// A slider on a window over a fake sound card whose speakers stand at 32768 and wave output at 13100,
// both of the range 0 to 65535.
class UcVolumeTest : public ::testing::Test {
protected:
    testsupport::FakeMixer card;
    testsupport::ScopedFakeMixer useCard{&card};
    platform::ScopedDialogSeams seams;
    QWidget window;

    UcVolumeTest() { window.resize(200, 200); }

    // At a step of 655, the speakers level 32768 reads as value 50 and the wave output level 13100
    // as 20.
    void StandardCard() {
        card.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        card.AddLine(MixerLine::WaveOut, 0, 65535, 13100);
    }
    // Adds a slider of the given type at (30, 20) and shows it, which is when it reads its line.
    UcVolume* Shown(const QString& type = QStringLiteral("sys")) {
        auto* slider = new UcVolume(&window);
        slider->move(30, 20);
        slider->setTypeOfVolume(type);
        slider->show();
        window.show();
        return slider;
    }
    // The knob's centre column at x 10, three pixels below the knob's top.
    static QPoint Knob(const UcVolume* slider) { return {10, platform::TwipsToPixels(slider->KnobTop()) + 3}; }
    // A press on the knob and a move to each of ys, with button held.
    static void Drag(UcVolume* slider, std::initializer_list<int> ys, Qt::MouseButton button = Qt::LeftButton) {
        Press(slider, Knob(slider), button);
        for (const int y : ys) PointerMove(slider, QPoint(10, y), button);
    }
    QStringList Boxes() const {
        QStringList prompts;
        for (const auto& box : seams.PlatformMsgBoxes()) prompts << box.prompt;
        return prompts;
    }
};

} // namespace

TEST_F(UcVolumeTest, ShowReadsTheLineOfItsTypeAndPlacesTheKnob) {
    StandardCard();
    // Only the exact type "sys", or an empty one that reads back as "sys", takes the speakers line
    // at 50; any other name, "SYS" included, takes wave output at 20. The knob top is 86 * 15
    // minus the value's share of 82 * 15, so 50 gives 1290 - 615 = 675. The progress figure is
    // 1320 * value / 100: 660 for 50 and 264 for 20.
    const struct {
        const char* type;
        const char* reads;
        short value;
        int progress;
    } cases[] = {
        {"sys", "sys", 50, 660},       {"", "sys", 50, 660},        {"SYS", "SYS", 20, 264},
        {"system", "system", 20, 264}, {"Sound", "Sound", 20, 264},
    };
    for (const auto& c : cases) {
        auto* slider = new UcVolume(&window);
        slider->setTypeOfVolume(QString::fromLatin1(c.type));
        QSignalSpy progress(slider, &UcVolume::ProgressChange);
        slider->show();
        window.show();
        EXPECT_EQ(slider->TypeOfVolume(), c.reads) << c.type;
        EXPECT_EQ(slider->Scale().Step, 655) << c.type;
        EXPECT_EQ(slider->Value(), c.value) << c.type;
        EXPECT_EQ(slider->KnobTop(), 86 * 15 - qRound(c.value / 100.0 * 82 * 15)) << c.type;
        EXPECT_EQ(Progress(progress), QList<int>{c.progress}) << c.type;
        delete slider;
    }
    EXPECT_TRUE(card.Writes().empty()) << "showing writes nothing";
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(UcVolumeTest, DraggingWritesTheLevelOfEachStepToItsOwnLine) {
    StandardCard();
    // Each case drags from the knob with one button. Both buttons drag, and only the line of the
    // slider's type is written.
    const struct {
        const char* type;
        MixerLine line;
        Qt::MouseButton button;
    } cases[] = {
        {"sys", MixerLine::Speakers, Qt::LeftButton},
        {"Sound", MixerLine::WaveOut, Qt::LeftButton},
        {"sys", MixerLine::Speakers, Qt::RightButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* slider = Shown(QString::fromLatin1(c.type));
        const qint32 other = card.Level(c.line == MixerLine::Speakers ? MixerLine::WaveOut : MixerLine::Speakers);
        QSignalSpy progress(slider, &UcVolume::ProgressChange);
        // Pixel y 0 is above the travel and clamps to value 100, which writes 100 * 655 = 65500; y
        // 43 then gives 50 and 32750, and y 93 gives 0.
        Drag(slider, {0}, c.button);
        EXPECT_EQ(card.Level(c.line), 65500) << c.type << " to the top";
        EXPECT_EQ(slider->Value(), 100);
        EXPECT_EQ(Progress(progress), (QList<int>{1320, 100})) << "the progress figure, then the value";
        PointerMove(slider, QPoint(10, 43), c.button);
        EXPECT_EQ(card.Level(c.line), 32750);
        EXPECT_EQ(Progress(progress).mid(2), (QList<int>{660, 50}));
        PointerMove(slider, QPoint(10, 93), c.button);
        EXPECT_EQ(card.Level(c.line), 0) << c.type << " to the bottom";
        Release(slider, QPoint(10, 93), c.button);
        // After the release Dragging is off, so the move to y 10 with no button held writes
        // nothing.
        EXPECT_FALSE(slider->Dragging());
        PointerMove(slider, QPoint(10, 10));
        EXPECT_EQ(card.Level(c.line), 0) << "a move after the release writes nothing";
        EXPECT_EQ(card.Level(c.line == MixerLine::Speakers ? MixerLine::WaveOut : MixerLine::Speakers), other);
        delete slider;
    }
}

TEST_F(UcVolumeTest, APressRaisesClickAndStartsADragOnlyOnTheKnob) {
    StandardCard();
    auto* slider = Shown();
    QSignalSpy clicks(slider, &UcVolume::Click);
    // A press on the track below the knob raises Click but starts no drag, so the move to y 5
    // writes nothing.
    Press(slider, QPoint(10, 80)); // the track below the knob
    EXPECT_FALSE(slider->Dragging());
    PointerMove(slider, QPoint(10, 5), Qt::LeftButton);
    Release(slider, QPoint(10, 5));
    const QPoint knob = Knob(slider);
    // On the knob's edge is not on the knob.
    Press(slider, QPoint(3, knob.y()));
    EXPECT_FALSE(slider->Dragging());
    Release(slider, QPoint(3, knob.y()));
    // A right press with Shift and Alt held on the knob starts a drag.
    QMouseEvent press(QEvent::MouseButtonPress, knob, slider->mapToGlobal(knob), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier | Qt::AltModifier);
    QApplication::sendEvent(slider, &press);
    EXPECT_TRUE(slider->Dragging());
    // Click carries whether the press hit the knob, the button (1 for left, 2 for right) and the
    // modifier figure, 0 for none and 5 for Shift with Alt. No press writes to the mixer.
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.at(0), (QList<QVariant>{false, 1, 0}));
    EXPECT_EQ(clicks.at(1), (QList<QVariant>{false, 1, 0}));
    EXPECT_EQ(clicks.at(2), (QList<QVariant>{true, 2, 5}));
    EXPECT_TRUE(card.Writes().empty());
}

TEST_F(UcVolumeTest, AValueFromTheHostMovesTheKnobButNotTheMixer) {
    StandardCard();
    auto* slider = Shown();
    QSignalSpy progress(slider, &UcVolume::ProgressChange);
    // Each setValue moves the knob and leaves the progress figure as the last ProgressChange call;
    // for example, 50 gives 660.
    for (short value = 0; value <= 100; ++value) {
        slider->setValue(value);
        EXPECT_EQ(slider->Value(), value);
        EXPECT_EQ(progress.takeLast().at(0).toInt(), qRound(1320 * value / 100.0)) << value;
    }
    // 150 is not clamped, so the knob goes above the travel; the mixer still holds 32768 and sees
    // no write.
    slider->setValue(150);
    EXPECT_LT(slider->KnobTop(), 4 * 15) << "not limited: above the travel";
    EXPECT_TRUE(card.Writes().empty());
    EXPECT_EQ(card.Level(MixerLine::Speakers), 32768);
}

TEST_F(UcVolumeTest, BoundsThatWouldCrossAreRefusedInThePlatformsBox) {
    // A Max of 0 is refused without a box. A Max below Min shows "Max>Min" and a Min above Max
    // shows "Min>Max", each with an OK button only, and the old bound stays. A Min equal to Max is
    // taken.
    UcVolume slider;
    EXPECT_EQ(slider.Max(), 100) << "never set";
    slider.setMax(0);
    EXPECT_EQ(slider.Max(), 100);
    slider.setMin(10);
    slider.setMax(5);
    EXPECT_EQ(slider.Max(), 100);
    slider.setMax(200);
    slider.setMin(201);
    EXPECT_EQ(slider.Min(), 10);
    slider.setMin(200);
    EXPECT_EQ(slider.Min(), 200);
    EXPECT_EQ(Boxes(), (QStringList{"Max>Min", "Min>Max"}));
    for (const auto& box : seams.PlatformMsgBoxes()) EXPECT_EQ(box.buttons, platform::vbOKOnly);
    // With Max 200 the whole travel spans 0 to 200.
    slider.setValue(100);
    EXPECT_EQ(slider.KnobTop(), 45 * 15);
}

TEST_F(UcVolumeTest, ALineWithoutAStepShowsZeroAndCannotBeDragged) {
    // A line without a volume control, a range of 50, a range of 0, and no mixer at all each give
    // an unusable scale. The slider then shows value 0 at the bottom, and only the missing mixer
    // shows a box.
    const struct {
        const char* name;
        std::function<void(testsupport::FakeMixer&)> setUp;
        bool mixer;
    } cases[] = {
        {"no volume control", [](testsupport::FakeMixer& m) { m.AddLineWithoutVolume(MixerLine::Speakers); }, true},
        {"range of 50", [](testsupport::FakeMixer& m) { m.AddLine(MixerLine::Speakers, 0, 50, 50); }, true},
        {"range of 0", [](testsupport::FakeMixer& m) { m.AddLine(MixerLine::Speakers, 7, 7, 7); }, true},
        {"no mixer", [](testsupport::FakeMixer&) {}, false},
    };
    for (const auto& c : cases) {
        testsupport::FakeMixer mixer;
        c.setUp(mixer);
        testsupport::ScopedFakeMixer useMixer(c.mixer ? &mixer : nullptr);
        const auto boxesBefore = seams.PlatformMsgBoxes().size();
        auto* slider = Shown();
        EXPECT_FALSE(slider->Scale().Usable()) << c.name;
        EXPECT_EQ(slider->Value(), 0) << c.name;
        EXPECT_EQ(slider->KnobTop(), 86 * 15) << c.name;
        EXPECT_EQ(seams.PlatformMsgBoxes().size() - boxesBefore, c.mixer ? 0U : 1U) << c.name;

        QSignalSpy progress(slider, &UcVolume::ProgressChange);
        QSignalSpy clicks(slider, &UcVolume::Click);
        // A drag from the knob, the Up, PageUp and End keys, and a screen reader's 80 all leave
        // the value at 0. The press still raises one Click marked as on the knob, but nothing
        // moves, signals progress or writes.
        Drag(slider, {0, 40, 2});
        Release(slider, QPoint(10, 2));
        EXPECT_EQ(clicks.count(), 1) << c.name;
        EXPECT_TRUE(clicks.at(0).at(0).toBool()) << c.name << ": the press was on the knob";
        EXPECT_FALSE(slider->Dragging()) << c.name;
        EXPECT_EQ(slider->Value(), 0) << c.name;
        QApplication::setActiveWindow(&window);
        slider->setFocus();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End}) QTest::keyClick(slider, key);
        QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(80);
        EXPECT_EQ(slider->Value(), 0) << c.name << ": neither the keys nor a screen reader move it";
        EXPECT_EQ(progress.count(), 0) << c.name;
        EXPECT_TRUE(mixer.Writes().empty()) << c.name;
        delete slider;
    }
}

TEST_F(UcVolumeTest, SlidersSharingTheirObjectTellAboutAMissingMixerOnce) {
    testsupport::ScopedFakeMixer noMixer(nullptr);
    // Shows a speakers slider and a wave output slider together, optionally sharing one multimedia
    // source, then deletes both and hides the window, so each call starts from an empty window.
    const auto showPair = [this](bool shared) {
        auto* first = new UcVolume(&window);
        auto* second = new UcVolume(&window);
        second->setTypeOfVolume(QStringLiteral("Sound"));
        if (shared) {
            const UcVolume::MultimediaSource source = UcVolume::SharedMultimedia();
            first->setMultimediaSource(source);
            second->setMultimediaSource(source);
        }
        window.show();
        delete first;
        delete second;
        window.hide();
    };
    // When the two sliders share a source, the missing-mixer box appears once. When each has its
    // own, it appears once per slider, which adds two more.
    showPair(true);
    EXPECT_EQ(Boxes(), QStringList{kNoMixer});
    showPair(false);
    EXPECT_EQ(Boxes(), (QStringList{kNoMixer, kNoMixer, kNoMixer}));
}

TEST_F(UcVolumeTest, EachShowReadsTheMixerAfreshAndAHiddenSliderHoldsNoMixer) {
    StandardCard();
    auto* first = Shown();
    auto* second = Shown(QStringLiteral("Sound"));
    const UcVolume::MultimediaSource source = UcVolume::SharedMultimedia();
    first->setMultimediaSource(source);
    second->setMultimediaSource(source);
    // Hiding closes the mixer handle; showing opens a single handle that both sliders use through
    // the shared source.
    window.hide();
    EXPECT_EQ(card.OpenHandles(), 0);
    window.show();
    EXPECT_EQ(card.OpenHandles(), 1) << "one object for both";

    // A level changed elsewhere shows at the next show only.
    card.AddLine(MixerLine::Speakers, 0, 65535, 6550);
    EXPECT_EQ(first->Value(), 50);
    window.hide();
    window.show();
    EXPECT_EQ(first->Value(), 10);
}

TEST_F(UcVolumeTest, HidingEndsADragSoThatLaterMovesWriteNothing) {
    StandardCard();
    auto* slider = Shown();
    // The drag to y 20 has written once. Hiding ends the drag, so after the next show, moves with
    // no button held write nothing more.
    Drag(slider, {20});
    const auto writes = card.Writes().size();
    ASSERT_EQ(writes, 1U);
    window.hide();
    EXPECT_FALSE(slider->Dragging());
    window.show();
    PointerMove(slider, QPoint(10, 2));
    PointerMove(slider, QPoint(10, 90));
    EXPECT_EQ(card.Writes().size(), writes);
}

TEST_F(UcVolumeTest, ACardThatStopsAnsweringOrRapidDragsNeitherCrashNorHang) {
    StandardCard();
    auto* slider = Shown();
    // There are 2000 moves with the button held, x from 10 to 16 and y from -20 to 119, so many
    // land outside the slider. Each writes once, clamped to 0 through 65500 and a multiple of 655,
    // and the last write matches the shown value.
    Press(slider, Knob(slider));
    for (int i = 0; i < 2000; ++i) PointerMove(slider, QPoint(10 + i % 7, (i * 37) % 140 - 20), Qt::LeftButton);
    for (const auto& write : card.Writes()) {
        EXPECT_GE(write.Value, 0);
        EXPECT_LE(write.Value, 65500);
        EXPECT_EQ(write.Value % 655, 0);
    }
    EXPECT_EQ(card.Writes().size(), 2000U);
    EXPECT_EQ(card.Level(MixerLine::Speakers), slider->Value() * 655);

    // With the card refusing, the knob still follows the pointer to the top while no write is
    // recorded; after hiding and showing, the unreadable level shows as 0.
    card.SetRefusing(true);
    const auto writes = card.Writes().size();
    PointerMove(slider, QPoint(10, 2), Qt::LeftButton);
    EXPECT_EQ(slider->Value(), 100) << "the knob follows the pointer";
    EXPECT_EQ(card.Writes().size(), writes) << "the refused write is not recorded";
    Release(slider, QPoint(10, 2));
    window.hide();
    window.show();
    EXPECT_EQ(slider->Value(), 0) << "a level that cannot be read shows as the line's minimum";
}

TEST_F(UcVolumeTest, TheKnobLightsUpUnderThePointerAndWhileDragged) {
    StandardCard();
    auto* slider = Shown();
    const QPoint knob = Knob(slider);
    // Reads the knob's centre pixel wherever the knob is now, so it follows the knob after the
    // drag.
    const auto knobColour = [&] { return PixelAt(slider, Knob(slider)); };
    EXPECT_EQ(knobColour(), Bgr(Palette::LightGrey));
    PointerMove(slider, knob);
    EXPECT_TRUE(slider->KnobHighlighted());
    EXPECT_EQ(knobColour(), Bgr(Palette::Orange));
    PointerMove(slider, QPoint(3, knob.y())); // on its edge
    EXPECT_EQ(knobColour(), Bgr(Palette::LightGrey));

    // After a drag the knob stays orange past the release until Clean, which also ends a drag in
    // progress.
    Drag(slider, {30});
    Release(slider, QPoint(10, 30));
    EXPECT_EQ(knobColour(), Bgr(Palette::Orange)) << "kept after the release";
    slider->Clean();
    EXPECT_EQ(knobColour(), Bgr(Palette::LightGrey));
    Press(slider, Knob(slider));
    slider->Clean();
    EXPECT_FALSE(slider->Dragging()) << "Clean ends a drag";
}

TEST_F(UcVolumeTest, LooksAndFixedSize) {
    StandardCard();
    auto* slider = Shown();
    // The slider keeps 20 by 94 whatever size is asked. At value 50 the knob top is 675 twips, or
    // 45 px, so its border is at y 45 and its body at y 48; the track runs from y 4 to y 91.
    slider->resize(100, 300);
    EXPECT_EQ(slider->size(), QSize(20, 94));
    ASSERT_EQ(slider->Value(), 50);
    const QImage picture = Picture(slider);
    const struct {
        QPoint at;
        long colour;
        const char* what;
    } points[] = {
        {{5, 0}, Palette::Grey, "top line"},
        {{0, 50}, Palette::Grey, "left line"},
        {{19, 50}, Palette::Grey, "right line"},
        {{5, 93}, Palette::BlueGrey, "no bottom line"},
        {{2, 20}, Palette::BlueGrey, "back"},
        {{10, 20}, Palette::LightGrey, "track"},
        {{10, 4}, Palette::Grey, "track's border at its top"},
        {{10, 91}, Palette::Grey, "track's border at its bottom"},
        {{5, 20}, Palette::BlueGrey, "beside the track"},
        {{10, 48}, Palette::LightGrey, "knob"},
        {{10, 45}, Palette::Grey, "knob's border at its top"},
        {{5, 44}, Palette::BlueGrey, "above the knob"},
    };
    for (const auto& p : points) EXPECT_EQ(picture.pixelColor(p.at), Bgr(p.colour)) << p.what;
    // The factory makes a UcVolume from its registered name.
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcVolume")));
    EXPECT_STREQ(made->metaObject()->className(), "UcVolume");
}

// Every key takes the road of a drag step: the knob, ProgressChange with the figure and then the value, and
// the level of the new value written to the slider's own line alone.
TEST_F(UcVolumeTest, KeysSlideTheKnobAsADragStepDoes) {
    StandardCard();
    const struct {
        Qt::Key key;
        short value;
        int figure;
    } cases[] = {
        {Qt::Key_Up, 51, 673},     {Qt::Key_Right, 51, 673},    {Qt::Key_Down, 49, 647}, {Qt::Key_Left, 49, 647},
        {Qt::Key_PageUp, 60, 792}, {Qt::Key_PageDown, 40, 528}, {Qt::Key_Home, 0, 0},    {Qt::Key_End, 100, 1320},
    };
    for (const auto& [type, line] : {std::pair{"sys", MixerLine::Speakers}, {"Sound", MixerLine::WaveOut}}) {
        for (const auto& c : cases) {
            // Each key gets a new card with both lines at 32768, so every case starts from 50 and
            // expects exactly one write, to the slider's own line.
            testsupport::FakeMixer fresh;
            fresh.AddLine(MixerLine::Speakers, 0, 65535, 32768);
            fresh.AddLine(MixerLine::WaveOut, 0, 65535, 32768);
            testsupport::ScopedFakeMixer useFresh(&fresh);
            auto* slider = Shown(QString::fromLatin1(type));
            ASSERT_EQ(slider->Value(), 50);
            QApplication::setActiveWindow(&window);
            slider->setFocus();
            QSignalSpy progress(slider, &UcVolume::ProgressChange);
            QSignalSpy clicks(slider, &UcVolume::Click);
            QTest::keyClick(slider, c.key);
            const std::string at = std::string(type) + " " + QTest::toString(c.key);
            EXPECT_EQ(slider->Value(), c.value) << at;
            EXPECT_EQ(slider->KnobTop(), 86 * 15 - qRound(c.value / 100.0 * 82 * 15)) << at;
            EXPECT_EQ(Progress(progress), (QList<int>{c.figure, c.value})) << at;
            EXPECT_EQ(fresh.Level(line), c.value * 655) << at;
            EXPECT_EQ(fresh.Writes().size(), 1U) << at;
            const MixerLine other = line == MixerLine::Speakers ? MixerLine::WaveOut : MixerLine::Speakers;
            EXPECT_EQ(fresh.Level(other), 32768) << at;
            EXPECT_EQ(clicks.count(), 0) << at << ": no press, so no Click";
            delete slider;
        }
    }
}

// The drag, the keys and a screen reader setting the value reach an end with the same calls to the mixer and
// the same signals; past an end each stops at it, as the drag does.
TEST_F(UcVolumeTest, EveryRoadToAnEndWritesWhatTheDragWrites) {
    using Road = std::function<void(UcVolume*)>;
    // A Road is one way of moving a slider; drag presses on the knob and moves to y before
    // releasing.
    const auto drag = [](int y) -> Road {
        return [y](UcVolume* slider) {
            Drag(slider, {y});
            Release(slider, QPoint(10, y));
        };
    };
    const auto key = [](Qt::Key pressed) -> Road {
        return [pressed](UcVolume* slider) { QTest::keyClick(slider, pressed); };
    };
    const auto reader = [](int value) -> Road {
        return [value](UcVolume* slider) {
            QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(value);
        };
    };
    const struct {
        const char* end;
        Road dragRoad;
        std::vector<std::pair<const char*, Road>> others;
    } ends[] = {
        {"top", drag(0), {{"End", key(Qt::Key_End)}, {"100", reader(100)}, {"250", reader(250)}}},
        {"bottom", drag(93), {{"Home", key(Qt::Key_Home)}, {"0", reader(0)}, {"-4", reader(-4)}}},
    };
    // Runs one road on a fresh speakers slider at 50 and returns its mixer writes and
    // ProgressChange figures, so that roads can be compared whole.
    const auto travel = [&](const Road& road) {
        testsupport::FakeMixer fresh;
        fresh.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        testsupport::ScopedFakeMixer useFresh(&fresh);
        auto* slider = Shown();
        QApplication::setActiveWindow(&window);
        slider->setFocus();
        QSignalSpy progress(slider, &UcVolume::ProgressChange);
        road(slider);
        const auto result = std::pair{WritesOf(fresh), Progress(progress)};
        delete slider;
        return result;
    };
    // The drag to each end must write exactly once. End, Home, and reader values at or past an
    // end, 250 and -4 included, must give the same writes and signals.
    for (const auto& e : ends) {
        const auto dragged = travel(e.dragRoad);
        ASSERT_EQ(dragged.first.size(), 1) << e.end;
        for (const auto& [name, road] : e.others) EXPECT_EQ(travel(road), dragged) << e.end << " by " << name;
    }
}

TEST_F(UcVolumeTest, AScreenReaderFindsASliderWithItsValueAndHearsItMove) {
    StandardCard();
    auto* slider = Shown();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = read->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue(), 0);
    EXPECT_EQ(value->maximumValue(), 100);
    EXPECT_EQ(value->currentValue(), 50);

    // FocusEvents records the accessibility value changes heard from here on.
    accesstest::FocusEvents heard;
    QApplication::setActiveWindow(&window);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_PageDown);
    Drag(slider, {0});
    Release(slider, QPoint(10, 0));
    QTest::keyClick(slider, Qt::Key_Up); // at the top already: nothing moves
    value->setCurrentValue(30);
    slider->setValue(70);
    // Up gives 51, PageDown 41 and the drag to the top 100; the Up at the top adds nothing, then
    // the reader's 30 and setValue's 70 follow.
    EXPECT_EQ(heard.ValuesHeard(), (QList<int>{51, 41, 100, 30, 70}));
    EXPECT_EQ(value->currentValue(), 70);
}

TEST_F(UcVolumeTest, TabReachesTheSliderWhichFramesItselfInOrangeAndPassesOnOtherKeys) {
    StandardCard();
    auto* first = Shown();
    auto* slider = Shown(QStringLiteral("Sound"));
    // Before it takes the focus, the slider shows no orange anywhere, and FocusFrameFaults must
    // then report nothing for the step from first to slider.
    EXPECT_FALSE(Shows(Picture(slider), slider->rect(), Bgr(Palette::Orange)));
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(FocusFrameFaults(first, slider), QStringList{});
    EXPECT_FALSE(slider->KnobHighlighted()) << "the knob lights up for the pointer only";

    QSignalSpy progress(slider, &UcVolume::ProgressChange);
    // Keys the slider does not use are left unaccepted, so they go on to the window, and none of
    // them signals progress or writes.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Plus}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        EXPECT_FALSE(press.isAccepted()) << QTest::toString(key) << " goes on to the window";
    }
    EXPECT_EQ(progress.count(), 0);
    EXPECT_TRUE(card.Writes().empty());
    // A press and release on the other slider's knob does not take the focus from this one.
    Press(first, Knob(first));
    Release(first, Knob(first));
    EXPECT_TRUE(slider->hasFocus()) << "a press leaves the focus where it is";
}
