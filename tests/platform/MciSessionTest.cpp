/*
 * Drives MciSession only through SendString command strings, with a FakeMciAudio backend. The
 * fixture hands that backend to the session but keeps a raw pointer to it, so a test can Pump
 * frames through open streams, read the samples collected in played, count Streams and set
 * switches such as noOutput, noCapture, loseOnStart and framesOnStart. Answers come back as
 * strings and are compared as text. Saved wave files are read back by hand through ReadWave to
 * check their header fields and samples. The last test uses the SDL backend instead and checks
 * that it starts no SDL audio for commands that open no stream.
 */
#include "platform/MciSession.h"
#include "platform/FakeMciAudio.h"
#include "platform/MciErrors.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

using namespace platform;
using fakeaudio::FakeMciAudio;

namespace {

// Full path of a named file in the shared test sounds folder.
QString Sound(const QString& name) { return testsupport::TestSoundsDir() + "/" + name; }

// Doubles each embedded quote, then wraps the path in quotes, the form the command parser reads
// back: say "hi" becomes "say ""hi""".
QString Quote(QString path) { return '"' + path.replace('"', "\"\"") + '"'; }

// What a PCM wave file holds, read by hand.
struct Wave {
    // The channel count, sample rate and bits per sample come from the fmt chunk; data holds the
    // bytes of the data chunk.
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

// Gives an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the fields at the fixed offsets of the 44-byte canonical header: channels at 22, rate at
// 24 and bits at 34. It then finds the "data" tag by searching, reads the chunk size 4 bytes after
// it and the samples 8 bytes after it. A file shorter than 44 bytes, or one not starting with
// RIFF, yields a zeroed Wave.
Wave ReadWave(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    Wave wave;
    if (bytes.size() < 44 || !bytes.startsWith("RIFF")) return wave;
    wave.channels = qFromLittleEndian<quint16>(bytes.constData() + 22);
    wave.rate = int(qFromLittleEndian<quint32>(bytes.constData() + 24));
    wave.bits = qFromLittleEndian<quint16>(bytes.constData() + 34);
    const qsizetype data = bytes.indexOf("data");
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + data + 4);
    wave.data = bytes.mid(data + 8, qsizetype(size));
    return wave;
}

// The spoken test sound, the same in both files.
const Wave& Spoken() {
    // Read once on first use and shared by every test after that.
    static const Wave wave = ReadWave(Sound("spoken.wav"));
    return wave;
}
// Divides by 2 bytes per frame, which treats spoken.wav as 16-bit mono.
long SpokenFrames() { return long(Spoken().data.size() / 2); }
// Truncates to whole milliseconds: 30000 frames at 22050 Hz give 30000000 / 22050 = 1360.
qint64 SpokenMs() { return qint64(SpokenFrames()) * 1000 / Spoken().rate; }

class MciSessionTest : public ::testing::Test {
protected:
    // The raw pointer is taken before ownership moves into the session, and it stays usable for as
    // long as session_ holds the audio.
    MciSessionTest() {
        auto audio = std::make_unique<FakeMciAudio>();
        audio_ = audio.get();
        session_ = std::make_unique<MciSession>(std::move(audio));
    }

    // Passes no answer buffer and 0 as the last argument, and returns only the MCI error number.
    unsigned long Send(const QString& command) { return session_->SendString(command, nullptr, 0); }
    QString Ask(const QString& command) {
        // Starts as "not asked" so that a call which never writes the answer shows up in the
        // comparison.
        QString answer = "not asked";
        EXPECT_EQ(session_->SendString(command, &answer, 0), MciErr::None) << command.toStdString();
        return answer;
    }
    // Opens with wait. An ASSERT failing here ends only this helper, so later steps in the calling
    // test still run.
    void Open(const QString& path, const QString& alias) {
        ASSERT_EQ(Send("open " + Quote(path) + " alias " + alias + " wait"), MciErr::None) << path.toStdString();
    }
    // Creates the target's parent folders first, so names with subfolders can be copied into the
    // temp folder.
    QString Copy(const QString& from, const QString& to) {
        const QString path = dir_ + "/" + to;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(from, path)) << path.toStdString();
        return path;
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_ + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A fresh temporary folder for each test, which holds the files the tests write, copy and
    // save.
    QString dir_ = testsupport::MakeTempDir("mci");
    FakeMciAudio* audio_ = nullptr;
    std::unique_ptr<MciSession> session_;
};

} // namespace

