/*
 * Keeps each button's enabled flag and look in step: every flag change repaints that button
 * through PaintButton. Highlight cleans the previous hover before it gives a new button the Hover
 * look, so at most one button shows Hover at a time.
 */
#include "controls/models/HeaderButtonsModel.h"

void HeaderButtonsModel::SetUp() {
    highlighted_ = NoButton;
    for (int button = 0; button < Count; ++button) {
        setEnabled(button, true);
    }
}

void HeaderButtonsModel::setEnabled(int Button, bool Enabled) {
    if (Exists(Button)) {
        enabled_[Button] = Enabled;
        PaintButton(Button, Enabled);
    }
}

void HeaderButtonsModel::PaintButton(int Button, bool Enabled) {
    looks_[Button] = Enabled ? Look::Standard : Look::Disabled;
}

void HeaderButtonsModel::Highlight(int Button) {
    if (!Exists(Button)) {
        return;
    }
    Clean();
    // Repainting in the state's look first means a disabled button keeps the Disabled look, and
    // Clean has already left highlighted_ at NoButton for it.
    PaintButton(Button, enabled_[Button]);
    if (enabled_[Button]) {
        highlighted_ = short(Button);
        looks_[Button] = Look::Hover;
    }
}

void HeaderButtonsModel::Clean() {
    if (Exists(highlighted_)) {
        PaintButton(highlighted_, enabled_[highlighted_]);
    }
    highlighted_ = NoButton;
}

bool HeaderButtonsModel::Click(int Button) {
    if (!Exists(Button)) {
        return false;
    }
    PaintButton(Button, enabled_[Button]);
    return enabled_[Button];
}

short HeaderButtonsModel::EnabledButton(short Highlighted, int Steps, const std::array<bool, Count>& Enabled) {
    // With no highlight the search starts at button 0 itself and Steps is not added; otherwise it
    // starts Steps away, e.g. highlighted 3 and Steps 1 give 4.
    const int from = Exists(Highlighted) ? Highlighted + Steps : 0;
    const int step = Steps < 0 ? -1 : 1;
    for (int k = 0, b = from; k < Count; ++k, b += step) {
        // Wraps any int into 0 to 3, negatives included: -1 gives (-1 % 4 + 4) % 4 = 3 and 4 gives
        // 0, so the loop visits each button once in the direction of Steps.
        const int button = (b % Count + Count) % Count;
        if (Enabled[button]) {
            return short(button);
        }
    }
    return NoButton;
}
