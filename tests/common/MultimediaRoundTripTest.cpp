// The multimedia class over our own MCI layer and SDL's audio, with the silent dummy driver the test
// main selects.
#include "common/cMCI_Adv.h"
#include "platform/MciErrors.h"
#include "support/MixerFake.h"
#include "support/ScopedAudioDriver.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// Joins the folder of test sounds with a file name, so every test reads the same sample files.
QString Sound(const QString& name) { return testsupport::TestSoundsDir() + "/" + name; }

// Each test gets a fake mixer installed for its whole run, seams that capture platform message
// boxes, and a fresh temporary folder.
class MultimediaRoundTripTest : public ::testing::Test {
protected:
    // Asks the device aliased "voice" for one status item. A false return fails the test with the
    // request named, and the answer is then whatever the call left in it.
    QString Status(cMCI_Adv& mci, const QString& request) {
        QString answer;
        EXPECT_TRUE(mci.MCI_Status("voice", request, answer, 0, true)) << request.toStdString();
        return answer;
    }

    testsupport::FakeMixer card_;
    // The fake mixer is declared before the scope that installs it, so it exists when installed
    // and is destroyed only after the scope has ended.
    testsupport::ScopedFakeMixer useCard_{&card_};
    // Collects the platform message boxes, so tests can require that none appeared or that exactly
    // one did.
    platform::ScopedDialogSeams seams_;
    QString dir_ = testsupport::MakeTempDir("round-trip");
};

} // namespace

TEST_F(MultimediaRoundTripTest, OggAndWaveFilesOpenPlayStopAndClose) {
    // The later SDL_WasInit checks only mean something if audio is off at the start.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    QDir().mkpath(dir_ + "/Ελληνικά και blanks");
    // A folder with non-Latin letters and blanks, and a file name with double quotes, check that
    // the path reaches the device as one whole file name.
    const QString copy = dir_ + "/Ελληνικά και blanks/say \"it\".ogg";
    ASSERT_TRUE(QFile::copy(Sound("spoken.ogg"), copy));
    for (const QString& path : {Sound("spoken.ogg"), Sound("spoken.wav"), copy}) {
        SCOPED_TRACE(path.toStdString());
        // A new object on each pass, so the alias "voice" is free again after the previous pass
        // closed it.
        cMCI_Adv mci;
        ASSERT_TRUE(mci.MCI_Open("voice", 0, path, false, 0, 0, false, false, false, "", 0, true));
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio until the first play";
        const QString length = Status(mci, "length");
        // The length is compared as a number here, and as text after the seek to the end.
        EXPECT_GT(length.toInt(), 1000);

        ASSERT_TRUE(mci.MCI_Play("voice", false, 0, false, 0, false, false, 0, false, true));
        // The first play is what starts SDL audio, using the dummy driver that the test main
        // selects.
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
        EXPECT_EQ(Status(mci, "mode"), "playing");
        ASSERT_TRUE(mci.MCI_Stop("voice", 0, true, true));
        EXPECT_EQ(Status(mci, "mode"), "stopped");
        // The seek happens while stopped, and the position reads back exactly as "500".
        ASSERT_TRUE(mci.MCI_Seek("voice", 500, 0, true, true));
        EXPECT_EQ(Status(mci, "position"), "500");
        ASSERT_TRUE(mci.MCI_SeekEnd("voice", 0, false, true));
        EXPECT_EQ(Status(mci, "position"), length);
        ASSERT_TRUE(mci.MCI_Close("voice", 0, true, true));
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closing the device closed the audio";
    }
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
}

// Destroying the object while it plays must close the sound and shut SDL audio down again.
TEST_F(MultimediaRoundTripTest, ReleasingTheObjectMidPlayClosesTheSound) {
    {
        cMCI_Adv mci;
        ASSERT_TRUE(mci.MCI_Open("voice", 5, Sound("spoken.ogg"), false, 0, 0, false, false, false, "", 0, true));
        ASSERT_TRUE(mci.MCI_Play("voice", false, 0, false, 0, false, false, 0, false, true));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MultimediaRoundTripTest, WithoutASoundOutputPlayIsRefusedWithAnErrorThatSaysSo) {
    cMCI_Adv mci;
    ASSERT_TRUE(mci.MCI_Open("voice", 0, Sound("spoken.wav"), false, 0, 0, false, false, false, "", 0, true));
    {
        // Within this block only, SDL is pointed at a driver name that does not exist, so no
        // output device can open.
        const testsupport::ScopedAudioDriver missing("no-such-driver");
        EXPECT_FALSE(mci.MCI_Play("voice", false, 0, false, 0, false, false, 0, false, true));
    }
    // Exactly one box is raised, and its prompt ends with the error number, a carriage return, and
    // the text listed for NoOutputDevice.
    ASSERT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
    EXPECT_TRUE(seams_.PlatformMsgBoxes()[0].prompt.endsWith(
        "Error Number = 326\rError Description = " + *platform::MciErrorText(platform::MciErr::NoOutputDevice)));
    EXPECT_EQ(Status(mci, "mode"), "not ready");
    // The device stays open after the refusal, so the same play succeeds once the scoped driver
    // has gone.
    EXPECT_TRUE(mci.MCI_Play("voice", false, 0, false, 0, false, false, 0, false, true)) << "plays once there is one";
    EXPECT_EQ(Status(mci, "mode"), "playing");
    EXPECT_TRUE(mci.MCI_CloseAll(0, true, true));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MultimediaRoundTripTest, ANewWaveDeviceRecordsFromTheSoundInput) {
    cMCI_Adv mci;
    QString answer;
    // A new waveaudio device has no file, so recording into it and saving it to a quoted path is
    // the whole round trip here.
    ASSERT_TRUE(mci.MCIa_SendCommand("open new type waveaudio alias rec", false, answer, 0, true, true));
    ASSERT_TRUE(mci.MCI_Set("rec", "samplespersec 22050 channels 1 bitspersample 16", 0, true));
    ASSERT_TRUE(mci.MCIa_SendCommand("record rec", false, answer, 0, false, true));
    ASSERT_TRUE(mci.MCI_Status("rec", "mode", answer, 0, true));
    EXPECT_EQ(answer, "recording");
    ASSERT_TRUE(mci.MCI_Stop("rec", 0, true, true));
    const QString saved = dir_ + "/take.wav";
    ASSERT_TRUE(mci.MCIa_SendCommand("save rec \"" + saved + "\"", false, answer, 0, true, true));
    EXPECT_TRUE(QFile::exists(saved));
}
