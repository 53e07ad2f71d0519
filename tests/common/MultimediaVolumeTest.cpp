/*
 * Checks the class's four mixer line volumes against a fake sound card. kLines binds each line to
 * the class's getter, setter, minimum and maximum, so one loop can drive every line. Each test
 * first adds lines to the fake card and only then constructs cMCI_Adv, because the object looks up
 * its lines and their bounds when it is created. The recording MCI backend stands in for the real
 * one, so no device command reaches the platform.
 */
#include "common/RecordingMciBackend.h"
#include "common/cMCI_Adv.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"

#include <gtest/gtest.h>

#include <functional>

using platform::MixerLine;

namespace {

// The reads and writes of one line, under the names the class gives them.
struct LineMembers {
    // Used only in SCOPED_TRACE messages.
    const char* name;
    MixerLine line;
    std::function<qint32(const cMCI_Adv&)> level;
    std::function<void(cMCI_Adv&, qint32)> setLevel;
    std::function<qint32(const cMCI_Adv&)> minimum;
    std::function<qint32(const cMCI_Adv&)> maximum;
};

// Rows must follow the order of MixerLine's values, since the tests index this table by the line's
// value, and kLines[2] and kLines[3] are the MIDI and CD rows.
const LineMembers kLines[] = {
    {"System", MixerLine::Speakers, &cMCI_Adv::MCIa_VolumeSystem, &cMCI_Adv::setMCIa_VolumeSystem,
     &cMCI_Adv::MCIa_VolumeSystem_Min, &cMCI_Adv::MCIa_VolumeSystem_Max},
    {"WAVE", MixerLine::WaveOut, &cMCI_Adv::MCIa_VolumeWAVE, &cMCI_Adv::setMCIa_VolumeWAVE,
     &cMCI_Adv::MCIa_VolumeWAVE_Min, &cMCI_Adv::MCIa_VolumeWAVE_Max},
    {"MIDI", MixerLine::Synthesizer, &cMCI_Adv::MCIa_VolumeMIDI, &cMCI_Adv::setMCIa_VolumeMIDI,
     &cMCI_Adv::MCIa_VolumeMIDI_Min, &cMCI_Adv::MCIa_VolumeMIDI_Max},
    {"CD", MixerLine::CompactDisc, &cMCI_Adv::MCIa_VolumeCD, &cMCI_Adv::setMCIa_VolumeCD, &cMCI_Adv::MCIa_VolumeCD_Min,
     &cMCI_Adv::MCIa_VolumeCD_Max},
};

class MultimediaVolumeTest : public ::testing::Test {
protected:
    RecordingMciBackend backend_;
    // Declared after backend_, so the backend exists before it is installed and is removed only
    // after the scope has ended.
    platform::ScopedMciBackend useBackend_{backend_};
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    platform::ScopedDialogSeams seams_;
};

} // namespace

TEST_F(MultimediaVolumeTest, EachLineReadsAndWritesItsOwnControlClampedToItsOwnBounds) {
    card_.AddLine(MixerLine::Speakers, 0, 65535, 40000);
    card_.AddLine(MixerLine::WaveOut, 0, 65535, 20000);
    // Bounds that are not 0 to 65535, one pair of them negative, show that each line keeps its own
    // range.
    card_.AddLine(MixerLine::Synthesizer, -100, 100, 10);
    card_.AddLine(MixerLine::CompactDisc, 5, 50, 25);
    cMCI_Adv mci;
    // Rows run in order, and each row's level is what the row before it stored. For example,
    // WaveOut starts at 20000, 70000 is clamped to 65535, the next row reads 65535, writes -5 and
    // stores 0, and the row after that reads 0.
    const struct {
        MixerLine line;
        qint32 minimum, maximum, level;
        qint32 written, stored;
    } cases[] = {
        {MixerLine::WaveOut, 0, 65535, 20000, 70000, 65535}, {MixerLine::WaveOut, 0, 65535, 65535, -5, 0},
        {MixerLine::WaveOut, 0, 65535, 0, 12345, 12345},     {MixerLine::Speakers, 0, 65535, 40000, 65535, 65535},
        {MixerLine::Synthesizer, -100, 100, 10, -101, -100}, {MixerLine::Synthesizer, -100, 100, -100, 101, 100},
        {MixerLine::CompactDisc, 5, 50, 25, 0, 5},
    };
    for (const auto& c : cases) {
        const LineMembers& members = kLines[std::size_t(c.line)];
        SCOPED_TRACE(testing::Message() << members.name << " written " << c.written);
        EXPECT_EQ(members.minimum(mci), c.minimum);
        EXPECT_EQ(members.maximum(mci), c.maximum);
        EXPECT_EQ(members.level(mci), c.level);
        // Counted before the write, so the check below sees exactly one new write, whatever
        // earlier rows did.
        const std::size_t writes = card_.Writes().size();
        members.setLevel(mci, c.written);
        EXPECT_EQ(card_.Level(c.line), c.stored);
        EXPECT_EQ(members.level(mci), c.stored) << "read back at once";
        EXPECT_EQ(card_.Writes().size(), writes + 1) << "one write, to this line only";
    }
}

