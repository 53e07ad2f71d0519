/*
 * Tests how ALSA volumes are scaled between a control's own range and the 0 to 65535 range shown
 * to callers, opening the system mixer without a sound card, and the fake mixer. While a
 * ScopedFakeMixer lives, OpenMixer hands out handles on the FakeMixer it installed, or nothing if
 * it was given null. Once the guard ends, the system's mixer is used again.
 */
#include "platform/AudioDevices.h"
#include "platform/MixerAlsa.h"
#include "support/MixerFake.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::FakeMixer;
using testsupport::ScopedFakeMixer;

TEST(AlsaMixer, EveryRangeIsShownAsZeroTo65535) {
    // Raw values are clamped to min..max, then scaled and rounded to nearest. For example, -3000
    // in -6000..0 is 3000 of 6000, which is 32767.5 and is shown as 32768. A range of one value
    // always shows 0.
    const struct {
        long raw;
        long min;
        long max;
        qint32 shown;
    } toShown[] = {
        {0, 0, 87, 0},        {87, 0, 87, AlsaShownMaximum},  {44, 0, 87, 33144},
        {-5, 0, 87, 0},       {200, 0, 87, AlsaShownMaximum}, {-6000, -6000, 0, 0},
        {0, -6000, 0, 65535}, {-3000, -6000, 0, 32768},       {5, 5, 5, 0},
    };
    for (const auto& c : toShown) {
        SCOPED_TRACE(testing::Message() << c.raw << " in " << c.min << ".." << c.max);
        EXPECT_EQ(AlsaToShown(c.raw, c.min, c.max), c.shown);
    }
    // The way back is clamped and rounded too. For example, 32768 in 0..87 is about 43.5006, which
    // becomes raw 44. A range of one value gives that value whatever is asked.
    const struct {
        qint32 shown;
        long min;
        long max;
        long raw;
    } toRaw[] = {
        {0, 0, 87, 0},  {65535, 0, 87, 87},   {32768, 0, 87, 44},   {70000, 0, 87, 87},
        {-5, 0, 87, 0}, {65535, -6000, 0, 0}, {0, -6000, 0, -6000}, {1000, 5, 5, 5},
    };
    for (const auto& c : toRaw) {
        SCOPED_TRACE(testing::Message() << c.shown << " to " << c.min << ".." << c.max);
        EXPECT_EQ(ShownToAlsa(c.shown, c.min, c.max), c.raw);
    }
    // Steps of 4369, a fifteenth of 65535, reach both ends of the range.
    for (qint32 shown = 0; shown <= AlsaShownMaximum; shown += 4369) {
        EXPECT_EQ(AlsaToShown(ShownToAlsa(shown, 0, 65535), 0, 65535), shown) << "a full-width range loses nothing";
    }
}

TEST(AlsaMixer, WithoutASoundCardNoMixerOpens) {
    // The test only means something without an output device, so a machine with one skips it.
    // stderr is captured to show that the failed open prints nothing.
    if (WaveOutDeviceCount() > 0) GTEST_SKIP() << "this machine has a sound card";
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenAlsaMixer(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "ALSA's complaints stay off the terminal";
    EXPECT_EQ(OpenMixer(), nullptr) << "the system's mixer is ALSA's";
}

TEST(FakeMixer, EachOpenIsAHandleOfItsOwnOnOneCard) {
    FakeMixer card;
    // One line has a 0..65535 volume at level 1000 and one has no volume control. Each OpenMixer
    // is a handle of its own, and the card counts it.
    card.AddLine(MixerLine::Speakers, 0, 65535, 1000);
    card.AddLineWithoutVolume(MixerLine::CompactDisc);
    const ScopedFakeMixer installed(&card);
    auto first = OpenMixer();
    auto second = OpenMixer();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(card.OpenHandles(), 2);
    const auto speakers = first->VolumeControl(MixerLine::Speakers);
    ASSERT_TRUE(speakers);
    EXPECT_EQ(speakers->ControlId, 0u) << "identifiers start at 0, as a system mixer's may";
    EXPECT_FALSE(first->VolumeControl(MixerLine::CompactDisc)) << "a line without a volume control";
    EXPECT_FALSE(first->VolumeControl(MixerLine::Synthesizer)) << "a line that is not there";
    first.reset();
    EXPECT_TRUE(second->SetControlValue(speakers->ControlId, 2000)) << "the other handle stays usable";
    EXPECT_EQ(second->ControlValue(speakers->ControlId), 2000);
    EXPECT_EQ(card.OpenHandles(), 1);

    // While the card refuses, both reads and writes fail, and the level keeps the last accepted
    // write.
    card.SetRefusing(true);
    EXPECT_FALSE(second->ControlValue(speakers->ControlId));
    EXPECT_FALSE(second->SetControlValue(speakers->ControlId, 5));
    EXPECT_EQ(card.Level(MixerLine::Speakers), 2000);
}

TEST(FakeMixer, WithNoCardNothingOpensAndTheSystemsMixerComesBackAfterwards) {
    {
        const ScopedFakeMixer none(nullptr);
        EXPECT_EQ(OpenMixer(), nullptr);
    }
    FakeMixer card;
    {
        const ScopedFakeMixer installed(&card);
        EXPECT_NE(OpenMixer(), nullptr);
    }
    // That the system mixer is back can only be checked where no output device exists; elsewhere
    // the result depends on the machine.
    if (WaveOutDeviceCount() == 0) {
        EXPECT_EQ(OpenMixer(), nullptr);
    }
}
