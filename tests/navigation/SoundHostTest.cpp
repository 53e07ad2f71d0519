/*
 * Tests frmMenuWidth as a sound host. A recording AudioControl fake logs each status query, cancel
 * and play, so the fixture tests can check that a prompt is cancelled only when the status reads
 * exactly "play", and that closing cancels a running prompt. The remaining tests use the real
 * window: Instance returns one hidden window that Forms lists until UnloadAll; an unplayable file
 * throws AppError; and TextWidth measures in twips, at 15 per pixel, using the current font.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>

#include <memory>

#include "app/Forms.h"
#include "navigation/frmMenuWidth.h"
#include "platform/AppError.h"

namespace {

// Records the player operations in the order they are asked for and answers a status set by the test.
class RecordingAudio : public frmMenuWidth::AudioControl {
public:
    // log and status are references to the fixture's fields, so the test can still set the status
    // and read the calls after the fake is moved into the host.
    RecordingAudio(QStringList& log, QString& status) : log_(log), status_(status) {}
    QString GetStatus() override {
        log_ << "status";
        return status_;
    }
    void CancelPlayback() override {
        log_ << "cancel";
        // Cancel and play both write the shared status, so the next GetStatus sees the effect of
        // the previous call; the two-request test depends on this.
        status_ = "stop";
    }
    void PlayFile(const QString& path) override {
        log_ << "play " + path;
        status_ = "play";
    }

private:
    QStringList& log_;
    QString& status_;
};

class SoundHost : public ::testing::Test {
protected:
    QStringList log;
    QString status = "stop";
    // host is declared after log and status because members are initialised in declaration order,
    // and the fake binds references to both.
    frmMenuWidth host{std::make_unique<RecordingAudio>(log, status)};
};

TEST_F(SoundHost, CancelsOnlyAPlayingPromptBeforeStartingTheNext) {
    const struct {
        QString status;
        QStringList calls;
    } cases[] = {
        {"play", {"status", "cancel", "play a.ogg"}},
        {"stop", {"status", "play a.ogg"}},
        {"pause", {"status", "play a.ogg"}}, // a paused prompt is simply replaced
        {"Play", {"status", "play a.ogg"}},  // the status is compared exactly
    };
    for (const auto& c : cases) {
        // The host and log are shared by every iteration, so each case starts from a cleared log
        // and its own status.
        log.clear();
        status = c.status;
        host.playAudioFile("a.ogg");
        EXPECT_EQ(log, c.calls) << c.status.toStdString();
    }
}

TEST_F(SoundHost, TwoQuickRequestsStopTheFirstPrompt) {
    host.playAudioFile("first.ogg");
    host.playAudioFile("second.ogg");
    // The first request sees "stop" and only plays, which sets the status to "play"; the second
    // request therefore cancels before it plays.
    EXPECT_EQ(log, QStringList({"status", "play first.ogg", "status", "cancel", "play second.ogg"}));
}

TEST_F(SoundHost, ClosingStopsARunningPromptAndStillCloses) {
    host.playAudioFile("a.ogg");
    log.clear();
    // The first close sees "play" and cancels, which leaves "stop"; the second close then only
    // queries.
    EXPECT_TRUE(host.close());
    EXPECT_EQ(log, QStringList({"status", "cancel"}));

    log.clear();
    EXPECT_TRUE(host.close());
    EXPECT_EQ(log, QStringList({"status"}));
}

TEST(SoundHostWindow, IsLoadedOnceHiddenAndListedUntilUnloaded) {
    frmMenuWidth& first = frmMenuWidth::Instance();
    EXPECT_EQ(&frmMenuWidth::Instance(), &first);
    EXPECT_TRUE(first.isHidden());
    EXPECT_EQ(Forms::Find("frmMenuWidth"), &first);

    Forms::UnloadAll();
    EXPECT_EQ(Forms::Find("frmMenuWidth"), nullptr);
    frmMenuWidth& again = frmMenuWidth::Instance();
    EXPECT_EQ(Forms::Find("frmMenuWidth"), &again);
    Forms::UnloadAll();
}

TEST(SoundHostWindow, AFileThatCannotBePlayedReachesTheCaller) {
    frmMenuWidth host; // the program's own player; nothing is playing, so nothing sounds
    EXPECT_THROW(host.playAudioFile("/nonexistent/prompt.ogg"), platform::AppError);
}

TEST(SoundHostWindow, MeasuresTextInItsCurrentFontInTwips) {
    frmMenuWidth host;
    host.setFont(QFont("Verdana", 10));
    EXPECT_EQ(host.TextWidth(""), 0.0f);
    const float word = host.TextWidth("grammar");
    // The expected width is the font's advance in pixels times 15; an advance of 50 pixels, for
    // example, gives 750 twips.
    EXPECT_FLOAT_EQ(word, float(QFontMetricsF(QFont("Verdana", 10)).horizontalAdvance("grammar") * 15));
    EXPECT_GT(host.TextWidth("grammar help"), word);

    host.setFont(QFont("Verdana", 20));
    EXPECT_GT(host.TextWidth("grammar"), word * 1.5f);
}

} // namespace
