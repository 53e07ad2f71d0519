#pragma once

#include "controls/ItemState.h"

#include <functional>

// The check cycle of the typed answer items as a pure step: from the item's state, what a check of the
// typed answer (mode 1) or a reveal of the solution (mode 0) leads to. The item carries the step out: it
// shows the new state, puts text into its answer box, raises Solved and selects a wrong answer.
namespace ItemCheckCycle {

inline constexpr int RevealMode = 0;
inline constexpr int CheckMode = 1;

// Where an item kind differs from the past-form item.
struct Rules {
    // A Right item ignores every check and reveal until it is cleaned.
    bool LockedOnceRight = true;
    // A check after the solution was shown raises Solved(False, True) again before it puts the solution back.
    bool RaisesAgainWhenCorrected = false;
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

// rightPictureShows: the Right picture is in view (a locked item). answerIsRight is asked only when the
// typed answer must be compared, that is for a check outside state Corrected.
Step Next(const Rules& rules, ItemState state, bool rightPictureShows, int Mode,
          const std::function<bool()>& answerIsRight);

} // namespace ItemCheckCycle
