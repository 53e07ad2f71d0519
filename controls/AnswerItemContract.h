#pragma once

// What a screen's scoring needs of an answer item: whether the item has been scored, whether the learner
// can see where to answer it, whether it is a worked example, and giving it the focus. The answer item controls
// implement it beside their own members.
class AnswerItem {
public:
    // False until the screen has scored the item; the screen sets it.
    virtual bool Counted() const = 0;
    virtual void setCounted(bool Counted) = 0;
    // Whether the learner sees where to answer the item: it and every frame it stands in are shown (an
    // item on a page that is not in front is not), and its answer place is not covered.
    virtual bool Shown() const = 0;
    // A worked example shows its answer and takes none: no typing, no choice, no check and no focus.
    virtual bool IsExample() const = 0;
    // Puts the keyboard focus into the item; nothing while it is not Shown, so that nothing is typed into
    // a box the learner cannot see, and nothing on a worked example.
    virtual void SetFocus() = 0;

protected:
    ~AnswerItem() = default;
};