TEST_F(MciSessionTest, OggAndWaveFilesPlayFromStartToEndInTheirOwnFormat) {
    // Guards the frame arithmetic below, which needs a sound long enough to pump 11025 frames and
    // still be playing.
    ASSERT_GT(SpokenFrames(), 10000) << "the spoken test sound was made";
    const struct {
        QString open;
        QString deviceType;
    } cases[] = {
        {"open " + Quote(Sound("spoken.ogg")) + " alias s", "mpegvideo"},
        {"open " + Quote(Sound("spoken.wav")) + " alias s", "waveaudio"},
        {"open " + Quote(Sound("spoken.wav")) + " type mpegvideo alias s", "mpegvideo"},
        {"open waveaudio!" + Quote(Sound("spoken.wav")) + " alias s", "waveaudio"},
        {"open mpegvideo2!" + Quote(Sound("spoken.ogg")) + " alias s shareable", "mpegvideo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open.toStdString());
        // Clears played so each case checks only its own output.
        audio_->played.clear();
        ASSERT_EQ(Send(c.open), MciErr::None);
        EXPECT_EQ(Ask("status s device type"), c.deviceType);
        EXPECT_EQ(Ask("status S mode"), "stopped") << "aliases in any case";
        EXPECT_EQ(Ask("status s length"), QString::number(SpokenMs()));
        EXPECT_EQ(Ask("status s time format"), "milliseconds");
        EXPECT_EQ(Ask("status s ready"), "true");

        ASSERT_EQ(Send("play s"), MciErr::None);
        EXPECT_EQ(Ask("status s mode"), "playing");
        EXPECT_EQ(Ask("status s position"), "0");
        // After 11025 frames the position is 11025 * 1000 / rate milliseconds; at 22050 Hz that
        // would be 500.
        audio_->Pump(11025);
        EXPECT_EQ(Ask("status s position"), QString::number(11025 * 1000 / Spoken().rate));
        // Pumping a whole sound's worth from mid-play runs past the end, so the device stops and
        // the position settles on the length.
        audio_->Pump(SpokenFrames());
        EXPECT_EQ(Ask("status s mode"), "stopped");
        EXPECT_EQ(Ask("status s position"), QString::number(SpokenMs()));

        // Counts nonzero samples, so output that is mostly silence fails the test.
        const long heard =
            long(std::count_if(audio_->played.begin(), audio_->played.end(), [](qint16 s) { return s != 0; }));
        EXPECT_GT(heard, SpokenFrames() / 2) << "the sound, not silence";
        EXPECT_GE(long(audio_->played.size()), SpokenFrames());
        // Only wave files are compared byte for byte; decoded Ogg output is checked only for
        // loudness and length.
        if (c.deviceType == "waveaudio") {
            const QByteArray pulled(reinterpret_cast<const char*>(audio_->played.data()), Spoken().data.size());
            EXPECT_EQ(pulled, Spoken().data) << "a wave file plays exactly as stored";
        }
        // Closing frees alias s for the next case.
        ASSERT_EQ(Send("close s"), MciErr::None);
    }
}

namespace {

// The 44 bytes of a PCM wave file whose data chunk is empty.
QByteArray WaveWithoutSamples(int channels, int bits) {
    constexpr quint32 rate = 11025;
    const quint16 align = quint16(channels * bits / 8);
    QByteArray header(44, '\0');
    char* h = header.data();
    std::memcpy(h, "RIFF", 4);
    qToLittleEndian(quint32(36), h + 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian(quint32(16), h + 16);
    qToLittleEndian(quint16(1), h + 20);
    qToLittleEndian(quint16(channels), h + 22);
    qToLittleEndian(rate, h + 24);
    qToLittleEndian(rate * align, h + 28);
    qToLittleEndian(align, h + 32);
    qToLittleEndian(quint16(bits), h + 34);
    std::memcpy(h + 36, "data", 4);
    return header;
}

} // namespace

TEST_F(MciSessionTest, AWaveWithoutSamplesOpensAndPlaysNothing) {
    const struct {
        int channels;
        int bits;
    } cases[]{{1, 16}, {2, 16}, {1, 8}, {2, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        // Every case overwrites the same file name and reuses alias e, which works because each
        // case ends with a close.
        const QString path = Write("silent.wav", WaveWithoutSamples(c.channels, c.bits));
        ASSERT_EQ(QFileInfo(path).size(), 44);
        Open(path, "e");
        EXPECT_EQ(Ask("status e length"), "0");
        ASSERT_EQ(Send("play e"), MciErr::None);
        audio_->Pump(100);
        EXPECT_EQ(Ask("status e mode"), "stopped");
        EXPECT_EQ(Ask("status e position"), "0");
        ASSERT_EQ(Send("close e"), MciErr::None);
    }
}

TEST_F(MciSessionTest, PlayFromToRepeatSeekPauseAndResumeMoveThePosition) {
    Open(Sound("spoken.wav"), "w");
    const int rate = Spoken().rate;

    // The range 100 to 300 ms is checked against the exact sample frames it should produce.
    ASSERT_EQ(Send("play w from 100 to 300"), MciErr::None);
    audio_->Pump(SpokenFrames());
    EXPECT_EQ(Ask("status w mode"), "stopped");
    EXPECT_EQ(Ask("status w position"), "300");
    // Millisecond bounds are converted to frames rounding up: at 11025 Hz, 100 ms is 1102.5, which
    // becomes 1103. The range is the rounded-up 300 ms frame minus this one.
    const long first = (100 * rate + 999) / 1000;
    const long range = (300 * rate + 999) / 1000 - first;
    ASSERT_GE(long(audio_->played.size()), range);
    // Multiplied by 2 because each frame is one 16-bit sample here.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(audio_->played.data()), range * 2),
              Spoken().data.mid(first * 2, range * 2))
        << "exactly the frames from 100 ms to 300 ms";
    // Frames pumped after the range ended must all be zero, which proves playback stopped at 300
    // ms.
    EXPECT_TRUE(std::all_of(audio_->played.begin() + range, audio_->played.end(), [](qint16 s) { return s == 0; }))
        << "then silence";

    // A play from the end has no frames left, so it stops on the first pump.
    ASSERT_EQ(Send("seek w to end"), MciErr::None);
    EXPECT_EQ(Ask("status w position"), QString::number(SpokenMs()));
    ASSERT_EQ(Send("play w"), MciErr::None);
    audio_->Pump(512);
    EXPECT_EQ(Ask("status w mode"), "stopped") << "nothing left to play at the end";
    ASSERT_EQ(Send("seek w to 500"), MciErr::None);
    EXPECT_EQ(Ask("status w position"), "500");
    ASSERT_EQ(Send("seek w to start"), MciErr::None);
    EXPECT_EQ(Ask("status w position"), "0");

    // Plays 2048 frames, then pumps 4096 while paused, which must add nothing, then 2048 more
    // after resume, for 4096 frames in all.
    ASSERT_EQ(Send("play w"), MciErr::None);
    audio_->Pump(2048);
    ASSERT_EQ(Send("pause w"), MciErr::None);
    EXPECT_EQ(Ask("status w mode"), "paused");
    const QString paused = Ask("status w position");
    audio_->Pump(4096);
    EXPECT_EQ(Ask("status w position"), paused) << "a paused device stays where it is";
    ASSERT_EQ(Send("resume w"), MciErr::None);
    EXPECT_EQ(Ask("status w mode"), "playing");
    audio_->Pump(2048);
    EXPECT_EQ(Ask("status w position"), QString::number(4096 * 1000 / rate));
    ASSERT_EQ(Send("stop w"), MciErr::None);
    EXPECT_EQ(Ask("status w mode"), "stopped");
    EXPECT_EQ(Ask("status w position"), QString::number(4096 * 1000 / rate)) << "stop keeps the position";

    Open(Sound("spoken.ogg"), "o");
    // With repeat, pumping three times the whole sound still leaves it playing with its position
    // back under 100 ms; fullscreen is accepted and changes nothing shown here.
    ASSERT_EQ(Send("play o from 0 to 100 repeat fullscreen"), MciErr::None);
    audio_->Pump(SpokenFrames() * 3);
    EXPECT_EQ(Ask("status o mode"), "playing") << "a repeated range plays on";
    EXPECT_LT(Ask("status o position").toInt(), 100);
}

TEST_F(MciSessionTest, TimeFormatsCountInMillisecondsSamplesOrBytes) {
    Open(Sound("spoken.wav"), "w");
    Open(Sound("spoken.ogg"), "o");
    const struct {
        QString set;
        QString name;
        qint64 length;
    } cases[] = {
        {"set w time format samples", "samples", SpokenFrames()},
        {"set w time format bytes", "bytes", SpokenFrames() * 2},
        {"set w time format ms", "milliseconds", SpokenMs()},
        {"set o time format samples", "samples", SpokenFrames()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.toStdString());
        ASSERT_EQ(Send(c.set), MciErr::None);
        // The second word of the set command is the alias.
        const QString alias = c.set.section(' ', 1, 1);
        EXPECT_EQ(Ask("status " + alias + " time format"), c.name);
        EXPECT_EQ(Ask("status " + alias + " length"), QString::number(c.length));
    }
    // Alias o was last set to samples, so 22050 here is a sample count, not milliseconds.
    ASSERT_EQ(Send("seek o to 22050"), MciErr::None);
    EXPECT_EQ(Ask("status o position"), "22050");
    // Bytes are refused for the Ogg device, and frames is not a format at all.
    EXPECT_EQ(Send("set o time format bytes"), MciErr::BadTimeFormat);
    EXPECT_EQ(Send("set w time format frames"), MciErr::BadTimeFormat);
}

TEST_F(MciSessionTest, EveryCommandTheMultimediaClassBuildsIsUnderstood) {
    const QString ogg = Quote(Sound("spoken.ogg"));
    const QString saved = Quote(dir_ + "/take.wav");
    // Set before the commands run, since the list includes waits on play and on close.
    audio_->framesOnStart = 512;
    // Runs in order, and later commands use aliases a, v and rec opened by earlier ones; the
    // leading close all starts from no devices.
    const QString commands[] = {
        "close all wait",
        "close all",
        "open " + ogg + " alias a wait parent 3 shareable style child style overlapped style popup style 7 notify",
        "open mpegvideo!" + ogg + " alias v wait parent 12 shareable style child style overlapped style popup style 7",
        "open mpegvideo2!" + ogg + " alias v2 wait shareable",
        "play a from 100 to 900",
        "play a repeat fullscreen",
        "play a from 0 to 10 notify wait",
        "pause a",
        "resume a wait",
        "seek a to 250",
        "seek a to start",
        "seek a to end",
        "set a time format ms wait",
        "status a mode wait",
        "stop a",
        "stop v notify",
        "open new type waveaudio alias rec buffer 5",
        "set rec samplespersec 44100 channels 2 bitspersample 16 alignment 4 bytespersec 176400",
        "set a time format milliseconds",
        "set rec time format milliseconds",
        "seek a to end",
        "status a position",
        "seek a to 200",
        "record rec overwrite",
        "play a to 1000",
        "stop a",
        "stop rec",
        "save rec " + saved,
        "close rec",
        "close v wait",
    };
    for (const QString& command : commands) {
        EXPECT_EQ(Send(command), MciErr::None) << command.toStdString();
    }
    // The save near the end of the list must leave a real file behind.
    EXPECT_TRUE(QFile::exists(dir_ + "/take.wav"));
}

TEST_F(MciSessionTest, RefusedCommandsAnswerTheMciErrorThatSaysWhy) {
    // Writes files that exist but are not usable sounds: text, empty files, an MP3 tag, and the
    // first 200 bytes of a real Ogg file.
    const QString text = Write("notes.ogg", "These are no sounds at all.\n");
    const QString emptyOgg = Write("empty.ogg", {});
    const QString emptyWave = Write("empty.wav", {});
    const QString mp3 = Write("song.mp3", "ID3");
    QFile spoken(Sound("spoken.ogg"));
    ASSERT_TRUE(spoken.open(QIODevice::ReadOnly));
    const QString cutHeaders = Write("cut.ogg", spoken.read(200));
    Open(Sound("spoken.wav"), "w");
    Open(Sound("spoken.ogg"), "o");

    const struct {
        QString command;
        unsigned long error;
    } cases[] = {
        {"", MciErr::MissingCommandString},
        {"fly w", MciErr::UnrecognizedCommand},
        {"play nothing", MciErr::InvalidDeviceName},
        {"play all", MciErr::CannotUseAll},
        {"close nothing", MciErr::InvalidDeviceName},
        {"open " + Quote(dir_ + "/missing.ogg") + " alias m", MciErr::FileNotFound},
        {"open " + Quote(dir_ + "/missing.wav") + " alias m", MciErr::FileNotFound},
        {"open " + Quote(text) + " alias m", MciErr::InvalidFile},
        {"open " + Quote(emptyOgg) + " alias m", MciErr::InvalidFile},
        {"open " + Quote(emptyWave) + " alias m", MciErr::InvalidFile},
        {"open " + Quote(cutHeaders) + " alias m", MciErr::InvalidFile},
        {"open waveaudio!" + Quote(Sound("spoken.ogg")) + " alias m", MciErr::InvalidFile},
        {"open " + Quote(mp3) + " alias m", MciErr::ExtensionNotFound},
        {"open nowhere alias m", MciErr::InvalidDeviceName},
        {"open " + Quote(Sound("spoken.ogg")) + " alias W", MciErr::DuplicateAlias},
        {"open " + Quote(Sound("spoken.ogg")) + " alias m buffer 4", MciErr::UnrecognizedKeyword},
        {"open " + Quote(Sound("spoken.wav")) + " alias m parent 12", MciErr::UnrecognizedKeyword},
        {"open " + Quote(Sound("spoken.wav")) + " alias", MciErr::MissingStringArgument},
        {"open mpegvideo alias m wait", MciErr::FilenameRequired},
        {"open new type waveaudio", MciErr::NewRequiresAlias},
        {"open new type mpegvideo alias m", MciErr::UnsupportedFunction},
        {"open \"" + Sound("spoken.ogg") + " alias m", MciErr::NoClosingQuote},
        // Devices that do not exist here.
        {"open cdaudio alias cd wait", MciErr::DeviceNotInstalled},
        {"open d: type cdaudio alias cd wait shareable", MciErr::DeviceNotInstalled},
        {"open Sequencer alias s wait", MciErr::DeviceNotInstalled},
        {"open vcr alias v wait", MciErr::DeviceNotInstalled},
        {"open videodisc alias v wait", MciErr::DeviceNotInstalled},
        {"open overlay!" + Quote(Sound("spoken.ogg")) + " alias v wait", MciErr::DeviceNotInstalled},
        {"open avivideo!" + Quote(Sound("spoken.ogg")) + " alias v wait", MciErr::DeviceNotInstalled},
        {"set cdaudio door open", MciErr::DeviceNotInstalled},
        {"Set w door open wait", MciErr::UnsupportedFunction},
        {"Set nothing door closed", MciErr::InvalidDeviceName},
        {"put o window client", MciErr::NoWindow},
        {"where o source", MciErr::NoWindow},
        {"capability w can record", MciErr::UnsupportedFunction},
        // Words and values the devices do not take.
        {"play w from 100 from 200", MciErr::DuplicateFlags},
        {"play w from ten", MciErr::BadInteger},
        {"play w to", MciErr::MissingParameter},
        {"play w repeat", MciErr::UnrecognizedKeyword},
        {"play o repeat wait", MciErr::FlagsNotCompatible},
        {"play w from " + QString::number(SpokenMs() + 1), MciErr::OutOfRange},
        {"play w from 300 to 100", MciErr::OutOfRange},
        {"play w from -1", MciErr::OutOfRange},
        {"seek w to " + QString::number(SpokenMs() + 1), MciErr::OutOfRange},
        {"seek w", MciErr::MissingParameter},
        {"seek w to", MciErr::MissingParameter},
        {"stop w now", MciErr::UnrecognizedKeyword},
        {"status w", MciErr::MissingParameter},
        {"status w volume", MciErr::UnrecognizedKeyword},
        {"status o samplespersec", MciErr::UnrecognizedKeyword},
        {"set w", MciErr::MissingParameter},
        {"set w samplespersec 22050", MciErr::NonapplicableFunction},
        {"set o channels 2", MciErr::UnrecognizedKeyword},
        {"record o", MciErr::UnsupportedFunction},
        {"save o " + Quote(dir_ + "/o.wav"), MciErr::UnsupportedFunction},
        {"save w", MciErr::FilenameRequired},
        {"close w now", MciErr::UnrecognizedKeyword},
    };
    // Each refusal must also leave the answer empty, even though it started as "untouched", and
    // must have an error text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        QString answer = "untouched";
        EXPECT_EQ(session_->SendString(c.command, &answer, 0), c.error);
        EXPECT_EQ(answer, "") << "a refused command answers nothing";
        EXPECT_TRUE(MciErrorText(c.error).has_value()) << "and its number has a text";
    }
    // Only w and o remain, so no failed open added a device.
    EXPECT_EQ(session_->DeviceCount(), 2) << "no refused open left a device behind";
    // 0 and a number no error uses have no text.
    EXPECT_FALSE(session_->ErrorString(0).has_value());
    EXPECT_FALSE(session_->ErrorString(1234).has_value());
    EXPECT_EQ(session_->ErrorString(MciErr::FileNotFound), MciErrorText(MciErr::FileNotFound));
}

TEST_F(MciSessionTest, PathsWithBlanksQuotesAndAnyLettersOpenInTheirOwnCase) {
    // Covers blanks, quotes, non-Latin letters, an upper-case extension and shell metacharacters.
    const QString paths[] = {
        Copy(Sound("spoken.ogg"), "with blanks/Say It Again.ogg"),
        Copy(Sound("spoken.wav"), "say \"hi\" now.wav"),
        Copy(Sound("spoken.ogg"), "Ελληνικά/λέξη.ogg"),
        Copy(Sound("spoken.wav"), "日本語/音.WAV"),
        Copy(Sound("spoken.ogg"), "don't; rm -rf $HOME `x`.ogg"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        Open(path, "p");
        EXPECT_EQ(Ask("status p length"), QString::number(SpokenMs()));
        ASSERT_EQ(Send("close p"), MciErr::None);
    }
    // The same path with its name in capitals is a different file, so it is not found.
    EXPECT_EQ(Send("open " + Quote(dir_ + "/with blanks/SAY IT AGAIN.ogg") + " alias p"), MciErr::FileNotFound)
        << "a path keeps its case";
    // The file named with rm and $HOME in it still exists, so no part of that path ran as a shell
    // command.
    EXPECT_TRUE(QFileInfo::exists(paths[4])) << "nothing in a path reaches a shell";
}

TEST_F(MciSessionTest, ADamagedOggFileOpensAndStopsOrIsRefusedNeverPlayingOnForever) {
    QFile spoken(Sound("spoken.ogg"));
    ASSERT_TRUE(spoken.open(QIODevice::ReadOnly));
    const QByteArray whole = spoken.readAll();
    QByteArray scrambled = whole;
    // Flips bits in every 7th byte of the second half with XOR 0x5A, leaving the headers at the
    // front readable.
    for (qsizetype i = whole.size() / 2; i < whole.size(); i += 7) scrambled[i] = char(scrambled[i] ^ 0x5A);
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), scrambled}) {
        SCOPED_TRACE(bytes.size() == whole.size() ? "scrambled" : "cut in half");
        const unsigned long opened = Send("open " + Quote(Write("damaged.ogg", bytes)) + " alias d");
        // A damaged file may be refused at open; if it opens, it must stop within twice the
        // sound's length.
        ASSERT_TRUE(opened == MciErr::None || opened == MciErr::InvalidFile) << opened;
        if (opened != MciErr::None) continue;
        ASSERT_EQ(Send("play d"), MciErr::None);
        audio_->Pump(SpokenFrames() * 2);
        EXPECT_EQ(Ask("status d mode"), "stopped") << "no endless play over damaged data";
        ASSERT_EQ(Send("close d"), MciErr::None);
    }
}

