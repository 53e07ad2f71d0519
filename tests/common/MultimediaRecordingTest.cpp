/*
 * Tests cMCI_Adv::MCIa_RecordWave, which records one MCI device into a new wave device and saves
 * the result as a file. Most tests use a fixture whose RecordingMciBackend logs every command
 * string and answers from a script. The script makes the input 1500 ms long, counts position
 * queries and refuses the commands listed in refusals_. Because the recording waits on the Qt
 * event loop, tests act through zero-delay timers: they move the input, cancel, or delete the
 * object. The last two tests use the FakeMciAudio layer instead and check the saved wave file and
 * the devices left open.
 */
#include "common/RecordingMciBackend.h"
#include "common/cMCI_Adv.h"
#include "platform/FakeMciAudio.h"
#include "platform/MciErrors.h"
#include "platform/MciSession.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Answer = std::pair<unsigned long, QString>;

// Runs `step` after `turns` turns of the event loop, each turn handing on to the next through a zero timer.
void AfterTurns(int turns, std::function<void()> step) {
    // A count of zero runs the step at once, with no timer. AfterTurns(2, s) queues a call to
    // AfterTurns(1, s), which queues AfterTurns(0, s), so s runs on the second turn.
    if (turns == 0) {
        step();
        return;
    }
    // The step is captured by value, so it stays alive after this call returns.
    QTimer::singleShot(0, [turns, step] { AfterTurns(turns - 1, step); });
}

class MultimediaRecordingTest : public ::testing::Test {
protected:
    MultimediaRecordingTest() {
        // The input is 1500 ms long; it plays on only when a test moves it.
        backend_.script = [this](const QString& command) -> Answer {
            if (command == "seek src to end") inputPosition_ = 1500;
            if (command.startsWith("seek src to ") && command != "seek src to end") inputPosition_ = 0;
            if (command == "status src position") {
                ++positionQueries_;
                return {0, QString::number(inputPosition_)};
            }
            // Every other command succeeds unless refusals_ holds an error for that exact string.
            const auto refusal = refusals_.find(command);
            return {refusal == refusals_.end() ? 0 : refusal->second, {}};
        };
    }

    // The commands of the recording, without the object's own "close all" on creation.
    QStringList Sent() const {
        QStringList sent = backend_.Commands();
        sent.removeAll("close all wait");
        return sent;
    }

    // The padded aliases and path check that the call trims them. The other arguments show up in
    // the commands: "buffer 5", "seek src to 200", "play src to 1000", and callback 42 on the
    // commands the first test checks.
    bool Record(cMCI_Adv& mci, bool specifyEnd = true, qint32 end = 1000, bool showErrors = false) {
        return mci.MCIa_RecordWave(" rec ", " " + path_ + " ", 16, 2, 44100, " src ", true, 200, specifyEnd, end, 5, 42,
                                   showErrors);
    }

    // The input reaches `position` on the next turn of the event loop, and the backend tells.
    void PlayTo(qint64 position) {
        // The position changes and Tell is called on a later turn, so the recording has already
        // started waiting when the input reaches its end.
        QTimer::singleShot(0, [this, position] {
            inputPosition_ = position;
            backend_.Tell();
        });
    }

    RecordingMciBackend backend_;
    // The scoped seams install this backend, the fake mixer and the dialog recorder while the
    // fixture lives, and remove them in reverse order of declaration.
    platform::ScopedMciBackend useBackend_{backend_};
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    platform::ScopedDialogSeams seams_;
    qint64 inputPosition_ = 0;
    int positionQueries_ = 0;
    // Maps an exact command string to the error code returned for it.
    std::map<QString, unsigned long> refusals_;
    QString dir_ = testsupport::MakeTempDir("record");
    QString path_ = dir_ + "/Take One.wav";
};

} // namespace

