/*
 * Carries out what a screen does when an answer item reports a result. MovesOn and MoveFocusOn
 * decide where the focus goes, and CountOnce adds to the menu bar's Ok or Mistakes once per item.
 */
#include "exercises/mdlExercises.h"

#include "controls/AnswerItemContract.h"
#include "controls/TolvaneMenu.h"
#include "exams/ExamState.h"

#include <limits>

namespace mdlExercises {

namespace {

// Saturating add: 32767, the largest short, stays 32767 instead of wrapping to a negative count.
short OneMore(short count) { return count < std::numeric_limits<short>::max() ? short(count + 1) : count; }

} // namespace

bool MovesOn(ItemAndNext Answered, bool MoveOn) {
    return Answered.Item != nullptr && Answered.Next != nullptr && (mdlExams::GetExamState().IsActive || MoveOn);
}

void MoveFocusOn(ItemAndNext Answered, bool MoveOn) {
    if (Answered.Item == nullptr) return;
    if (MovesOn(Answered, MoveOn) && Answered.Next->Shown()) {
        Answered.Next->SetFocus();
    } else {
        Answered.Item->SetFocus();
    }
}

void CountAnsweredItem(TolvaneMenu& MenuBar, ItemAndNext Answered, bool Correct, bool MoveOn) {
    if (Answered.Item == nullptr) return;
    // The focus moves before the count, and it moves even when the item was counted already.
    MoveFocusOn(Answered, MoveOn);
    CountOnce(MenuBar, *Answered.Item, Correct);
}

void CountOnce(TolvaneMenu& MenuBar, AnswerItem& Item, bool Correct) {
    if (Item.Counted()) return;
    if (Correct) {
        MenuBar.setOk(OneMore(MenuBar.Ok()));
    } else {
        MenuBar.setMistakes(OneMore(MenuBar.Mistakes()));
    }
    Item.setCounted(true);
}

} // namespace mdlExercises
