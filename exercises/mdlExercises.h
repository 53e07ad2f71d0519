#pragma once

#include <iterator>
#include <ranges>

#include "controls/AnswerItemContract.h"

class TolvaneMenu;

namespace mdlExercises {

// An item that reported a result and the item after it, which the focus may move on to. Item is nullptr
// when the index is outside the items or its element is not created yet; Next is nullptr when the next
// element is not created yet or Item is the last.
struct ItemAndNext {
    AnswerItem* Item = nullptr;
    AnswerItem* Next = nullptr;
    bool Last = false;
};

// Item Index of Items and the one after it. Items is any random-access range of pointers to answer items,
// of the answer item controls themselves or of AnswerItem.
template <std::ranges::random_access_range Items>
ItemAndNext At(const Items& items, int Index) {
    const auto count = std::ranges::ssize(items);
    if (Index < 0 || Index >= count) return {};
    const auto item = std::ranges::next(std::ranges::begin(items), Index);
    if (Index + 1 == count) return {*item, nullptr, true};
    return {*item, *std::ranges::next(item), false};
}

// Whether the focus is to go on from the item that reported a result to the next one: the item asks for it
// or an exam paper is running, and there is a next item.
bool MovesOn(ItemAndNext Answered, bool MoveOn);

// What a screen does when an item reports a result: moves the focus on to the next item when it MovesOn
// and the next item is Shown, otherwise gives it back to the item (a next item the learner cannot see never
// takes the keys); then, unless the item is already Counted, adds one to the menu bar's Ok (Correct) or
// Mistakes and marks the item Counted. The counters stop at their largest value. No Item changes nothing.
void CountAnsweredItem(TolvaneMenu& MenuBar, ItemAndNext Answered, bool Correct, bool MoveOn);

// The same for item Index of Items.
template <std::ranges::random_access_range Items>
void CountAnsweredItem(TolvaneMenu& MenuBar, const Items& items, int Index, bool Correct, bool MoveOn) {
    CountAnsweredItem(MenuBar, At(items, Index), Correct, MoveOn);
}

// Gives the focus to the first question of Items, the first item the learner sees (Shown) that is no worked
// example; nothing when there is none. Items is any range of pointers to answer items.
template <std::ranges::input_range Items>
void FocusFirstQuestion(const Items& items) {
    for (AnswerItem* item : items) {
        if (item->Shown() && !item->IsExample()) return item->SetFocus();
    }
}

// The focus move of CountAnsweredItem alone, for a result that is not counted.
void MoveFocusOn(ItemAndNext Answered, bool MoveOn);

// The count of CountAnsweredItem alone, for a screen that moves the focus by its own rule.
void CountOnce(TolvaneMenu& MenuBar, AnswerItem& Item, bool Correct);

} // namespace mdlExercises
