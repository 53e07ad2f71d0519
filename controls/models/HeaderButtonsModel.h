#pragma once

#include <array>

#include "controls/CellLook.h"

// The four push buttons at the right end of a header bar, without any widget: which are enabled, which one
// shows the hover look, and the look each one shows. The widget maps the pointer to a button and paints.
class HeaderButtonsModel {
public:
    static constexpr int Count = 4;
    static constexpr short NoButton = 99;

    using Look = CellLook;

    // All buttons enabled in the standard look, none highlighted.
    HeaderButtonsModel() { SetUp(); }
    void SetUp();

    // A button outside 0 to 3 reads as disabled; writing one is ignored.
    bool Enabled(int Button) const { return Exists(Button) && enabled_[Button]; }
    // Stores the flag and repaints the button in the look it gives; a hover look on it goes.
    void setEnabled(int Button, bool Enabled);

    Look LookOf(int Button) const { return Exists(Button) ? looks_[Button] : Look::Disabled; }
    // The button that shows the hover look, or NoButton.
    short Highlighted() const { return highlighted_; }

    // The pointer over a button, or the host asking for its highlight: the previous highlight goes, and an
    // enabled button takes the hover look. A button outside 0 to 3 changes nothing.
    void Highlight(int Button);
    // The highlighted button back to the look of its state.
    void Clean();
    // A click on a button: its hover look goes until the pointer moves again. True when it is enabled and
    // so reports the click.
    bool Click(int Button);

    // The enabled button Steps buttons on from the highlighted one, round the row's ends (from the first
    // when none is highlighted), or NoButton when none is enabled: where the arrow keys move the highlight.
    short EnabledButton(int Steps) const { return EnabledButton(highlighted_, Steps, enabled_); }
    static short EnabledButton(short Highlighted, int Steps, const std::array<bool, Count>& Enabled);

private:
    static bool Exists(int Button) { return Button >= 0 && Button < Count; }
    void PaintButton(int Button, bool Enabled);

    std::array<bool, Count> enabled_{};
    std::array<Look, Count> looks_{};
    short highlighted_ = NoButton;
};
