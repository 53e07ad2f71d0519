#pragma once

// Screen geometry of the centred 800 x 600 pixel design area, measured once at start and read by every
// screen and menu layer to place itself.
namespace mdlMenuHide {

inline constexpr int kDesignWidthPx = 800;
inline constexpr int kDesignHeightPx = 600;

extern int gTwipsPerPixelX;
extern int gTwipsPerPixelY;
extern int gScreenWidthPx;
extern int gScreenHeightPx;
extern int gAreaLeftPx;
extern int gAreaTopPx;
extern int gAreaLeftTwips;
extern int gAreaTopTwips;

// Measures the primary screen. Called once at start, before any screen or dialog is loaded.
void InitScreenMetrics();
// The same rule for a given screen size in pixels (what InitScreenMetrics applies to the real screen).
void InitScreenMetrics(int screenWidthPx, int screenHeightPx);

} // namespace mdlMenuHide
