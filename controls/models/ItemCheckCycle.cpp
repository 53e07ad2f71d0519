/*
 * Turns an item's state and its kind's rules into one Step record. The order of the tests sets
 * precedence: first the lock, then a reveal, then a check on a Corrected item, and only then a
 * comparison through answerIsRight.
 */
#include "controls/models/ItemCheckCycle.h"

namespace ItemCheckCycle {

bool TakesChanges(ItemState mark, bool markInView) {
    return !markInView || (mark != ItemState::Right && mark != ItemState::Corrected);
}

Step Next(const Rules& rules, ItemState state, bool rightPictureShows, Mode mode,
          const std::function<bool()>& answerIsRight) {
    Step step;
    step.State = state;
    // The step still holds Outcome::Nothing and the unchanged state, so nothing is raised.
    if (rules.LockedOnceRight && rightPictureShows) {
        return step;
    }
    if (mode == Mode::Reveal) {
        step.What = Outcome::Revealed;
        step.State = ItemState::Corrected;
        step.WhiteBack = rules.WhiteWhenSolved;
        step.RaisesSolved = true;
        step.MoveOn = true;
        return step;
    }
    if (state == ItemState::Corrected && !rules.ChecksWhenCorrected) {
        step.What = Outcome::PutBack;
        step.RaisesSolved = rules.RaisesAgainWhenCorrected;
        // The learner moves on only when Solved is raised and the rules do not keep the focus.
        step.MoveOn = step.RaisesSolved && !rules.KeepsFocusWhenRaisedAgain;
        return step;
    }
    step.RaisesSolved = true;
    if (answerIsRight()) {
        step.What = Outcome::Right;
        // A right answer from Open becomes Right; from Wrong or any other state it becomes
        // Corrected.
        step.State = state == ItemState::Open ? ItemState::Right : ItemState::Corrected;
        step.WhiteBack = rules.WhiteWhenSolved;
        step.Success = true;
        step.MoveOn = true;
    } else {
        step.What = Outcome::Wrong;
        step.State = ItemState::Wrong;
        step.SelectsAnswer = rules.SelectsWrongAnswer;
    }
    return step;
}

} // namespace ItemCheckCycle