TEST_F(MciSessionTest, AnOutputThatIsTakenAwayLeavesTheDeviceNotReadyUntilPlayFindsAnother) {
    Open(Sound("spoken.ogg"), "o");
    ASSERT_EQ(Send("play o"), MciErr::None);
    audio_->Pump(4096);
    // LoseAll removes every stream as if the output device went away.
    audio_->LoseAll();
    EXPECT_EQ(Ask("status o mode"), "not ready");
    EXPECT_EQ(Ask("status o ready"), "false");
    // The position keeps the 4096 frames already played.
    EXPECT_EQ(Ask("status o position"), QString::number(4096 * 1000 / Spoken().rate)) << "where the sound was cut";
    EXPECT_TRUE(audio_->Streams().empty()) << "the lost stream was closed";

    // With no output available, play fails and the device stays not ready.
    audio_->noOutput = true;
    EXPECT_EQ(Send("play o"), MciErr::NoOutputDevice);
    EXPECT_EQ(Ask("status o mode"), "not ready");

    audio_->noOutput = false;
    // Once an output is back, play picks up from the kept position.
    ASSERT_EQ(Send("play o"), MciErr::None);
    EXPECT_EQ(Ask("status o mode"), "playing") << "plays on where it was cut";

    audio_->loseOnStart = true;
    // The stream is lost as it starts, so a play with wait reports a hardware error instead of
    // hanging.
    EXPECT_EQ(Send("play o from 0 wait"), MciErr::Hardware) << "a waiting play whose output goes away";
    EXPECT_EQ(Ask("status o mode"), "not ready");
}

