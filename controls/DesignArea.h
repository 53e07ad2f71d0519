#pragma once

// The 800 x 600 pixel design area every screen is laid out in, centred on the real screen, and the
// geometry the screens, the menu layers and the dialogs share. All sizes are in pixels.
namespace DesignArea {

inline constexpr int Width = 800;
inline constexpr int Height = 600;
// Inside the one-pixel frame line.
inline constexpr int InnerWidth = Width - 2;
inline constexpr int InnerHeight = Height - 2;

// The menu bar across the top of the design area, with its seven top buttons.
inline constexpr int MenuBarWidth = InnerWidth;
inline constexpr int MenuBarHeight = 100;
inline constexpr int TopButtonPitch = 117;
// Where layer 0 of a top menu opens, below the bar's buttons.
inline constexpr int Layer0Top = 51;

// The small centred dialogs (user dialogs, password prompt), and the column their fields and buttons
// stand in.
inline constexpr int SmallDialogWidth = 348;
inline constexpr int SmallDialogColumnLeft = 58;
inline constexpr int SmallDialogColumnWidth = 232;

// The exercise screens: the left edge of their item frames, where a reading passage starts, and the gap
// between the last frame and the pager.
inline constexpr int ItemFrameLeft = 88;
inline constexpr int PassageLeft = 117;
inline constexpr int PassageTop = 126;
inline constexpr int PagerBelowFrames = 4;
// The left edge of the one centred column of items (the listening screens, find the letter), and the
// step from one row of items to the next.
inline constexpr int ItemColumnLeft = 205;
inline constexpr int ItemRowStep = 36;

} // namespace DesignArea
