/*
 * Checks how ParseMciCommand splits a command string into a lowercased verb, a device word that
 * keeps its case, the remaining items, and the wait and notify flags, which it pulls out wherever
 * they appear. It also checks how MciItems::TakeNumber reads a 32-bit decimal from the front of an
 * item list. Each test walks a table of cases under SCOPED_TRACE so that a failure names its
 * input.
 */
#include "platform/MciCommand.h"
#include "platform/MciErrors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Keeps only each word's Text, dropping its quoting and bang data, so the result compares directly
// with a QStringList.
QStringList Texts(const QList<MciWord>& words) {
    QStringList texts;
    for (const MciWord& word : words) texts.append(word.Text);
    return texts;
}

} // namespace

// "PLAY" becomes "play" while "Media" keeps its case. A doubled quote inside quotes yields one
// quote, so "/tmp/say ""hi"".wav" gives /tmp/say "hi".wav. A quoted "wait" stays an ordinary item.
TEST(MciCommand, TakesACommandApartKeepingQuotedPathsWholeAndInTheirCase) {
    const struct {
        QString text;
        QString verb;
        QString device;
        QStringList items;
        bool wait;
        bool notify;
    } cases[] = {
        {"play a from 100 to 900", "play", "a", {"from", "100", "to", "900"}, false, false},
        {"  PLAY\tMedia   Wait  ", "play", "Media", {}, true, false},
        {"status a mode wait notify", "status", "a", {"mode"}, true, true},
        {"open \"/home/Anna Maria/Sounds/Say It.ogg\" alias A wait",
         "open",
         "/home/Anna Maria/Sounds/Say It.ogg",
         {"alias", "A"},
         true,
         false},
        {"open \"/tmp/say \"\"hi\"\".wav\" alias b", "open", "/tmp/say \"hi\".wav", {"alias", "b"}, false, false},
        {"open \"/tmp/Λέξη 日本.ogg\" alias c", "open", "/tmp/Λέξη 日本.ogg", {"alias", "c"}, false, false},
        {"save rec \"wait\"", "save", "rec", {"wait"}, false, false},
        {"close all", "close", "all", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MciCommand command;
        ASSERT_EQ(ParseMciCommand(c.text, command), MciErr::None);
        EXPECT_EQ(command.Verb, c.verb);
        EXPECT_EQ(command.Device.Text, c.device);
        EXPECT_EQ(Texts(command.Items), c.items);
        EXPECT_EQ(command.Wait, c.wait);
        EXPECT_EQ(command.Notify, c.notify);
    }
}

// The parser reads the quoted "wait" as an item, and Is matches keywords only on unquoted words,
// ignoring case.
TEST(MciCommand, AQuotedWordIsNeverAKeyword) {
    MciCommand command;
    ASSERT_EQ(ParseMciCommand("save rec \"wait\"", command), MciErr::None);
    EXPECT_FALSE(command.Wait);
    ASSERT_EQ(command.Items.size(), 1);
    EXPECT_TRUE(command.Items[0].Quoted);
    EXPECT_FALSE(command.Items[0].Is(u"wait"));
    EXPECT_TRUE(MciWord{"WAIT"}.Is(u"wait")) << "keywords in any case";
}

// Bang is the index of '!' in the device text after quotes are removed: in "mpegvideo!/tmp/a
// b.ogg" it is 9. A '!' that was inside quotes, as in "/tmp/Hey!.ogg", gives -1.
TEST(MciCommand, AnElementAfterATypeIsFoundByItsBangOutsideQuotes) {
    const struct {
        QString text;
        QString device;
        qsizetype bang;
    } cases[] = {
        {"open mpegvideo!\"/tmp/a b.ogg\" alias x", "mpegvideo!/tmp/a b.ogg", 9},
        {"open waveaudio!/tmp/x.wav alias x", "waveaudio!/tmp/x.wav", 9},
        {"open \"/tmp/Hey!.ogg\" alias x", "/tmp/Hey!.ogg", -1},
        {"open /tmp/x.ogg alias x", "/tmp/x.ogg", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MciCommand command;
        ASSERT_EQ(ParseMciCommand(c.text, command), MciErr::None);
        EXPECT_EQ(command.Device.Text, c.device);
        EXPECT_EQ(command.Device.Bang, c.bang);
    }
}

// A verb in quotes counts as no command at all. A verb without a device is a missing parameter. A
// second notify in another case is still a duplicate.
TEST(MciCommand, ACommandThatCannotBeTakenApartSaysWhy) {
    const struct {
        QString text;
        unsigned long error;
    } cases[] = {
        {"", MciErr::MissingCommandString},
        {"   ", MciErr::MissingCommandString},
        {"\"play\" a", MciErr::MissingCommandString},
        {"play", MciErr::MissingParameter},
        {"open \"/tmp/never closed.ogg alias a", MciErr::NoClosingQuote},
        {"play a wait wait", MciErr::DuplicateFlags},
        {"play a notify from 1 NOTIFY", MciErr::DuplicateFlags},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MciCommand command;
        EXPECT_EQ(ParseMciCommand(c.text, command), c.error);
    }
}

// 2147483647 is the largest value that fits a signed 32-bit integer, so one more is refused, as
// are a fraction and a word.
TEST(MciCommand, NumbersAreWholeDecimalNumbersThatFit32Bits) {
    const struct {
        QString word;
        unsigned long error;
        qint64 value;
    } cases[] = {
        {"900", MciErr::None, 900},
        {"-5", MciErr::None, -5},
        {"2147483647", MciErr::None, 2147483647},
        {"2147483648", MciErr::BadInteger, 0},
        {"1.5", MciErr::BadInteger, 0},
        {"start", MciErr::BadInteger, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const QList<MciWord> words{MciWord{c.word}};
        MciItems items(words);
        qint64 value = 0;
        EXPECT_EQ(items.TakeNumber(value), c.error);
        // The value is compared only when the call succeeds, since a failed call leaves it
        // unchecked.
        if (c.error == MciErr::None) {
            EXPECT_EQ(value, c.value);
        }
    }
    // Taking a number from an empty list reports a missing parameter, not a bad integer.
    const QList<MciWord> none;
    MciItems empty(none);
    qint64 value = 0;
    EXPECT_EQ(empty.TakeNumber(value), MciErr::MissingParameter);
}