TEST_F(MciSessionTest, PlayWaitReturnsWhenTheSoundHasEnded) {
    Open(Sound("spoken.wav"), "w");
    // Hands the stream more frames than the sound holds when it starts, so the waiting play
    // reaches the end before returning.
    audio_->framesOnStart = SpokenFrames() + 1024;
    ASSERT_EQ(Send("play w wait"), MciErr::None);
    EXPECT_EQ(Ask("status w mode"), "stopped");
    EXPECT_EQ(Ask("status w position"), QString::number(SpokenMs()));
}

TEST_F(MciSessionTest, ADeviceThatEndsByItselfTellsThroughChanged) {
    QSignalSpy changed(session_.get(), &MciBackend::Changed);
    Open(Sound("spoken.ogg"), "o");
    ASSERT_EQ(Send("play o"), MciErr::None);
    audio_->Pump(SpokenFrames() + 1024);
    // Changed is queued, so it reaches the spy only after the event loop runs.
    EXPECT_EQ(changed.count(), 0) << "told through the event loop, not from the sound thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(audio_->Streams().size(), 1u);
    // The stream is still there but paused, not closed.
    EXPECT_FALSE(audio_->Streams()[0]->Running()) << "the ended device's output was paused";
}

TEST_F(MciSessionTest, ANewWaveDeviceRecordsFromTheInputAndSavesAWaveFile) {
    ASSERT_EQ(Send("open new type waveaudio alias rec buffer 6 wait"), MciErr::None);
    EXPECT_EQ(Ask("status rec length"), "0");
    // A new wave device starts at 11025 Hz and 8 bits.
    EXPECT_EQ(Ask("status rec samplespersec"), "11025");
    EXPECT_EQ(Ask("status rec bitspersample"), "8");
    // The alignment must be channels * bits / 8 = 2 * 16 / 8 = 4, so 3 is refused.
    EXPECT_EQ(Send("set rec samplespersec 22050 channels 2 bitspersample 16 alignment 3 bytespersec 88200"),
              MciErr::OutOfRange);
    // The byte rate must be rate * alignment = 22050 * 4 = 88200, so 88000 is refused.
    EXPECT_EQ(Send("set rec samplespersec 22050 channels 2 bitspersample 16 alignment 4 bytespersec 88000"),
              MciErr::OutOfRange);
    EXPECT_EQ(Send("set rec bitspersample 12"), MciErr::OutOfRange);
    ASSERT_EQ(Send("set rec samplespersec 22050 channels 2 bitspersample 16 alignment 4 bytespersec 88200"),
              MciErr::None);
    ASSERT_EQ(Send("set rec time format milliseconds"), MciErr::None);
    EXPECT_EQ(Ask("status rec alignment"), "4");
    EXPECT_EQ(Ask("status rec bytespersec"), "88200");

    ASSERT_EQ(Send("record rec overwrite"), MciErr::None);
    EXPECT_EQ(Ask("status rec mode"), "recording");
    ASSERT_EQ(audio_->Streams().size(), 1u);
    EXPECT_TRUE(audio_->Streams()[0]->IsCapture());
    EXPECT_EQ(audio_->Streams()[0]->Rate(), 22050);
    EXPECT_EQ(audio_->Streams()[0]->Channels(), 2);
    audio_->Pump(2560);
    // 2560 frames at 22050 Hz give 2560000 / 22050 = 116 ms.
    EXPECT_EQ(Ask("status rec position"), QString::number(2560 * 1000 / 22050));
    // Saving and changing the format are both refused while recording.
    EXPECT_EQ(Send("save rec " + Quote(dir_ + "/early.wav")), MciErr::NonapplicableFunction) << "not while recording";
    EXPECT_EQ(Send("set rec samplespersec 44100"), MciErr::NonapplicableFunction);
    ASSERT_EQ(Send("stop rec"), MciErr::None);
    EXPECT_TRUE(audio_->Streams().empty()) << "the input is closed when the recording stops";

    audio_->framesOnStart = 22050;
    // Continues from the stopped position up to 200 ms; 22050 frames on start are enough to reach
    // it.
    ASSERT_EQ(Send("record rec to 200 wait"), MciErr::None) << "goes on where it stopped, up to 200 ms";
    EXPECT_EQ(Ask("status rec length"), "200");

    const QString saved = dir_ + "/take one.wav";
    ASSERT_EQ(Send("save rec " + Quote(saved)), MciErr::None);
    const Wave wave = ReadWave(saved);
    EXPECT_EQ(wave.channels, 2);
    EXPECT_EQ(wave.rate, 22050);
    EXPECT_EQ(wave.bits, 16);
    // 200 ms at 22050 Hz is 4410 frames, at 4 bytes each for 2 channels of 16 bits, giving 17640
    // bytes.
    EXPECT_EQ(wave.data.size(), qsizetype((200 * 22050 + 999) / 1000) * 4);
    // The first stored sample is 1000, the value the backend's input supplied.
    EXPECT_EQ(qFromLittleEndian<qint16>(wave.data.constData()), 1000) << "what the input heard";

    audio_->framesOnStart = 0;
    ASSERT_EQ(Send("play rec from 0"), MciErr::None) << "a recording plays back";
    EXPECT_EQ(Ask("status rec mode"), "playing");
    // Saving into a folder that doesn't exist fails with FileNotSaved, even while the device is
    // playing.
    EXPECT_EQ(Send("save rec " + Quote(dir_ + "/no such folder/x.wav")), MciErr::FileNotSaved);
    // A link at the name is neither replaced nor followed: the file it names keeps what it holds.
    const QString link = dir_ + "/linked.wav";
    ASSERT_TRUE(QFile::link(saved, link));
    const QByteArray before = ReadAll(saved);
    EXPECT_EQ(Send("save rec " + Quote(link)), MciErr::FileNotSaved);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), saved);
    EXPECT_EQ(ReadAll(saved), before);
}

