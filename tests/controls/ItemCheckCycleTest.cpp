/*
 * Tests ItemCheckCycle, the pure step that answer items run when the learner checks or reveals an
 * answer, and its TakesChanges rule for whether an answer box still accepts edits. Three item
 * kinds are described by Rules values built here. The other three take the CheckRules constants
 * their item classes publish, so a change to those constants shows up in these tables. Each row
 * gives a starting state, a mode and what the answer comparison returns, then the Step that Next
 * must yield. The comparison is passed in as a callable, so the second test can count whether Next
 * asks for it at all.
 */
#include "controls/models/ItemCheckCycle.h"
#include "controls/UcErrorCorrection.h"
#include "controls/WordAssociationItem.h"
#include "controls/WordPuzzleRow.h"

#include <gtest/gtest.h>

#include <string>

using ItemCheckCycle::Next;
using ItemCheckCycle::Outcome;
using ItemCheckCycle::Rules;
using ItemCheckCycle::Step;

namespace {

// Every Rules default. The table expects these to select a wrong answer, to put a Corrected item
// back without raising Solved, and, in the second test, to lock a Right item whose picture is in
// view.
constexpr Rules PastForm{};
// Not locked once right, so a Right item checked right again goes to Corrected, and a solved item
// turns its back white.
constexpr Rules Translation{.LockedOnceRight = false, .WhiteWhenSolved = true};
// A Corrected item raises Solved again on a check, and a wrong answer is not selected.
constexpr Rules GapSentence{.RaisesAgainWhenCorrected = true, .WhiteWhenSolved = true, .SelectsWrongAnswer = false};

// Taken from the item classes themselves rather than restated, so these rows test the rules the
// items actually run.
constexpr Rules ErrorLine = UcErrorCorrection::CheckRules;
constexpr Rules LetterWord = WordAssociationItem::CheckRules;
constexpr Rules PuzzleRow = WordPuzzleRow::CheckRules;

// Short names that keep the table rows on one line each.
constexpr ItemCheckCycle::Mode ItemCheckCycleReveal = ItemCheckCycle::Mode::Reveal;
constexpr ItemCheckCycle::Mode Check = ItemCheckCycle::Mode::Check;

// One row: rules, from, mode and right are the inputs, where right is what the comparison callable
// returns. The remaining fields are the Step expected back.
struct ItemCheckCycleCase {
    const char* what;
    Rules rules;
    ItemState from;
    ItemCheckCycle::Mode mode;
    bool right;
    Outcome outcome;
    ItemState to;
    bool raises;
    bool success;
    bool moveOn;
    bool white;
    bool selects;
};

// Spells out the whole Step in a failure message, with each enum printed as its int value.
std::string ItemCheckCycleDescribe(const Step& s) {
    return "outcome " + std::to_string(int(s.What)) + ", state " + std::to_string(int(s.State)) + ", raises " +
           std::to_string(s.RaisesSolved) + " (" + std::to_string(s.Success) + ", " + std::to_string(s.MoveOn) +
           "), white " + std::to_string(s.WhiteBack) + ", selects " + std::to_string(s.SelectsAnswer);
}

} // namespace

