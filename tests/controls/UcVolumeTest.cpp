#include "controls/UcVolume.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "platform/Twips.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace controltest;
using platform::MixerLine;

namespace {

const QString kNoMixer = QStringLiteral("An error occured while trying to access the volume mixer.");

QList<int> Progress(const QSignalSpy& spy) {
    QList<int> figures;
    for (const QList<QVariant>& call : spy) figures << call.at(0).toInt();
    return figures;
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

    void StandardCard() {
        card.AddLine(MixerLine::Speakers, 0, 65535, 32768);
        card.AddLine(MixerLine::WaveOut, 0, 65535, 13100);
    }
    UcVolume* Shown(const QString& type = QStringLiteral("sys")) {
        auto* slider = new UcVolume(&window);
        slider->move(30, 20);
        slider->setTypeOfVolume(type);
        slider->show();
        window.show();
        return slider;
    }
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
    Press(slider, QPoint(10, 80)); // the track below the knob
    EXPECT_FALSE(slider->Dragging());
    PointerMove(slider, QPoint(10, 5), Qt::LeftButton);
    Release(slider, QPoint(10, 5));
    const QPoint knob = Knob(slider);
    // On the knob's edge is not on the knob.
    Press(slider, QPoint(3, knob.y()));
    EXPECT_FALSE(slider->Dragging());
    Release(slider, QPoint(3, knob.y()));
    QMouseEvent press(QEvent::MouseButtonPress, knob, slider->mapToGlobal(knob), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier | Qt::AltModifier);
    QApplication::sendEvent(slider, &press);
    EXPECT_TRUE(slider->Dragging());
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
    for (short value = 0; value <= 100; ++value) {
        slider->setValue(value);
        EXPECT_EQ(slider->Value(), value);
        EXPECT_EQ(progress.takeLast().at(0).toInt(), qRound(1320 * value / 100.0)) << value;
    }
    slider->setValue(150);
    EXPECT_LT(slider->KnobTop(), 4 * 15) << "not limited: above the travel";
    EXPECT_TRUE(card.Writes().empty());
    EXPECT_EQ(card.Level(MixerLine::Speakers), 32768);
}

TEST_F(UcVolumeTest, BoundsThatWouldCrossAreRefusedInThePlatformsBox) {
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
        Drag(slider, {0, 40, 2});
        Release(slider, QPoint(10, 2));
        EXPECT_EQ(clicks.count(), 1) << c.name;
        EXPECT_TRUE(clicks.at(0).at(0).toBool()) << c.name << ": the press was on the knob";
        EXPECT_FALSE(slider->Dragging()) << c.name;
        EXPECT_EQ(slider->Value(), 0) << c.name;
        EXPECT_EQ(progress.count(), 0) << c.name;
        EXPECT_TRUE(mixer.Writes().empty()) << c.name;
        delete slider;
    }
}

TEST_F(UcVolumeTest, SlidersSharingTheirObjectTellAboutAMissingMixerOnce) {
    testsupport::ScopedFakeMixer noMixer(nullptr);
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
    Press(slider, Knob(slider));
    for (int i = 0; i < 2000; ++i) PointerMove(slider, QPoint(10 + i % 7, (i * 37) % 140 - 20), Qt::LeftButton);
    for (const auto& write : card.Writes()) {
        EXPECT_GE(write.Value, 0);
        EXPECT_LE(write.Value, 65500);
        EXPECT_EQ(write.Value % 655, 0);
    }
    EXPECT_EQ(card.Writes().size(), 2000U);
    EXPECT_EQ(card.Level(MixerLine::Speakers), slider->Value() * 655);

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
    const auto knobColour = [&] { return PixelAt(slider, Knob(slider)); };
    EXPECT_EQ(knobColour(), Bgr(Palette::LightGrey));
    PointerMove(slider, knob);
    EXPECT_TRUE(slider->KnobHighlighted());
    EXPECT_EQ(knobColour(), Bgr(Palette::Orange));
    PointerMove(slider, QPoint(3, knob.y())); // on its edge
    EXPECT_EQ(knobColour(), Bgr(Palette::LightGrey));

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
    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcVolume")));
    EXPECT_STREQ(made->metaObject()->className(), "UcVolume");
}