TEST_F(MciSessionTest, AnEightBitRecordingIsSavedInEightBits) {
    // Keeps the defaults, 11025 Hz and 8 bits.
    ASSERT_EQ(Send("open new type waveaudio alias rec"), MciErr::None);
    audio_->framesOnStart = 11025;
    ASSERT_EQ(Send("record rec from 0 to 100 wait"), MciErr::None);
    const QString saved = dir_ + "/eight.wav";
    ASSERT_EQ(Send("save rec " + Quote(saved)), MciErr::None);
    const Wave wave = ReadWave(saved);
    EXPECT_EQ(wave.bits, 8);
    EXPECT_EQ(wave.rate, 11025);
    // 100 ms at 11025 Hz is 1102.5 frames, rounded up to 1103 bytes of one 8-bit channel.
    EXPECT_EQ(wave.data.size(), (100 * 11025 + 999) / 1000);
    // The input's 16-bit 1000 becomes unsigned 8-bit: 1000 >> 8 = 3, plus 128 = 131.
    EXPECT_EQ(quint8(wave.data[0]), (1000 >> 8) + 128);
}

TEST_F(MciSessionTest, RecordingWithoutAnInputDeviceIsRefused) {
    ASSERT_EQ(Send("open new type waveaudio alias rec"), MciErr::None);
    audio_->noCapture = true;
    EXPECT_EQ(Send("record rec"), MciErr::NoInputDevice);
    EXPECT_EQ(Ask("status rec mode"), "stopped");
    // A recording without a "to" has no end to wait for, so wait is refused.
    EXPECT_EQ(Send("record rec wait"), MciErr::FlagsNotCompatible) << "a waiting recording needs an end";

    audio_->noCapture = false;
    ASSERT_EQ(Send("record rec"), MciErr::None);
    audio_->Pump(1024);
    audio_->LoseAll();
    EXPECT_EQ(Ask("status rec mode"), "not ready") << "the input went away";
    // 1024 frames at 11025 Hz give 92 ms, and that length is kept after the input is lost.
    EXPECT_EQ(Ask("status rec length"), QString::number(1024 * 1000 / 11025)) << "what was recorded is kept";
}