TEST_F(MultimediaVolumeTest, ALineWithoutAVolumeControlNeverTouchesAnotherLinesControl) {
    // The speakers' control has the identifier 0, the one a line without a control would be asked with.
    card_.AddLine(MixerLine::Speakers, 0, 65535, 40000);
    card_.AddLine(MixerLine::WaveOut, 0, 65535, 20000);
    // Only WaveOut, Speakers and a CD line that has no volume control exist, so the MIDI row tests
    // a line that is missing altogether.
    card_.AddLineWithoutVolume(MixerLine::CompactDisc);
    cMCI_Adv mci;
    for (const LineMembers& members : {kLines[2], kLines[3]}) {
        SCOPED_TRACE(members.name);
        EXPECT_EQ(members.minimum(mci), 0);
        EXPECT_EQ(members.maximum(mci), 0);
        EXPECT_EQ(members.level(mci), 0) << "not the speakers' 40000";
        members.setLevel(mci, 30000);
        EXPECT_EQ(members.level(mci), 0);
    }
    // Neither the missing line nor the line without a control wrote anything, and the speakers
    // still hold their 40000.
    EXPECT_TRUE(card_.Writes().empty());
    EXPECT_EQ(card_.Level(MixerLine::Speakers), 40000);
    EXPECT_EQ(mci.MCIa_VolumeWAVE_Max(), 65535) << "a missing line does not stop the next one";
}

// While the card refuses, reads give 0 and the write of 100 is lost. Once the card answers again,
// the old 20000 reads back.
TEST_F(MultimediaVolumeTest, AMixerThatRefusesReadsZeroAndIgnoresWrites) {
    card_.AddLine(MixerLine::WaveOut, 0, 65535, 20000);
    cMCI_Adv mci;
    card_.SetRefusing(true);
    EXPECT_EQ(mci.MCIa_VolumeWAVE(), 0);
    mci.setMCIa_VolumeWAVE(100);
    card_.SetRefusing(false);
    EXPECT_EQ(mci.MCIa_VolumeWAVE(), 20000);
    EXPECT_EQ(mci.MCIa_VolumeWAVE_Max(), 65535) << "the bounds found at creation stay";
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
}

// Each object opens a handle of its own, and destroying one closes only that handle.
TEST_F(MultimediaVolumeTest, TwoObjectsEachHoldTheirOwnMixer) {
    card_.AddLine(MixerLine::WaveOut, 0, 65535, 20000);
    auto first = std::make_unique<cMCI_Adv>();
    cMCI_Adv second;
    EXPECT_EQ(card_.OpenHandles(), 2);
    first.reset();
    EXPECT_EQ(card_.OpenHandles(), 1);
    second.setMCIa_VolumeWAVE(9000);
    EXPECT_EQ(second.MCIa_VolumeWAVE(), 9000) << "the other object's mixer is still usable";
}
