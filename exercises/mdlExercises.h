#pragma once

#include <span>

class AnswerItem;
class TolvaneMenu;

namespace mdlExercises {

// What a screen does when its item Index reports a result: moves the focus on to the next item when the
// item asks for it or an exam paper is running (a hidden next item keeps the focus where it is; the last
// item keeps it), otherwise gives it back to the item; then, unless the item is already Counted, adds one
// to the menu bar's Ok (Correct) or Mistakes and marks the item Counted. The counters stop at their
// largest value. An Index outside Items, or an element not created yet, changes nothing.
void CountAnsweredItem(TolvaneMenu& MenuBar, std::span<AnswerItem* const> Items, int Index, bool Correct,
                       bool MoveOn);

// The focus move of CountAnsweredItem alone, for a result that is not counted.
void MoveFocusOn(std::span<AnswerItem* const> Items, int Index, bool MoveOn);

// The count of CountAnsweredItem alone, for a screen that moves the focus by its own rule.
void CountOnce(TolvaneMenu& MenuBar, AnswerItem& Item, bool Correct);

} // namespace mdlExercises