TEST_F(MciSessionTest, CloseAllClosesEveryDeviceAndItsStreams) {
    Open(Sound("spoken.wav"), "w");
    Open(Sound("spoken.ogg"), "o");
    ASSERT_EQ(Send("open new type waveaudio alias rec"), MciErr::None);
    ASSERT_EQ(Send("play w"), MciErr::None);
    ASSERT_EQ(Send("play o"), MciErr::None);
    ASSERT_EQ(Send("record rec"), MciErr::None);
    // One stream each for the two playing devices and the one recording.
    EXPECT_EQ(audio_->Streams().size(), 3u);
    ASSERT_EQ(Send("close all wait"), MciErr::None);
    EXPECT_EQ(session_->DeviceCount(), 0);
    EXPECT_TRUE(audio_->Streams().empty());
    // A second close all finds no devices and still succeeds.
    EXPECT_EQ(Send("close all"), MciErr::None) << "closing nothing is fine";
}

TEST(MciSessionOnSdl, OpensNoAudioUntilAStreamIsNeeded) {
    // Uses the SDL backend: a missing file, a new empty wave device, a status and close all open
    // no stream, so SDL's audio subsystem must still be uninitialised at the end.
    MciSession session(MakeSdlMciAudio());
    QString answer;
    EXPECT_EQ(session.SendString("close all wait", nullptr, 0), MciErr::None);
    EXPECT_EQ(session.SendString("open \"/nowhere/x.ogg\" alias a", nullptr, 0), MciErr::FileNotFound);
    EXPECT_EQ(session.SendString("open new type waveaudio alias r", nullptr, 0), MciErr::None);
    EXPECT_EQ(session.SendString("status r mode", &answer, 0), MciErr::None);
    EXPECT_EQ(answer, "stopped");
    EXPECT_EQ(session.SendString("close all", nullptr, 0), MciErr::None);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