TEST(ItemCheckCycle, EachStateAndModeLeadsWhereTheItemKindSays) {
    using enum ItemState;
    const ItemCheckCycleCase cases[] = {
        // what                                   rules        from       mode    right  outcome             to raises
        // success moveOn white  selects
        {"open, right", PastForm, Open, Check, true, Outcome::Right, Right, true, true, true, false, false},
        {"open, wrong", PastForm, Open, Check, false, Outcome::Wrong, Wrong, true, false, false, false, true},
        {"open, reveal", PastForm, Open, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected, true, false, true,
         false, false},
        {"wrong, right", PastForm, Wrong, Check, true, Outcome::Right, Corrected, true, true, true, false, false},
        {"wrong, wrong again", PastForm, Wrong, Check, false, Outcome::Wrong, Wrong, true, false, false, false, true},
        {"wrong, reveal", PastForm, Wrong, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected, true, false, true,
         false, false},
        {"corrected, check puts back quietly", PastForm, Corrected, Check, true, Outcome::PutBack, Corrected, false,
         false, false, false, false},
        {"corrected, reveal again", PastForm, Corrected, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected,
         true, false, true, false, false},
        {"translation: right, right again", Translation, Right, Check, true, Outcome::Right, Corrected, true, true,
         true, true, false},
        {"translation: right, then wrong", Translation, Right, Check, false, Outcome::Wrong, Wrong, true, false, false,
         false, true},
        {"translation: right, reveal", Translation, Right, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected,
         true, false, true, true, false},
        {"translation: open, right is white", Translation, Open, Check, true, Outcome::Right, Right, true, true, true,
         true, false},
        {"gap: corrected, check raises again", GapSentence, Corrected, Check, false, Outcome::PutBack, Corrected, true,
         false, true, false, false},
        {"gap: wrong is not selected", GapSentence, Open, Check, false, Outcome::Wrong, Wrong, true, false, false,
         false, false},
        {"gap: reveal is white", GapSentence, Wrong, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected, true,
         false, true, true, false},
        {"error line: corrected, check stays", ErrorLine, Corrected, Check, false, Outcome::PutBack, Corrected, true,
         false, false, false, false},
        {"error line: reveal moves on", ErrorLine, Wrong, ItemCheckCycleReveal, false, Outcome::Revealed, Corrected,
         true, false, true, false, false},
        {"letter word: right, right again", LetterWord, Right, Check, true, Outcome::Right, Corrected, true, true, true,
         true, false},
        {"letter word: corrected, check quiet", LetterWord, Corrected, Check, true, Outcome::PutBack, Corrected, false,
         false, false, false, false},
        {"puzzle row: corrected, tile fits", PuzzleRow, Corrected, Check, true, Outcome::Right, Corrected, true, true,
         true, false, false},
        {"puzzle row: corrected, tile wrong", PuzzleRow, Corrected, Check, false, Outcome::Wrong, Wrong, true, false,
         false, false, false},
    };
    for (const ItemCheckCycleCase& c : cases) {
        // The picture-in-view flag is false, so no row here is locked, and the callable hands back
        // the row's right.
        const Step step = Next(c.rules, c.from, false, c.mode, [&] { return c.right; });
        EXPECT_EQ(step.What, c.outcome) << c.what << ": " << ItemCheckCycleDescribe(step);
        EXPECT_EQ(step.State, c.to) << c.what;
        EXPECT_EQ(step.RaisesSolved, c.raises) << c.what;
        // Success and MoveOn are compared only for rows that raise Solved. Rows that raise nothing
        // leave them false and unchecked.
        if (c.raises) {
            EXPECT_EQ(step.Success, c.success) << c.what;
            EXPECT_EQ(step.MoveOn, c.moveOn) << c.what;
        }
        // WhiteBack is not compared for PutBack rows, since a quiet put-back does not repaint the
        // back.
        if (c.outcome != Outcome::PutBack) {
            EXPECT_EQ(step.WhiteBack, c.white) << c.what;
        }
        EXPECT_EQ(step.SelectsAnswer, c.selects) << c.what;
    }
}

// The callable counts its calls. A row expects one call exactly when the mode is Check, the state
// is not Corrected, and the item is not locked by a Right picture in view.
TEST(ItemCheckCycle, TheAnswerIsComparedOnlyForACheckOutsideCorrectedAndNeverWhileLocked) {
    struct Asked {
        const char* what;
        Rules rules;
        ItemState from;
        bool rightShows;
        ItemCheckCycle::Mode mode;
        bool compared;
        Outcome outcome;
    };
    const Asked cases[] = {
        {"open check", PastForm, ItemState::Open, false, Check, true, Outcome::Wrong},
        {"wrong check", PastForm, ItemState::Wrong, false, Check, true, Outcome::Wrong},
        {"reveal", PastForm, ItemState::Open, false, ItemCheckCycleReveal, false, Outcome::Revealed},
        {"corrected check", GapSentence, ItemState::Corrected, false, Check, false, Outcome::PutBack},
        {"locked check", PastForm, ItemState::Right, true, Check, false, Outcome::Nothing},
        {"locked reveal", GapSentence, ItemState::Right, true, ItemCheckCycleReveal, false, Outcome::Nothing},
        {"worked example: Right picture over an open item", GapSentence, ItemState::Open, true, Check, false,
         Outcome::Nothing},
        {"Right picture away (exam paper): a right item checks again", GapSentence, ItemState::Right, false, Check,
         true, Outcome::Wrong},
        {"translation is never locked", Translation, ItemState::Right, true, Check, true, Outcome::Wrong},
    };
    for (const Asked& c : cases) {
        int asked = 0;
        // The comparison always says wrong, so every row that compares expects Outcome::Wrong.
        const Step step = Next(c.rules, c.from, c.rightShows, c.mode, [&] {
            ++asked;
            return false;
        });
        EXPECT_EQ(asked, c.compared ? 1 : 0) << c.what;
        EXPECT_EQ(step.What, c.outcome) << c.what;
        // Outcome::Nothing must leave the item untouched: no Solved raised and the state
        // unchanged.
        if (c.outcome == Outcome::Nothing) {
            EXPECT_FALSE(step.RaisesSolved) << c.what;
            EXPECT_EQ(step.State, c.from) << c.what;
        }
    }
}

// TakesChanges refuses an edit only when the mark in view is Right or Corrected. For example,
// Right in view gives false, while Right out of view, as on an exam paper, gives true.
TEST(ItemCheckCycle, TheAnswerTakesChangesUnlessTheMarkInViewSaysItIsRight) {
    const struct {
        ItemState mark;
        bool inView;
        bool takes;
    } cases[] = {
        {ItemState::Open, true, true},       {ItemState::Wrong, true, true},      {ItemState::Right, true, false},
        {ItemState::Corrected, true, false}, {ItemState::Open, false, true},      {ItemState::Wrong, false, true},
        {ItemState::Right, false, true},     {ItemState::Corrected, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemCheckCycle::TakesChanges(c.mark, c.inView), c.takes)
            << "mark " << int(c.mark) << (c.inView ? " in view" : " out of view (an exam paper)");
    }
}
