/*
 * Tests cMCI_Adv, which turns its member calls into MCI command strings, against
 * RecordingMciBackend. The backend keeps each sent command with its answer flag and callback, and
 * answers through an optional script. For every test the fixture installs the backend, a fake
 * mixer with a speakers line and scripted dialogs, and makes a temporary directory for files to
 * open. The tests check the exact commands, that blank aliases send nothing, how refusals become
 * message boxes when a call asks for one, and how open builds its command and quotes paths.
 */
#include "common/RecordingMciBackend.h"
#include "common/cMCI_Adv.h"
#include "platform/FakeMciAudio.h"
#include "platform/MciErrors.h"
#include "platform/MciSession.h"
#include "support/MixerFake.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using platform::MciErr::InvalidDeviceName;

namespace {

// The lines of a message box prompt are separated by a bare carriage return.
const QString kCr = QStringLiteral("\r");

class MultimediaCommandsTest : public ::testing::Test {
protected:
    // Adds a speakers line ranging from 0 to 65535 at level 30000, so a mixer is present unless a
    // test removes it.
    MultimediaCommandsTest() { card_.AddLine(platform::MixerLine::Speakers, 0, 65535, 30000); }

    // The commands sent after the object's own "close all" on creation.
    QStringList SentSinceCreation() const { return backend_.Commands().mid(1); }

    // Makes any missing parent folders and writes four bytes, so open finds an existing file;
    // returns the file's full path.
    QString File(const QString& name) {
        const QString path = dir_ + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
        return path;
    }

    // Each Scoped member is declared after the object it installs, so it is built after that
    // object and released before it.
    RecordingMciBackend backend_;
    platform::ScopedMciBackend useBackend_{backend_};
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    platform::ScopedDialogSeams seams_;
    QString dir_ = testsupport::MakeTempDir("mci-class");
};

} // namespace

TEST_F(MultimediaCommandsTest, CreatingAndReleasingTheObjectClosesEveryDeviceEachTime) {
    {
        cMCI_Adv first;
        // Building an object alone sends "close all wait". The second object and the two releases
        // add three more, four in all.
        EXPECT_EQ(backend_.Commands(), QStringList({"close all wait"}));
        cMCI_Adv second;
    }
    EXPECT_EQ(backend_.Commands(),
              QStringList({"close all wait", "close all wait", "close all wait", "close all wait"}));
    // None of those closes asks for an answer or names a callback.
    for (const auto& sent : backend_.sent) {
        EXPECT_FALSE(sent.answerWanted);
        EXPECT_EQ(sent.callback, 0);
    }
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty()) << "a mixer was there";
}

TEST_F(MultimediaCommandsTest, WithoutAMixerOneBoxSaysSoAndEveryBoundAndLevelReadsZero) {
    const testsupport::ScopedFakeMixer noMixer(nullptr);
    // Every command is refused, including the close all sent when the object is built.
    backend_.script = [](const QString&) { return std::pair<unsigned long, QString>{InvalidDeviceName, {}}; };
    cMCI_Adv mci;
    // The only box is the mixer one, because a refused close all shows nothing.
    ASSERT_EQ(seams_.PlatformMsgBoxes().size(), 1u) << "a refused close all shows nothing";
    const auto& box = seams_.PlatformMsgBoxes()[0];
    EXPECT_EQ(box.title, "  Error Opening Volume Mixer");
    EXPECT_EQ(box.prompt, "An error occured while trying to access the volume mixer.");
    EXPECT_EQ(box.buttons, platform::vbExclamation);

    const std::function<qint32()> reads[] = {
        [&] { return mci.MCIa_VolumeSystem_Min(); }, [&] { return mci.MCIa_VolumeSystem_Max(); },
        [&] { return mci.MCIa_VolumeWAVE_Min(); },   [&] { return mci.MCIa_VolumeWAVE_Max(); },
        [&] { return mci.MCIa_VolumeMIDI_Min(); },   [&] { return mci.MCIa_VolumeMIDI_Max(); },
        [&] { return mci.MCIa_VolumeCD_Min(); },     [&] { return mci.MCIa_VolumeCD_Max(); },
        [&] { return mci.MCIa_VolumeSystem(); },     [&] { return mci.MCIa_VolumeWAVE(); },
        [&] { return mci.MCIa_VolumeMIDI(); },       [&] { return mci.MCIa_VolumeCD(); },
    };
    mci.setMCIa_VolumeSystem(500);
    mci.setMCIa_VolumeWAVE(500);
    // With no mixer, setting a volume is ignored and every bound and level reads 0; the card gets
    // no writes.
    for (const auto& read : reads) EXPECT_EQ(read(), 0);
    EXPECT_TRUE(card_.Writes().empty());
}

