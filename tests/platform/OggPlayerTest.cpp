/*
 * Tests OggDecoder and OggPlayer on Ogg Vorbis sine tones that are encoded into a temporary folder
 * as each test runs. Most tests use the Manual output: the test itself pulls sound with Render
 * until the status leaves "play", so frame counts and peaks can be checked without a device. The
 * device tests use the default output and watch SDL_WasInit, to show that audio opens only when
 * the first sound plays and closes when the player is destroyed. Failures reach the caller as
 * AppError.
 */
#include "platform/OggPlayer.h"
#include "platform/AppError.h"
#include "platform/OggDecoder.h"
#include "support/ScopedAudioDriver.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

#include <SDL.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

using namespace platform;

namespace {

// An Ogg page on disk is its header followed by its body.
void WritePage(QFile& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Encodes `seconds` of a 440 Hz sine tone, the same on every channel.
void WriteTone(const QString& path, double seconds, int rate, int channels) {
    // The libvorbis pipeline runs info, VBR quality 0.1, comment, analysis state, block, and an
    // Ogg stream with serial 1; all of it is cleared at the end in reverse order.
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.1f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // The three header packets are flushed onto pages of their own before any audio, so the file
    // begins with them.
    for (ogg_packet* packet : {&header, &commentHeader, &codeHeader}) ogg_stream_packetin(&stream, packet);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    // Takes every block the analysis can form, then every packet the bitrate stage releases.
    // pageout writes only full pages, so the tail waits for the final flush.
    auto writeBlocks = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) WritePage(out, page);
            }
        }
    };
    // The frame count is rounded to nearest: 0.25 s at 22050 Hz is 5512.5, giving 5513, the count
    // Drain expects later.
    const long total = std::lround(seconds * rate);
    for (long done = 0; done < total;) {
        const int n = int(std::min<long>(1024, total - done));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i) {
            // The phase comes from the absolute frame index done + i, so the tone runs on unbroken
            // across 1024-frame chunks. An amplitude of 0.5 decodes to peaks near half of full
            // scale, well above the 10000 the tests require.
            const float v = 0.5f * float(std::sin(2 * std::numbers::pi * 440.0 * double(done + i) / rate));
            for (int c = 0; c < channels; ++c) buffer[c][i] = v;
        }
        vorbis_analysis_wrote(&dsp, n);
        writeBlocks();
        done += n;
    }
    // Writing zero frames marks the end of the input, so the last blocks and the end-of-stream
    // packet come out.
    vorbis_analysis_wrote(&dsp, 0);
    writeBlocks();
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

struct Pulled {
    long frames = 0;       // frames that carried the sound
    std::vector<int> peak; // the loudest sample of each channel
};

// Pulls a Manual player's sound block by block until it stops (bounded, so a player that never stops fails).
Pulled Drain(OggPlayer& player, int maxBlocks = 1000) {
    // Peaks are kept per output channel, read from the interleaved block at f * channels + c. The
    // loop ends when the status leaves "play" or after maxBlocks.
    Pulled pulled;
    pulled.peak.assign(std::size_t(player.OutputChannels()), 0);
    std::vector<qint16> block(std::size_t(1024) * player.OutputChannels());
    for (int i = 0; i < maxBlocks && player.GetStatus() == "play"; ++i) {
        const int frames = player.Render(block.data(), 1024);
        for (int f = 0; f < frames; ++f) {
            for (int c = 0; c < player.OutputChannels(); ++c) {
                pulled.peak[std::size_t(c)] = std::max(
                    pulled.peak[std::size_t(c)], std::abs(int(block[std::size_t(f * player.OutputChannels() + c)])));
            }
        }
        pulled.frames += frames;
    }
    return pulled;
}

void Pull(OggPlayer& player, int blocks) {
    std::vector<qint16> block(std::size_t(1024) * player.OutputChannels());
    // Every call must return a full 1024 frames, so the sound has to outlast blocks * 1024 frames.
    // For example, 10 blocks are 10240 frames, within the 22050 frames of a one-second tone.
    for (int i = 0; i < blocks; ++i) ASSERT_EQ(player.Render(block.data(), 1024), 1024);
}

class OggPlayerTest : public ::testing::Test {
protected:
    QString Tone(const QString& name, double seconds, int rate = 22050, int channels = 1) {
        const QString path = dir_ + "/" + name;
        WriteTone(path, seconds, rate, channels);
        return path;
    }

