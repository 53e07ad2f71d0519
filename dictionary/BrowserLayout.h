#pragma once

#include <QPoint>

#include "controls/DesignArea.h"

// Where the dictionary browser places its controls, in pixels of the design area.
namespace BrowserLayout {

// The search header right under the menu bar, inside the frame line.
inline constexpr QPoint SearchHeader{1, DesignArea::MenuBarHeight + 1};
// The letter bar; the word panel starts on its left edge, this far below it.
inline constexpr QPoint LetterBar{117, 132};
inline constexpr int PanelBelowLetterBar = 12;

} // namespace BrowserLayout