TEST_F(MultimediaCommandsTest, EachMemberSendsItsCommandWithTheWaitAndNotifyItAskedFor) {
    cMCI_Adv mci;
    QString reply;
    // Each case starts with a cleared log and must send exactly one command, with alias and
    // command trimmed. Play words follow the order from, to, repeat, fullscreen, notify, wait, and
    // a nonzero callback adds notify. A command that already holds WAIT or Notify in any case gets
    // no second copy. Set and Status always add wait.
    const struct {
        const char* what;
        std::function<bool()> call;
        QString sent;
        qint32 callback;
    } cases[] = {
        {"play from to", [&] { return mci.MCI_Play("a", true, 100, true, 900, false, false, 0, false, false); },
         "play a from 100 to 900", 0},
        {"play repeat fullscreen", [&] { return mci.MCI_Play(" a ", false, 5, false, 7, true, true, 0, false, false); },
         "play a repeat fullscreen", 0},
        {"play from a negative position",
         [&] { return mci.MCI_Play("a", true, -5, false, 0, false, false, 0, false, false); }, "play a from -5", 0},
        {"play waiting, told", [&] { return mci.MCI_Play("a", false, 0, true, 10, false, false, 77, true, false); },
         "play a to 10 notify wait", 77},
        {"holds WAIT already", [&] { return mci.MCIa_SendCommand("play a WAIT", false, reply, 0, true, false); },
         "play a WAIT", 0},
        {"holds Notify already", [&] { return mci.MCIa_SendCommand("play a Notify", false, reply, 5, false, false); },
         "play a Notify", 5},
        {"cut at a NUL",
         [&] { return mci.MCIa_SendCommand(QString("stop a") + QChar(0) + "x", false, reply, 0, false, false); },
         "stop a", 0},
        {"trimmed", [&] { return mci.MCIa_SendCommand("  status a mode  ", true, reply, 0, false, false); },
         "status a mode", 0},
        {"close", [&] { return mci.MCI_Close("a", 0, true, false); }, "close a wait", 0},
        {"close all", [&] { return mci.MCI_CloseAll(0, false, false); }, "close all", 0},
        {"door open", [&] { return mci.MCI_Door("cd", true, 0, false, false); }, "Set cd door open", 0},
        {"door closed", [&] { return mci.MCI_Door("cd", false, 0, true, false); }, "Set cd door closed wait", 0},
        {"pause", [&] { return mci.MCI_Pause("a", 0, false, false); }, "pause a", 0},
        {"resume", [&] { return mci.MCI_Resume("a", 0, false, false); }, "resume a", 0},
        {"seek", [&] { return mci.MCI_Seek("a", 250, 0, false, false); }, "seek a to 250", 0},
        {"seek to start", [&] { return mci.MCI_SeekBeginning("a", 0, false, false); }, "seek a to start", 0},
        {"seek to end", [&] { return mci.MCI_SeekEnd("a", 0, false, false); }, "seek a to end", 0},
        {"set always waits", [&] { return mci.MCI_Set("a", "time format ms", 0, false); }, "set a time format ms wait",
         0},
        {"status always waits", [&] { return mci.MCI_Status("a", "mode", reply, 0, false); }, "status a mode wait", 0},
        {"stop", [&] { return mci.MCI_Stop("a", 0, false, false); }, "stop a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend_.sent.clear();
        EXPECT_TRUE(c.call());
        ASSERT_EQ(backend_.sent.size(), 1u);
        EXPECT_EQ(backend_.sent[0].command, c.sent);
        EXPECT_EQ(backend_.sent[0].callback, c.callback);
    }
}

TEST_F(MultimediaCommandsTest, AnAliasOrCommandOfBlanksSendsNothing) {
    cMCI_Adv mci;
    const QString blanks = "   ";
    QString status = "old";
    QString reply = "old";
    // Every call asks for an error box in its last argument, yet no box appears because nothing is
    // sent.
    const std::function<bool()> calls[] = {
        [&] { return mci.MCI_Close(blanks, 0, true, true); },
        [&] { return mci.MCI_Door(blanks, true, 0, true, true); },
        [&] { return mci.MCI_Open(blanks, 5, File("a.ogg"), false, 0, 0, false, false, false, "", 0, true); },
        [&] { return mci.MCI_Pause(blanks, 0, true, true); },
        [&] { return mci.MCI_Play(blanks, true, 1, true, 2, true, true, 0, true, true); },
        [&] { return mci.MCI_Resume(blanks, 0, true, true); },
        [&] { return mci.MCI_Seek(blanks, 5, 0, true, true); },
        [&] { return mci.MCI_SeekBeginning(blanks, 0, true, true); },
        [&] { return mci.MCI_SeekEnd(blanks, 0, true, true); },
        [&] { return mci.MCI_Set(blanks, "time format ms", 0, true); },
        [&] { return mci.MCI_Status(blanks, "mode", status, 0, true); },
        [&] { return mci.MCI_Stop(blanks, 0, true, true); },
        [&] {
            return mci.MCIa_MoveVideo(blanks, true, 1, 2, 3, 4, false, 1, 2, 3, 4, false, 1, 2, 3, 4, 0, true, true);
        },
        [&] {
            return mci.MCIa_RecordWave("rec", dir_ + "/x.wav", 16, 2, 44100, blanks, false, 0, false, 0, 0, 0, true);
        },
        [&] {
            return mci.MCIa_RecordWave(blanks, dir_ + "/x.wav", 16, 2, 44100, "src", false, 0, false, 0, 0, 0, true);
        },
        [&] { return mci.MCIa_SendCommand(blanks, true, reply, 0, true, true); },
        [&] { return mci.MCIa_SendCommand(QString(QChar(0)) + "play a", true, reply, 0, true, true); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(calls[i]());
    }
    // Only the close all sent when the object was built may be in the log.
    EXPECT_TRUE(SentSinceCreation().isEmpty()) << SentSinceCreation().join(" | ").toStdString();
    // Both out strings are cleared to "" even though no command was sent.
    EXPECT_EQ(status, "");
    EXPECT_EQ(reply, "");
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
}

TEST_F(MultimediaCommandsTest, ARefusedCommandShowsTheMciErrorBoxOnlyWhenAskedTo) {
    // The box is expected to show InvalidDeviceName as 263.
    backend_.texts[InvalidDeviceName] = "No device is open under this name.";
    // The text for 296 starts with "MMSYSTEM296 ", which the box drops. The text for 262 is only
    // "MMSYSTEM" and is shown whole.
    backend_.texts[296] = "MMSYSTEM296 The file cannot be played.";
    backend_.texts[262] = "MMSYSTEM";
    cMCI_Adv mci;
    backend_.script = [](const QString& command) -> std::pair<unsigned long, QString> {
        if (command.startsWith("stop MEDIA")) return {InvalidDeviceName, {}};
        if (command.startsWith("play bad")) return {296, {}};
        if (command.startsWith("play lost")) return {262, {}};
        // 65536 + 999 is expected to show as 999. With no text set for it, its description is
        // "Unknown Error".
        if (command.startsWith("play odd")) return {0x10000 + 999, {}};
        return {0, {}};
    };

    // With false as the last argument, the refusal returns false and shows no box.
    EXPECT_FALSE(mci.MCI_Stop("MEDIA", 0, false, false));
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty()) << "a silent stop stays silent";

    const struct {
        std::function<bool()> call;
        QString number;
        QString description;
    } cases[] = {
        {[&] { return mci.MCI_Stop("MEDIA", 0, false, true); }, "263", "No device is open under this name."},
        {[&] { return mci.MCI_Play("bad", false, 0, false, 0, false, false, 0, false, true); }, "296",
         "The file cannot be played."},
        {[&] { return mci.MCI_Play("lost", false, 0, false, 0, false, false, 0, false, true); }, "262", "MMSYSTEM"},
        {[&] { return mci.MCI_Play("odd", false, 0, false, 0, false, false, 0, false, true); }, "999", "Unknown Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        const std::size_t before = seams_.PlatformMsgBoxes().size();
        EXPECT_FALSE(c.call());
        // Counting the boxes before each call makes sure each refusal adds exactly one.
        ASSERT_EQ(seams_.PlatformMsgBoxes().size(), before + 1) << "one box for one refused command";
        const auto& box = seams_.PlatformMsgBoxes().back();
        EXPECT_EQ(box.title, "  MCI ERROR");
        EXPECT_EQ(box.buttons, platform::vbExclamation | platform::vbOKOnly);
        EXPECT_EQ(box.prompt, "The following error occured while calling the mciSendString MCI API:" + kCr + kCr +
                                  "Error Number = " + c.number + kCr + "Error Description = " + c.description);
    }
}

TEST_F(MultimediaCommandsTest, OurMciLayerGivesTheTextOfItsOwnErrors) {
    // Uses MciSession over FakeMciAudio in place of the recording backend, so error texts come
    // from platform::MciErrorText.
    platform::MciSession session(std::make_unique<fakeaudio::FakeMciAudio>());
    const platform::ScopedMciBackend useSession(session);
    cMCI_Adv mci;
    // Stopping an alias that was never opened fails with no box, as the last argument asks.
    EXPECT_FALSE(mci.MCI_Stop("MEDIA", 0, false, false));
    EXPECT_TRUE(seams_.PlatformMsgBoxes().empty());
    // Opening type 1 with an empty path fails with error 306, and its box ends with that error's
    // text.
    EXPECT_FALSE(mci.MCI_Open("cd", 1, "", false, 0, 0, false, false, false, "", 0, true));
    ASSERT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
    EXPECT_TRUE(seams_.PlatformMsgBoxes()[0].prompt.startsWith(
        "The following error occured while calling the mciSendString MCI API:" + kCr + kCr + "Error Number = 306" +
        kCr + "Error Description = "));
    EXPECT_TRUE(seams_.PlatformMsgBoxes()[0].prompt.endsWith(*platform::MciErrorText(306)));
}

TEST_F(MultimediaCommandsTest, AnswersComeBackCutAtTheirFirstNul) {
    // Every command is answered with "playing" followed by two NULs.
    backend_.script = [](const QString&) {
        return std::pair<unsigned long, QString>{0, QString("playing") + QChar(0) + QChar(0)};
    };
    cMCI_Adv mci;
    QString status;
    EXPECT_TRUE(mci.MCI_Status("a", "mode", status, 0, false));
    EXPECT_EQ(status, "playing");
    QString reply = "old";
    EXPECT_TRUE(mci.MCIa_SendCommand("status a mode", false, reply, 0, false, false));
    // When no answer is asked for, reply is cleared and the backend is told that no answer is
    // wanted.
    EXPECT_EQ(reply, "") << "no answer asked for";
    EXPECT_FALSE(backend_.sent.back().answerWanted);
}

TEST_F(MultimediaCommandsTest, OpenBuildsItsCommandFromTheTypeAndQuotesThePath) {
    const QString sound = File("Say \"It\" Again/Λέξη.ogg");
    // The expected path is wrapped in double quotes, with each quote inside it doubled.
    const QString quoted = "\"" + QString(sound).replace("\"", "\"\"") + "\"";
    const QString missing = dir_ + "/missing.ogg";
    cMCI_Adv mci;
    // Options come in the order buffer, parent, shareable, style child, style overlapped, style
    // popup and style text, and open always carries wait. Type 1 uses none of the path, buffer,
    // parent or styles but keeps shareable, and the buffer is sent only for type 4. A missing file
    // leaves just the device name, but with type 0 or 10 nothing is sent and open fails.
    const struct {
        const char* what;
        qint32 type;
        QString path;
        bool shareable;
        qint16 buffer;
        qint32 parent;
        bool child, overlapped, popup;
        QString style;
        QString sent; // "" when nothing is sent
    } cases[] = {
        {"cdaudio: no drive letter here", 1, sound, true, 4, 9, true, true, true, "x",
         "open cdaudio alias m wait shareable"},
        {"cdaudio without a file", 1, "", false, 0, 0, false, false, false, "", "open cdaudio alias m wait"},
        {"cdaudio by type 4 takes a buffer", 4, sound, true, 4, 9, true, false, false, "",
         "open cdaudio!" + quoted + " alias m wait buffer 4 shareable"},
        {"sequencer takes none", 3, sound, false, 4, 0, false, false, false, "",
         "open Sequencer!" + quoted + " alias m wait"},
        {"vcr with a missing file", 7, missing, true, 0, 0, false, false, false, "", "open vcr alias m wait shareable"},
        {"videodisc", 8, sound, false, 0, 0, false, false, false, "", "open videodisc!" + quoted + " alias m wait"},
        {"window options in their order", 5, "  " + sound + "  ", true, 0, 12, true, true, true, " 7 ",
         "open mpegvideo!" + quoted +
             " alias m wait parent 12 shareable style child style overlapped style popup style 7"},
        {"avivideo", 2, sound, false, 0, 0, false, false, false, "", "open avivideo!" + quoted + " alias m wait"},
        {"mpegvideo2 with a missing file", 6, missing, false, 0, 0, true, false, false, "",
         "open mpegvideo2 alias m wait style child"},
        {"overlay", 9, sound, false, 0, 0, false, false, true, "",
         "open overlay!" + quoted + " alias m wait style popup"},
        {"by extension", 0, sound, true, 0, 3, false, false, false, "",
         "open " + quoted + " alias m wait parent 3 shareable"},
        {"by extension, missing", 10, missing, true, 0, 0, false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend_.sent.clear();
        // The alias " m " is trimmed to "m".
        const bool opened = mci.MCI_Open(" m ", c.type, c.path, c.shareable, c.buffer, c.parent, c.child, c.overlapped,
                                         c.popup, c.style, 0, false);
        // Open reports success exactly when a command is sent.
        EXPECT_EQ(opened, !c.sent.isEmpty());
        EXPECT_EQ(backend_.Commands(), c.sent.isEmpty() ? QStringList() : QStringList{c.sent});
    }
    // A relative path is resolved against the current directory, so the command must hold the full
    // path.
    const QString relative = QDir(dir_).relativeFilePath(sound);
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir_);
    backend_.sent.clear();
    EXPECT_TRUE(mci.MCI_Open("m", 0, relative, false, 0, 0, false, false, false, "", 0, false));
    // The working directory is set back before the check, so it cannot leak into later tests even
    // when the comparison fails.
    QDir::setCurrent(current);
    EXPECT_EQ(backend_.Commands(), QStringList{"open " + quoted + " alias m wait"}) << "the full path, in its own case";
}

TEST_F(MultimediaCommandsTest, MoveVideoPlacesWindowSourceAndDestinationAndStopsAtTheFirstRefusal) {
    cMCI_Adv mci;
    backend_.sent.clear();
    EXPECT_TRUE(mci.MCIa_MoveVideo("v", true, 1, 2, 3, 4, false, 5, 6, 7, 8, false, 9, 10, 11, 12, 0, false, false));
    // The window and client placements always come first, and the source rectangle is placed
    // before the window and destination rectangles.
    EXPECT_EQ(backend_.Commands(), QStringList({"put v window", "put v window client", "put v source at 9 10 11 12",
                                                "put v window at 1 2 3 4", "put v destination at 5 6 7 8"}));
    backend_.sent.clear();
    // With wait asked for, every put carries wait. Here the window rectangle is left out, and
    // source and destination are sent without coordinates.
    EXPECT_TRUE(mci.MCIa_MoveVideo("v", false, 1, 2, 3, 4, true, 5, 6, 7, 8, true, 9, 10, 11, 12, 0, true, false));
    EXPECT_EQ(backend_.Commands(), QStringList({"put v window wait", "put v window client wait", "put v source wait",
                                                "put v destination wait"}));

    // Refuses any command holding "client", so the call stops after the second put.
    backend_.script = [](const QString& command) {
        return std::pair<unsigned long, QString>{command.contains("client") ? platform::MciErr::NoWindow : 0, {}};
    };
    backend_.sent.clear();
    // The refusal shows exactly one box, as the last argument asks.
    EXPECT_FALSE(mci.MCIa_MoveVideo("v", true, 1, 2, 3, 4, true, 5, 6, 7, 8, true, 9, 10, 11, 12, 0, false, true));
    EXPECT_EQ(backend_.Commands(), QStringList({"put v window", "put v window client"}));
    EXPECT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
}