TEST_F(MultimediaRecordingTest, RecordsWhatTheInputPlaysIntoTheWaveFile) {
    cMCI_Adv mci;
    // The input reaches 1000, the requested end, on the first turn, so the recording finishes
    // without a cancel.
    PlayTo(1000);
    EXPECT_TRUE(Record(mci));
    // The expected order is a clear of earlier devices, open and format, the length read, a seek
    // to the start at 200, then record before play. Two position looks follow, one before waiting
    // and one after Tell. The teardown then stops and rewinds the input, stops the wave device,
    // saves and closes.
    EXPECT_EQ(Sent(), QStringList({
                          "stop src",
                          "stop rec",
                          "close rec",
                          "open new type waveaudio alias rec buffer 5",
                          "set rec samplespersec 44100 channels 2 bitspersample 16 alignment 4 bytespersec 176400",
                          "set src time format milliseconds",
                          "set rec time format milliseconds",
                          "seek src to end",
                          "status src position",
                          "seek src to 200",
                          "record rec overwrite",
                          "play src to 1000",
                          "status src position",
                          "status src position",
                          "stop src",
                          "seek src to start",
                          "stop rec",
                          "save rec \"" + path_ + "\"",
                          "close rec",
                      }));
    // Callback 42 goes only with open, set, the two seeks, record and play; stop, status, save and
    // close carry 0.
    for (const auto& sent : backend_.sent) {
        const bool checked = sent.command.startsWith("open") || sent.command.startsWith("set") ||
                             sent.command.startsWith("seek src to 200") || sent.command == "seek src to end" ||
                             sent.command.startsWith("record") || sent.command.startsWith("play");
        EXPECT_EQ(sent.callback, checked ? 42 : 0) << sent.command.toStdString();
    }
    // The backend only logs the save, so the file is missing. This shows any placeholder the call
    // created was removed.
    EXPECT_FALSE(QFile::exists(path_)) << "the placeholder is gone; the backend would have saved the file";
}

TEST_F(MultimediaRecordingTest, TheFormatCommandCarriesTheBlockAlignmentRoundedHalvesToEven) {
    const struct {
        qint32 bits;
        qint32 channels;
        qint32 rate;
        QString sent;
    } cases[] = {
        {16, 2, 44100, "set rec samplespersec 44100 channels 2 bitspersample 16 alignment 4 bytespersec 176400"},
        {8, 1, 11025, "set rec samplespersec 11025 channels 1 bitspersample 8 alignment 1 bytespersec 11025"},
        {12, 1, 8000, "set rec samplespersec 8000 channels 1 bitspersample 12 alignment 2 bytespersec 16000"},
        {20, 1, 8000, "set rec samplespersec 8000 channels 1 bitspersample 20 alignment 2 bytespersec 16000"},
        {4, 1, 8000, "set rec samplespersec 8000 channels 1 bitspersample 4 alignment 0 bytespersec 0"},
    };
    cMCI_Adv mci;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        // Refusing exactly the expected format string makes the call fail right after sending it.
        // A count of one therefore proves the exact text was sent.
        refusals_ = {{c.sent, platform::MciErr::OutOfRange}};
        backend_.sent.clear();
        EXPECT_FALSE(
            mci.MCIa_RecordWave("rec", path_, c.bits, c.channels, c.rate, "src", false, 0, false, 0, 0, 0, false));
        EXPECT_EQ(backend_.Count(c.sent), 1);
    }
}

// With a length of 1500, the end stays as given when it lies inside the input. A negative end
// gives its magnitude (-700 to 700), while 0 or anything past the input gives 1499. Without
// specifyEnd, play has no "to". An empty length answer keeps the given 900.
TEST_F(MultimediaRecordingTest, TheEndIsTheGivenEndWithinTheInputOrItsLastMillisecond) {
    const struct {
        QString length;
        bool specifyEnd;
        qint32 end;
        QString play;
    } cases[] = {
        {"1500", true, 1000, "play src to 1000"}, {"1500", true, -700, "play src to 700"},
        {"1500", true, 3000, "play src to 1499"}, {"1500", true, 0, "play src to 1499"},
        {"1500", false, 1000, "play src"},        {"", true, 900, "play src to 900"},
    };
    cMCI_Adv mci;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play.toStdString());
        backend_.sent.clear();
        // Refusing play ends each call right after the play command, which is the only command the
        // test checks.
        backend_.script = [&](const QString& command) -> Answer {
            if (command == "status src position") return {0, c.length};
            return {command.startsWith("play") ? platform::MciErr::NoOutputDevice : 0, {}};
        };
        EXPECT_FALSE(Record(mci, c.specifyEnd, c.end));
        EXPECT_EQ(backend_.Count(c.play), 1);
    }
}