    // Each test gets a folder of its own, and Tone writes its files there, at 22050 Hz mono unless
    // told otherwise.
    QString dir_ = testsupport::MakeTempDir("ogg");
};

} // namespace

TEST_F(OggPlayerTest, DecoderReportsTheFormatAndEveryFrame) {
    struct Case {
        int channels;
        int rate;
        double seconds;
    };
    for (const Case c : {Case{1, 22050, 0.25}, Case{2, 44100, 0.5}, Case{1, 8000, 0.1}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
        // Every case writes over the same file name; the decoder is made after the new tone is
        // written.
        OggDecoder decoder(Tone("format.ogg", c.seconds, c.rate, c.channels));
        EXPECT_EQ(decoder.Channels(), c.channels);
        EXPECT_EQ(decoder.Rate(), c.rate);

        std::vector<qint16> block(std::size_t(300) * c.channels);
        long frames = 0;
        int peak = 0;
        // Reads in 300-frame blocks, so the last read is short: 0.1 s at 8000 Hz is 800 frames,
        // read as 300, 300 and 200.
        for (int got; (got = decoder.Read(block.data(), 300)) > 0;) {
            frames += got;
            for (int i = 0; i < got * c.channels; ++i) peak = std::max(peak, std::abs(int(block[std::size_t(i)])));
        }
        EXPECT_EQ(frames, std::lround(c.seconds * c.rate));
        EXPECT_GT(peak, 10000) << "a half-scale tone, not silence";
        EXPECT_EQ(decoder.Read(block.data(), 300), 0) << "stays at the end";
    }
}

TEST_F(OggPlayerTest, PlaysASoundToItsEndInItsOwnFormatThenStops) {
    OggPlayer player(OggPlayer::Output::Manual);
    EXPECT_EQ(player.GetStatus(), "stop");

    // 0.5 s at 44100 Hz stereo is 22050 frames, matching pulled.frames below.
    player.PlayFile(Tone("stereo.ogg", 0.5, 44100, 2));
    EXPECT_EQ(player.GetStatus(), "play");
    EXPECT_EQ(player.OutputRate(), 44100);
    EXPECT_EQ(player.OutputChannels(), 2);
    const Pulled pulled = Drain(player);
    EXPECT_EQ(player.GetStatus(), "stop");
    EXPECT_EQ(pulled.frames, 22050);
    ASSERT_EQ(pulled.peak.size(), 2u);
    EXPECT_GT(pulled.peak[0], 10000) << "the tone reaches the left channel";
    EXPECT_GT(pulled.peak[1], 10000) << "and the right one";

    // The buffer is prefilled with 123, so the check shows that a stopped player writes zeros as
    // well as returning 0.
    std::vector<qint16> block(std::size_t(256) * player.OutputChannels(), 123);
    EXPECT_EQ(player.Render(block.data(), 256), 0);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](qint16 s) { return s == 0; })) << "silence once stopped";

    player.PlayFile(Tone("mono.ogg", 0.25, 22050, 1));
    EXPECT_EQ(player.OutputRate(), 22050) << "the output follows the next sound";
    EXPECT_EQ(player.OutputChannels(), 1);
    EXPECT_EQ(Drain(player).frames, 5513);
}

TEST_F(OggPlayerTest, CancelStopsTheSoundAtOnce) {
    OggPlayer player(OggPlayer::Output::Manual);
    player.PlayFile(Tone("long.ogg", 1.0));
    // Three blocks are pulled first so the cancel lands while the sound is playing.
    Pull(player, 3);
    player.CancelPlayback();
    EXPECT_EQ(player.GetStatus(), "stop");
    std::vector<qint16> block(std::size_t(1024) * player.OutputChannels(), 123);
    EXPECT_EQ(player.Render(block.data(), 1024), 0);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](qint16 s) { return s == 0; }));

    player.CancelPlayback();
    EXPECT_EQ(player.GetStatus(), "stop") << "cancelling when nothing plays is harmless";
}

