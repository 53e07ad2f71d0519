#pragma once

// What a screen's scoring needs of an answer item: whether the item has been scored, whether it is
// visible, and giving it the focus. The answer item controls implement it beside their own members.
class AnswerItem {
public:
    // False until the screen has scored the item; the screen sets it.
    virtual bool Counted() const = 0;
    virtual void setCounted(bool Counted) = 0;
    // The item's own Visible flag (for a control, !isHidden()).
    virtual bool Visible() const = 0;
    // Puts the keyboard focus into the item.
    virtual void SetFocus() = 0;

protected:
    ~AnswerItem() = default;
};
