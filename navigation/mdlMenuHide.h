#pragma once

#include <QPoint>

#include <functional>

#include "controls/DesignArea.h"

class ExerciseScreen;
class QWidget;
class UcMenuTolvane;

// Screen geometry of the centred 800 x 600 pixel design area, measured once at start and read by every
// screen and menu layer to place itself; the opening of layer 0 under a top-bar button; and the polling
// rules that close the menus and the help popup when the pointer stays away from them.
namespace mdlMenuHide {

inline constexpr int kDesignWidthPx = DesignArea::Width;
inline constexpr int kDesignHeightPx = DesignArea::Height;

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

// The top-bar button (0 to 5) whose layer 0 was opened last, on whichever screen.
extern int gOpenTopMenu;

// Where the pointer is, for the auto-close rules.
enum CursorZone : int {
    ZoneOverLayer = 0, // over an open layer (or over the bar strip under the open top menu)
    ZoneAway = 1,      // away from the bar and the menus
    ZoneBarStrip = 2,  // over the top 100 pixels of the design area with no layer open
};

// The state of one auto-close rule: instance 0 watches the help popup, instance 1 the menus.
struct AutoHideCounter {
    int TickCount = 0;   // consecutive ticks with the pointer away
    QPoint Cursor;       // pointer position in screen pixels at the last tick
    int Zone = ZoneAway; // zone of the last counted tick
};
inline constexpr int kHelpCounter = 0;
inline constexpr int kMenuCounter = 1;
AutoHideCounter gAutoHideCounters(int Instance);

// The pointer position in screen pixels; (0, 0) when it cannot be read.
QPoint GetCursorPoint();
// Where GetCursorPoint reads the pointer from. Returns the source it replaces; an empty one restores the
// real pointer. Tests drive the rules with a source of their own.
using CursorSource = std::function<QPoint()>;
CursorSource SetCursorSource(CursorSource source);

// Whether the point (screen pixels), in twips, lies within the control's Left..Left+Width and
// Top..Top+Height, bounds included; false for no control.
bool IsPointInControl(const QWidget* Control, QPoint Point);
// The zone of the point (screen pixels) on Screen's frame; ZoneAway when the frame cannot be read.
int GetCursorZone(ExerciseScreen& Screen, QPoint Point);

// Opens layer 0 with the entries of top-bar button Index, under that button, and starts the menus'
// auto-close count again.
void OpenTopMenu(ExerciseScreen& Screen, int Index);
// The pointer entered top-bar button Index: closes what belongs to another top menu.
void ActivateTopButton(ExerciseScreen& Screen, int Index);
// Layer Layer (0 to 2) asks to close its child layer.
void CloseSubmenus(ExerciseScreen& Screen, int Layer);

// One tick of the menus' auto-close rule; Reset only zeroes the count.
void AutoCloseMenus(ExerciseScreen& Screen, bool Reset);
// One tick of the help popup's rule. header2 is the screen's second header, whose help button opens the
// popup; CleanHeader drops its hover looks.
void AutoHideHelpMenu(UcMenuTolvane* Popup, const QWidget* header2, const std::function<void()>& CleanHeader);

} // namespace mdlMenuHide
