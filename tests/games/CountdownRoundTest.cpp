/*
 * These are unit tests for CountdownRound: which words are playable, how DrawKey turns random
 * numbers into a key, how a key press fills cells and spends tries, and how a round ends. DrawKey
 * reads its numbers through platform::ScopedRandomSource. Each case feeds it a Sequence, so the
 * numbers are fixed and the count taken can be checked. Played builds a fresh round and presses
 * each character of a key string in order.
 */
#include "games/CountdownRound.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

using State = CountdownRound::State;

// This is the tail shared by the won and the lost end message.
const QString kAnother = QStringLiteral(" Would you like to do another exercise from this category?");

// A random source that gives Numbers in turn and counts what was taken.
struct Sequence {
    QList<double> Numbers;
    int Taken = 0;
    platform::RandomSource Source() {
        // Past the end of Numbers, QList::value returns 0.0, so a draw that asks for more numbers
        // still gets one while Taken keeps counting. The lambda captures this, so the Sequence
        // must outlive the installed source.
        return [this] { return Numbers.value(Taken++, 0.0); };
    }
};

// Reads cells 1 to Length; a cell not yet found reads as "".
QStringList Cells(const CountdownRound& round) {
    QStringList cells;
    for (int i = 1; i <= round.Length(); ++i) cells << round.Cell(i);
    return cells;
}

// Keys are pressed in string order and their results are ignored; the round is returned by value
// for the checks.
CountdownRound Played(const QString& word, const QString& keys) {
    CountdownRound round(word);
    for (QChar key : keys) round.Press(key);
    return round;
}

// Only unaccented letters A to Z of either case pass. An empty word, spaces (even leading),
// apostrophes, hyphens, digits, accented letters, ß and Cyrillic all fail.
TEST(CountdownRound, OnlyWordsOfTheLettersAToZAreDrawn) {
    const struct {
        const char* Word;
        bool Playable;
    } cases[] = {
        {"LETTER", true}, {"letter", true},      {"Rhythm", true},     {"", false},
        {"don't", false}, {"well-known", false}, {"ice cream", false}, {" LETTER", false},
        {"A1", false},    {"café", false},       {"Straße", false},    {"ПРИВЕТ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownRound::IsPlayable(QString::fromUtf8(c.Word)), c.Playable) << c.Word;
    }
}

TEST(CountdownRound, TheDrawnKeyIsTheNumberScaledToTwentyAndAMissingOneIsDrawnAgainAmongThoseThatExist) {
    QList<int> all;
    for (int key = 1; key <= 20; ++key) all << key;
    // Each random number is scaled by 20 and floored, then one is added. For example, 0.5 gives 10
    // + 1 = key 11, 0.049 gives 0.98, which is key 1, and 0.05 gives exactly 1.0, which is key 2.
    // When the drawn key is absent, a second number picks by position among the existing keys. For
    // {3, 7, 12}, 0.5 × 3 = 1.5 gives position 1, key 7, and 0.99 × 3 = 2.97 gives key 12.
    const struct {
        QList<int> Keys;
        QList<double> Numbers;
        int Key;
        int Taken;
    } cases[] = {
        {all, {0.0}, 1, 1},
        {all, {0.97}, 20, 1},
        {all, {0.9999}, 20, 1},
        {all, {0.5}, 11, 1},
        {all, {0.049}, 1, 1},
        {all, {0.05}, 2, 1},
        {{3, 7, 12}, {0.1}, 3, 1}, // key 3 drawn and there
        {{3, 7, 12}, {0.0, 0.5}, 7, 2},
        {{3, 7, 12}, {0.97, 0.99}, 12, 2},
        {{5}, {0.0, 0.0}, 5, 2},
    };
    for (const auto& c : cases) {
        Sequence numbers{c.Numbers};
        platform::ScopedRandomSource random(numbers.Source());
        EXPECT_EQ(CountdownRound::DrawKey(c.Keys), c.Key) << c.Numbers.first();
        EXPECT_EQ(numbers.Taken, c.Taken) << c.Numbers.first();
    }
}

// "TZ" costs one try, for the Z. "ZZzz" also costs just one, since lower case plays the same key
// and each key plays once a round. "TT1 -" costs nothing: the repeated T is free and non-letters
// have no key.
TEST(CountdownRound, AKeyFillsEveryCellOfItsLetterInCapitalsAndOnlyAMissCostsATry) {
    const struct {
        const char* Word;
        const char* Keys;
        QStringList Cells;
        int TriesLeft;
    } cases[] = {
        {"LETTER", "T", {"", "", "T", "T", "", ""}, 10},     {"LETTER", "t", {"", "", "T", "T", "", ""}, 10},
        {"letter", "E", {"", "E", "", "", "E", ""}, 10},     {"LETTER", "TZ", {"", "", "T", "T", "", ""}, 9},
        {"LETTER", "ZZzz", {"", "", "", "", "", ""}, 9},     // a key plays once a round
        {"LETTER", "TT1 -", {"", "", "T", "T", "", ""}, 10}, // no key for what is not a letter
        {"Rhythm", "HY", {"", "H", "Y", "", "H", ""}, 10},
    };
    for (const auto& c : cases) {
        const CountdownRound round = Played(c.Word, c.Keys);
        EXPECT_EQ(Cells(round), c.Cells) << c.Word << " " << c.Keys;
        EXPECT_EQ(round.TriesLeft(), c.TriesLeft) << c.Word << " " << c.Keys;
        EXPECT_EQ(round.state(), State::Playing) << c.Word << " " << c.Keys;
        EXPECT_EQ(round.EndMessage(), "") << c.Word << " " << c.Keys;
    }
}

// In "ABCDFGHIJLETR" the nine misses A to J (without E) leave one try, then LETR fills every cell
// and wins. Ten misses lose at 0 tries, and the message repeats the word in its stored case.
TEST(CountdownRound, EveryCellFilledWinsAndTheTenthMissLosesWhateverWasFound) {
    const struct {
        const char* Word;
        const char* Keys;
        State End;
        int TriesLeft;
        QString Message;
    } cases[] = {
        {"LETTER", "LETR", State::Won, 10, "You've done it." + kAnother},
        {"letter", "rtel", State::Won, 10, "You've done it." + kAnother},
        {"LETTER", "ABCDFGHIJLETR", State::Won, 1, "You've done it." + kAnother},
        {"LETTER", "ABCDFGHIJK", State::Lost, 0, "You've run out of tries... The word was: LETTER." + kAnother},
        {"letter", "LETABCDFGHIJK", State::Lost, 0, "You've run out of tries... The word was: letter." + kAnother},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        CountdownRound round = Played(c.Word, c.Keys);
        EXPECT_EQ(round.state(), c.End) << c.Keys;
        EXPECT_EQ(round.TriesLeft(), c.TriesLeft) << c.Keys;
        EXPECT_EQ(round.EndMessage(), c.Message) << c.Keys;

        // After the end no key plays.
        const QStringList cells = Cells(round);
        // Once the round is won or lost, Press returns false for every letter. The cells, tries
        // and state checked below stay as they were.
        for (char key = 'A'; key <= 'Z'; ++key) EXPECT_FALSE(round.Press(QChar(key))) << key;
        EXPECT_EQ(Cells(round), cells);
        EXPECT_EQ(round.TriesLeft(), c.TriesLeft);
        EXPECT_EQ(round.state(), c.End);
    }
}

} // namespace
