#pragma once

#include "controls/ItemState.h"

#include <functional>

// The check cycle of the answer items as a pure step: from the item's state, what a check of the answer
// given (typed, spelled in letter boxes or dropped as a tile) or a reveal of the solution leads to. The item
// carries the step out: it shows the new state, shows the solution, raises Solved and selects a wrong answer.
namespace ItemCheckCycle {

enum class Mode {
    Reveal, // the learner asked for the solution
    Check,  // the learner gave an answer
};

// Where an item kind differs from the past-form item.
struct Rules {
    // A Right item ignores every check and reveal until it is cleaned.
    bool LockedOnceRight = true;
    // A check after the solution was shown raises Solved(False, True) again before it puts the solution back.
    bool RaisesAgainWhenCorrected = false;
    // That Solved asks the host to leave the focus on the item: Solved(False, False).
    bool KeepsFocusWhenRaisedAgain = false;
    // A check after the solution was shown compares the answer again instead of putting the solution back.
    bool ChecksWhenCorrected = false;
    // The status cell turns white behind the Right and Corrected pictures, blue-grey behind Wrong.
    bool WhiteWhenSolved = false;
    // After a wrong answer (and the host's handler) the whole answer is selected for retyping.
    bool SelectsWrongAnswer = true;
};

enum class Outcome {
    Nothing,  // locked: nothing changes, nothing is raised
    Revealed, // the solution is shown
    PutBack,  // a check after the solution was shown: the solution goes back into the box
    Right,
    Wrong,
};

struct Step {
    Outcome What = Outcome::Nothing;
    ItemState State = ItemState::Open; // after the step
    bool WhiteBack = false;            // the status cell's back after the step, when the step shows a state
    bool RaisesSolved = false;
    bool Success = false;
    bool MoveOn = false;
    bool SelectsAnswer = false;
};

// Whether the learner may still change the answer: not while the mark in view says that the item is right
// (Right, or Corrected: right after a wrong try, or the solution shown). An item judged right is done until
// Clean, so its mark, and the count its screen made of it, always describe what the answer holds. Where no
// mark is in view (an exam paper) the answer stays open.
bool TakesChanges(ItemState mark, bool markInView);

// rightPictureShows: the Right picture is in view (a locked item). answerIsRight is asked only when the
// answer must be compared, that is for a check outside state Corrected (or in it, where the rules say so).
Step Next(const Rules& rules, ItemState state, bool rightPictureShows, Mode mode,
          const std::function<bool()>& answerIsRight);

} // namespace ItemCheckCycle