TEST_F(MultimediaRecordingTest, RefusalsSendNothingAndLeaveAnExistingFileAlone) {
    QFile existing(path_);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("an earlier take");
    existing.close();
    cMCI_Adv mci;
    // The calls use the output alias equal to the input alias in another case ("Rec" and "rec"), a
    // blank path, and a path inside a folder that does not exist. All three ask for error boxes,
    // yet none may appear.
    const std::function<bool()> refused[] = {
        [&] { return mci.MCIa_RecordWave("Rec", path_, 16, 2, 44100, "rec", false, 0, false, 0, 0, 0, true); },
        [&] { return mci.MCIa_RecordWave("rec", "   ", 16, 2, 44100, "src", false, 0, false, 0, 0, 0, true); },
        [&] {
            return mci.MCIa_RecordWave("rec", dir_ + "/no folder/x.wav", 16, 2, 44100, "src", false, 0, false, 0, 0, 0,
                                       true);
        },
    };
    for (const auto& call : refused) EXPECT_FALSE(call());
    EXPECT_TRUE(Sent().isEmpty()) << Sent().join(" | ").toStdString();
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "an earlier take");
    EXPECT_FALSE(QFile::exists(dir_ + "/no folder/x.wav"));
}

TEST_F(MultimediaRecordingTest, ARefusedStepCleansUpAndSavesNothing) {
    const struct {
        QString refused;
        bool box;
    } cases[] = {
        {"open new type waveaudio alias rec buffer 5", true},
        {"set src time format milliseconds", true},
        {"record rec overwrite", true},
        {"play src to 1000", true},
        {"status src position", false},
    };
    cMCI_Adv mci;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        backend_.sent.clear();
        refusals_ = {{c.refused, platform::MciErr::NoInputDevice}};
        const std::size_t boxes = seams_.PlatformMsgBoxes().size();
        // A status refusal needs the whole script replaced so that every status query fails; this
        // case expects no box.
        if (c.refused.startsWith("status")) {
            backend_.script = [](const QString& command) -> Answer {
                return {command.startsWith("status") ? platform::MciErr::InvalidDeviceName : 0, {}};
            };
        }
        EXPECT_FALSE(Record(mci, true, 1000, true));
        EXPECT_EQ(seams_.PlatformMsgBoxes().size(), boxes + (c.box ? 1 : 0));
        if (c.box) {
            // NoInputDevice is the refusal here, and the last test pairs that error with number
            // 328.
            EXPECT_TRUE(seams_.PlatformMsgBoxes().back().prompt.contains("Error Number = 328"));
        }
        const QStringList sent = Sent();
        ASSERT_GE(sent.size(), 4);
        // Whichever step fails, the call ends with this teardown: stop and rewind the input, then
        // stop and close the wave device.
        EXPECT_EQ(sent.mid(sent.size() - 4), QStringList({"stop src", "seek src to start", "stop rec", "close rec"}));
        EXPECT_FALSE(sent.join('|').contains("save"));
    }
}

TEST_F(MultimediaRecordingTest, ACancelEndsTheRecordingAndStillSavesIt) {
    cMCI_Adv mci;
    // The cancel runs on the first turn of waiting; the recording is still saved and reported as a
    // success.
    QTimer::singleShot(0, [&] { mci.MCIa_RecordCancel(); });
    EXPECT_TRUE(Record(mci));
    EXPECT_EQ(backend_.Count("save rec \"" + path_ + "\""), 1);
    EXPECT_EQ(Sent().last(), "close rec");
}

TEST_F(MultimediaRecordingTest, TheRecordingWaitsForEventsInsteadOfAskingOverAndOver) {
    cMCI_Adv mci;
    AfterTurns(50, [&] { mci.MCIa_RecordCancel(); });
    EXPECT_TRUE(Record(mci));
    // Fifty turns pass before the cancel, yet at most three position queries are allowed. This
    // shows the waiting is driven by events rather than by polling.
    EXPECT_LE(positionQueries_, 3) << "the length, one look before waiting, and none while fifty events ran";
}

TEST_F(MultimediaRecordingTest, ReleasingTheObjectMidwayEndsTheRecordingUnsaved) {
    auto* mci = new cMCI_Adv;
    // The object is deleted while its own MCIa_RecordWave is still waiting.
    QTimer::singleShot(0, [&] {
        delete mci;
        mci = nullptr;
    });
    // The reference is bound before the timer fires, so the call starts on a live object.
    EXPECT_FALSE(Record(*mci));
    EXPECT_EQ(mci, nullptr);
    // The destructor's "close all wait" comes last, with no save after it.
    EXPECT_EQ(backend_.Commands().last(), "close all wait") << "the release closed every device";
    EXPECT_EQ(backend_.Count("save rec \"" + path_ + "\""), 0);
}