TEST_F(OggPlayerTest, ANewFileStopsTheRunningOneAndPlaysFromItsBeginning) {
    OggPlayer player(OggPlayer::Output::Manual);
    const QString first = Tone("first.ogg", 1.0);
    const QString second = Tone("second.ogg", 0.3, 44100, 2);

    player.PlayFile(first);
    // Ten blocks leave the first file half played. The second file is 0.3 s at 44100 Hz, 13230
    // frames, all of it and nothing of the first.
    Pull(player, 10);
    player.PlayFile(second);
    EXPECT_EQ(player.GetStatus(), "play");
    EXPECT_EQ(Drain(player).frames, 13230) << "only the second file, all of it";

    player.PlayFile(second);
    Pull(player, 5);
    player.PlayFile(second);
    EXPECT_EQ(Drain(player).frames, 13230) << "the same file again starts over";
}

TEST_F(OggPlayerTest, AFileThatCannotBePlayedRaisesAnErrorNamingItAndLeavesThePlayerStopped) {
    const QString text = dir_ + "/notes.ogg";
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("These are not the sounds you are looking for.\n");
    }
    const QString empty = dir_ + "/empty.ogg";
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case {
        QString path;
        QString why;
        long systemError;
    };
    // A missing file carries ENOENT; a text file and an empty file carry system error 0. All three
    // carry ObjectErrorBase + 1 and the quoted path.
    const Case cases[] = {
        {dir_ + "/missing.ogg", "No such file", ENOENT},
        {text, "not an Ogg Vorbis file", 0},
        {empty, "not an Ogg Vorbis file", 0},
    };
    OggPlayer player(OggPlayer::Output::Manual);
    const QString good = Tone("good.ogg", 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A good file is started before each bad one, so the final status check shows that a
        // failed PlayFile also stops what was playing.
        player.PlayFile(good);
        try {
            player.PlayFile(c.path);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), ObjectErrorBase + 1);
            EXPECT_TRUE(e.Description().contains("\"" + c.path + "\"")) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(c.why)) << e.Description().toStdString();
            EXPECT_EQ(e.LastSystemError(), c.systemError);
        }
        EXPECT_EQ(player.GetStatus(), "stop") << "the running sound was stopped and nothing new started";
    }
}

TEST_F(OggPlayerTest, TheDeviceOpensOnlyWithTheFirstSoundAndClosesWithThePlayer) {
    auto player = std::make_unique<OggPlayer>();
    EXPECT_EQ(player->GetStatus(), "stop");
    player->CancelPlayback();
    EXPECT_THROW(player->PlayFile(dir_ + "/missing.ogg"), AppError);
    // Constructing the player, asking its status, cancelling and a failed open must leave SDL's
    // audio subsystem uninitialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "asking, cancelling and a failed file open no audio";

    // Long enough that the dummy driver, which plays in real time, cannot finish it before the checks.
    const QString path = Tone("device.ogg", 3.0);
    player->PlayFile(path);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_EQ(player->GetStatus(), "play");
    player->CancelPlayback();
    EXPECT_EQ(player->GetStatus(), "stop");

    // A stereo 44100 Hz tone after a mono 22050 Hz one, so the device must be opened again in the
    // new format.
    player->PlayFile(Tone("other-format.ogg", 3.0, 44100, 2));
    EXPECT_EQ(player->GetStatus(), "play") << "the device was opened again for the other format";
    player->PlayFile(path);
    EXPECT_EQ(player->GetStatus(), "play");
    player.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "destroyed while playing: sound stopped, device closed";
}

TEST_F(OggPlayerTest, ADriverThatCannotOpenGivesWayToTheDummyDriver) {
    const QString path = Tone("fallback.ogg", 3.0);
    {
        // The guard asks for a driver name that does not exist; the player must still play, on
        // SDL's dummy driver.
        const testsupport::ScopedAudioDriver driver("no-such-driver");
        OggPlayer player;
        player.PlayFile(path);
        EXPECT_EQ(player.GetStatus(), "play");
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    // After the guard ends, SDL's driver hint again matches the SDL_AUDIODRIVER environment value,
    // so the fallback leaves no hint of its own behind.
    EXPECT_EQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), qgetenv("SDL_AUDIODRIVER"))
        << "the choice of driver is left as it was";
}

TEST(SharedOggPlayer, IsOnePlayerThatOpensNoAudioUntilItPlays) {
    OggPlayer& player = SharedOggPlayer();
    // Every call returns the same object, and getting it opens no audio until it plays.
    EXPECT_EQ(&player, &SharedOggPlayer());
    EXPECT_EQ(player.GetStatus(), "stop");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
