#include "exercises/mdlExercises.h"

#include "controls/AnswerItemContract.h"
#include "controls/TolvaneMenu.h"
#include "app/ExamState.h"

#include <limits>

namespace mdlExercises {

namespace {

short OneMore(short count) { return count < std::numeric_limits<short>::max() ? short(count + 1) : count; }

bool IsItem(std::span<AnswerItem* const> Items, int Index) {
    return Index >= 0 && std::size_t(Index) < Items.size() && Items[Index] != nullptr;
}

} // namespace

void MoveFocusOn(std::span<AnswerItem* const> Items, int Index, bool MoveOn) {
    if (!IsItem(Items, Index)) return;
    const bool moveOn = mdlExams::GetExamState().IsActive || MoveOn;
    if (moveOn && std::size_t(Index) + 1 < Items.size()) {
        AnswerItem* next = Items[Index + 1];
        if (next != nullptr && next->Visible()) {
            next->SetFocus();
        }
    } else {
        Items[Index]->SetFocus();
    }
}

void CountAnsweredItem(TolvaneMenu& MenuBar, std::span<AnswerItem* const> Items, int Index, bool Correct,
                       bool MoveOn) {
    if (!IsItem(Items, Index)) return;
    MoveFocusOn(Items, Index, MoveOn);
    CountOnce(MenuBar, *Items[Index], Correct);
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
