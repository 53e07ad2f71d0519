#include "exercises/mdlExercises.h"

#include "controls/AnswerItemContract.h"
#include "controls/TolvaneMenu.h"
#include "app/ExamState.h"

#include <limits>

namespace mdlExercises {

namespace {

short OneMore(short count) { return count < std::numeric_limits<short>::max() ? short(count + 1) : count; }

} // namespace

void CountAnsweredItem(TolvaneMenu& MenuBar, std::span<AnswerItem* const> Items, int Index, bool Correct,
                       bool MoveOn) {
    if (Index < 0 || std::size_t(Index) >= Items.size() || Items[Index] == nullptr) {
        return;
    }
    AnswerItem& item = *Items[Index];
    const bool moveOn = mdlExams::GetExamState().IsActive || MoveOn;
    if (moveOn && std::size_t(Index) + 1 < Items.size()) {
        AnswerItem* next = Items[Index + 1];
        if (next != nullptr && next->Visible()) {
            next->SetFocus();
        }
    } else {
        item.SetFocus();
    }
    if (!item.Counted()) {
        if (Correct) {
            MenuBar.setOk(OneMore(MenuBar.Ok()));
        } else {
            MenuBar.setMistakes(OneMore(MenuBar.Mistakes()));
        }
        item.setCounted(true);
    }
}

} // namespace mdlExercises