TEST_F(MultimediaRecordingTest, ASaveTheLayerRefusesIsAFailureNotASuccess) {
    refusals_ = {{"save rec \"" + path_ + "\"", platform::MciErr::FileNotSaved}};
    cMCI_Adv mci;
    PlayTo(1000);
    // A refused save makes the whole call fail and shows one box carrying FileNotSaved's number,
    // 286. The wave device is still closed.
    EXPECT_FALSE(Record(mci, true, 1000, true));
    ASSERT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
    EXPECT_TRUE(seams_.PlatformMsgBoxes()[0].prompt.contains("Error Number = 286"));
    EXPECT_EQ(Sent().last(), "close rec");
}

// The whole way down: the class over our MCI layer, over streams that move as the event loop turns.
TEST(MultimediaRecordingOverOurLayer, RecordsAWaveFileOfWhatTheInputPlayed) {
    auto owned = std::make_unique<fakeaudio::FakeMciAudio>();
    fakeaudio::FakeMciAudio& audio = *owned;
    platform::MciSession session(std::move(owned));
    const platform::ScopedMciBackend useSession(session);
    const testsupport::ScopedFakeMixer noMixer(nullptr);
    platform::ScopedDialogSeams seams;
    QTimer pump;
    // Each zero-delay timeout moves the fake streams on by 2048, so the recording advances only
    // while the loop turns.
    QObject::connect(&pump, &QTimer::timeout, [&] { audio.Pump(2048); });
    pump.start(0);

    // The file name has non-ASCII letters and a space, to check the path passed to save.
    const QString path = testsupport::MakeTempDir("record") + "/λέξη take.wav";
    cMCI_Adv mci;
    ASSERT_TRUE(mci.MCI_Open("src", 0, testsupport::TestSoundsDir() + "/spoken.wav", false, 0, 0, false, false, false,
                             "", 0, true));
    // The arguments ask for mono, 16-bit, 22050 Hz and an end at 500 ms, with error boxes on.
    EXPECT_TRUE(mci.MCIa_RecordWave("rec", path, 16, 1, 22050, "src", false, 0, true, 500, 0, 0, true));
    EXPECT_TRUE(seams.PlatformMsgBoxes().size() == 1u) << "only the missing mixer";

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_GT(bytes.size(), 44);
    // The test reads a 44-byte wave header, where offset 22 holds the channel count and offset 24
    // the sample rate.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 22), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 24), 22050u);
    // 500 ms at 22050 Hz is 500*22050/1000 = 11025 samples, and at two bytes each that is 22050
    // bytes of data at least.
    EXPECT_GE(bytes.size() - 44, 500 * 22050 / 1000 * 2) << "at least what the input played up to its end";
    QString mode;
    EXPECT_TRUE(mci.MCI_Status("src", "position", mode, 0, true));
    EXPECT_EQ(mode, "0") << "the input was rewound";
    EXPECT_FALSE(mci.MCI_Status("rec", "mode", mode, 0, false)) << "the wave device was closed";
}

TEST(MultimediaRecordingOverOurLayer, WithoutASoundInputTheRecordingFailsWithTheMciError) {
    auto owned = std::make_unique<fakeaudio::FakeMciAudio>();
    // With no capture available, opening the wave device is refused.
    owned->noCapture = true;
    platform::MciSession session(std::move(owned));
    const platform::ScopedMciBackend useSession(session);
    testsupport::FakeMixer card;
    const testsupport::ScopedFakeMixer useCard(&card);
    platform::ScopedDialogSeams seams;

    const QString path = testsupport::MakeTempDir("record") + "/take.wav";
    cMCI_Adv mci;
    ASSERT_TRUE(mci.MCI_Open("src", 0, testsupport::TestSoundsDir() + "/spoken.ogg", false, 0, 0, false, false, false,
                             "", 0, true));
    EXPECT_FALSE(mci.MCIa_RecordWave("rec", path, 16, 1, 22050, "src", false, 0, false, 0, 0, 0, true));
    ASSERT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    // The box ends with error number 328 and the layer's own text for NoInputDevice.
    EXPECT_TRUE(seams.PlatformMsgBoxes()[0].prompt.endsWith("Error Number = 328\rError Description = " +
                                                            *platform::MciErrorText(platform::MciErr::NoInputDevice)));
    EXPECT_FALSE(QFile::exists(path));
    // Only "src" is left open, so the failed call closed "rec" without touching the input.
    EXPECT_EQ(session.DeviceCount(), 1) << "the wave device was closed, the input stays open";
}
