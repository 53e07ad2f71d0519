// Every countdown game of the shipped content: its words lie under the keys the game draws from, each can
// be played to a win, and the word the filled cells spell scores right against the stored one.
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/CheckAnswer.h"
#include "games/CountdownRound.h"
#include "support/ProgramFixture.h"

namespace {

// Each game's word rows are checked one by one. Any failure names the game and the word.
TEST(CountdownContent, EveryGameHoldsAPlayableWordUnderEachKeyItDrawsAndEachWordCanBeWon) {
    testsupport::ProgramFixture fx;
    // The LEFT JOIN keeps a game that has no Units row. That game's Unit column comes back Null,
    // which the check below flags.
    platform::Recordset games = fx.Db().OpenRecordset(
        "SELECT d.UnitID, d.ExerciseID, d.Description_1, u.Description_1 AS Unit FROM DemoExercises d "
        "LEFT JOIN Units u ON u.Theme = d.Theme AND u.UnitID = d.UnitID "
        "WHERE d.Layout = 'Countdown' AND d.Theme = 'Vocgames'");
    // With fewer than two countdown games, the test stops here before any per-game check runs.
    ASSERT_GE(games.RecordCount(), 2);
    QStringList names;
    for (; !games.IsEOF(); games.MoveNext()) {
        const QString name = games.Fields("Description_1").ToString();
        names << name;
        EXPECT_FALSE(games.Fields("Unit").IsNull()) << name.toStdString() << ": its unit lists it in the menus";
        // Rows come ordered by Key, so the collected keys can be compared in order with the
        // ascending list of drawn keys at the end.
        platform::Recordset rows =
            fx.Db().OpenRecordset("SELECT Key, Quest FROM Vocgames WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key",
                                  {games.Fields("UnitID").Value(), games.Fields("ExerciseID").Value()});
        QList<int> keys;
        QSet<QString> words;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const QString word = rows.Fields("Quest").ToString();
            const std::string where = name.toStdString() + " " + word.toStdString();
            keys << rows.Fields("Key").ToInt();
            EXPECT_TRUE(CountdownRound::IsPlayable(word)) << where;
            // Duplicates are compared in upper case, so "Letter" and "LETTER" in one game count as
            // the same word.
            EXPECT_FALSE(words.contains(word.toUpper())) << where << ": twice";
            words << word.toUpper();

            CountdownRound round(word);
            // Every letter of the word is pressed, repeats included. A repeated letter's key
            // already filled all its cells, so the repeat costs no try and TriesLeft must still
            // equal Tries.
            for (QChar letter : word) round.Press(letter);
            EXPECT_EQ(round.state(), CountdownRound::State::Won) << where;
            EXPECT_EQ(round.TriesLeft(), CountdownRound::Tries) << where;
            QString spelt;
            // Cells run from 1 to Length inclusive.
            for (int i = 1; i <= round.Length(); ++i) spelt += round.Cell(i);
            // Cells hold capitals while the stored word may be mixed case, so the comparison uses
            // Lenient mode.
            EXPECT_TRUE(mdlCommonObjects::CheckAnswer(spelt, word, ",", ";", mdlCommonObjects::CompareMode::Lenient,
                                                      mdlCommonObjects::AfterGap{}))
                << where;
        }
        QList<int> drawn;
        // The expected keys are every integer from FirstKey to LastKey inclusive, with none
        // missing and none extra.
        for (int key = CountdownRound::FirstKey; key <= CountdownRound::LastKey; ++key) drawn << key;
        EXPECT_EQ(keys, drawn) << name.toStdString() << ": one word under each key the game draws, no other";
    }
    EXPECT_TRUE(names.contains("Word Countdown"));
}

} // namespace
