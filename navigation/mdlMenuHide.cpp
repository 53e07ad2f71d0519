/*
 * Keeps the pixel and twip geometry of the centred design area, opens and closes the menu layers,
 * and runs two polling rules that close the menus and the help popup. InitScreenMetrics must run
 * before anything reads the area offsets. Each tick of AutoCloseMenus or AutoHideHelpMenu reads
 * the pointer through GetCursorPoint, works out where it is, and updates the counter of its own
 * rule. A close happens on the tick after the count reaches five, and acts on the zone saved by
 * the last counted tick.
 */
#include "navigation/mdlMenuHide.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <utility>

#include "common/DoEvents.h"
#include "common/mdlError.h"
#include "controls/ControlBase.h"
#include "controls/DesignArea.h"
#include "controls/MenuKeys.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuEntryList.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/SubmenuPlacement.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "platform/Twips.h"

namespace mdlMenuHide {

int gTwipsPerPixelX = platform::TwipsPerPixel;
int gTwipsPerPixelY = platform::TwipsPerPixel;
int gScreenWidthPx = kDesignWidthPx;
int gScreenHeightPx = kDesignHeightPx;
int gAreaLeftPx = 0;
int gAreaTopPx = 0;
int gAreaLeftTwips = 0;
int gAreaTopTwips = 0;
// Index last given to OpenTopMenu; isOpenTopMenu compares it with the ParentMenu text of layer 0.
int gOpenTopMenu = 0;

namespace {

// The top of the design area holds the bar.
constexpr int kBarStripPx = DesignArea::MenuBarHeight;
// A count of this many ticks away closes on the next tick.
constexpr int kTicksBeforeClose = 5;
constexpr int kLayer0TopPx = DesignArea::Layer0Top;
// The column of the help button of the second header.
constexpr int kHelpColumnLeftPx = 585;
constexpr int kHelpColumnRightPx = 637;

// Indexed by kHelpCounter and kMenuCounter, and shared by every screen.
std::array<AutoHideCounter, 2> counters;

// Empty until SetCursorSource installs a function, so GetCursorPoint falls back to the real
// pointer.
CursorSource& cursorSource() {
    static CursorSource source;
    return source;
}

// Left, Top, Width and Height of a control, in twips of its container.
QRect twipsRect(const QWidget* control) {
    // A ControlBase already reports its position in twips; other widgets have their pixel geometry
    // converted.
    if (const auto* placed = qobject_cast<const ControlBase*>(control)) {
        return {placed->Left(), placed->Top(), placed->Width(), placed->Height()};
    }
    return platform::PixelsToTwips(control->geometry());
}

// Throws AppError ObjectNotSet for a missing layer; GetCursorZone and AutoCloseMenus catch it,
// other callers let it propagate.
UcMenuTolvane& layer(ExerciseScreen& Screen, int Index) {
    UcMenuTolvane* panel = Screen.mnTV(Index);
    if (!panel)
        throw platform::AppError(platform::Err::ObjectNotSet, "mdlMenuHide",
                                 QStringLiteral("Menu layer %1 is missing").arg(Index));
    return *panel;
}

TolvaneMenu& bar(ExerciseScreen& Screen) {
    TolvaneMenu* menu = Screen.Menu();
    if (!menu)
        throw platform::AppError(platform::Err::ObjectNotSet, "mdlMenuHide", QStringLiteral("The menu bar is missing"));
    return *menu;
}

// A menu the keys go through stays open wherever the pointer rests.
bool keysHoldMenu(ExerciseScreen& Screen) {
    return MenuKeys::Holding(Screen.Menu(), {Screen.mnTV(0), Screen.mnTV(1), Screen.mnTV(2)});
}

// After OpenTopMenu(Screen, 3), ParentMenu is "3" and gOpenTopMenu is 3, so this is true.
bool isOpenTopMenu(UcMenuTolvane& layer0) { return layer0.ParentMenu() == QString::number(gOpenTopMenu); }

} // namespace

void InitScreenMetrics() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the design size is used and both area offsets come out as 0.
    const QSize size = screen ? screen->geometry().size() : QSize(kDesignWidthPx, kDesignHeightPx);
    InitScreenMetrics(size.width(), size.height());
}

void InitScreenMetrics(int screenWidthPx, int screenHeightPx) {
    // Qt works in logical pixels, so a logical pixel is always 1440 / 96 twips.
    gTwipsPerPixelX = platform::TwipsPerPixel;
    gTwipsPerPixelY = platform::TwipsPerPixel;
    gScreenWidthPx = screenWidthPx;
    gScreenHeightPx = screenHeightPx;
    // Integer division truncates toward zero, also on a screen smaller than the design area.
    gAreaLeftPx = (gScreenWidthPx - kDesignWidthPx) / 2;
    gAreaTopPx = (gScreenHeightPx - kDesignHeightPx) / 2;
    // On a 1024 x 768 screen the area starts at pixel (112, 84), which is (1680, 1260) twips at 15
    // twips a pixel.
    gAreaLeftTwips = gAreaLeftPx * gTwipsPerPixelX;
    gAreaTopTwips = gAreaTopPx * gTwipsPerPixelY;
}

// Returns a copy; at() throws std::out_of_range for any instance other than 0 or 1.
AutoHideCounter gAutoHideCounters(int Instance) { return counters.at(std::size_t(Instance)); }

QPoint GetCursorPoint() {
    try {
        // An exception from the source or from QCursor is swallowed and gives (0, 0).
        if (cursorSource()) return cursorSource()();
        return QCursor::pos();
    } catch (...) {
        return {0, 0};
    }
}

CursorSource SetCursorSource(CursorSource source) { return std::exchange(cursorSource(), std::move(source)); }

bool IsPointInControl(const QWidget* Control, QPoint Point) {
    if (!Control) return false;
    const QRect area = twipsRect(Control);
    // Both sides are compared in twips with inclusive bounds, so a point on the right or bottom
    // edge counts as inside.
    const int x = Point.x() * gTwipsPerPixelX;
    const int y = Point.y() * gTwipsPerPixelY;
    return x >= area.left() && x <= area.left() + area.width() && y >= area.top() && y <= area.top() + area.height();
}

int GetCursorZone(ExerciseScreen& Screen, QPoint Point) {
    try {
        // Deeper layers are checked first: a visible layer 2 or 1 under the point wins. A missing
        // layer throws and falls to ZoneAway.
        for (int i : {2, 1}) {
            UcMenuTolvane& panel = layer(Screen, i);
            if (panel.Visible() && IsPointInControl(&panel, Point)) return ZoneOverLayer;
        }
        UcMenuTolvane& layer0 = layer(Screen, 0);
        // A y exactly at gAreaTopPx + kBarStripPx still counts as the strip.
        const bool belowBar = Point.y() > gAreaTopPx + kBarStripPx;
        if (!layer0.Visible()) return belowBar ? ZoneAway : ZoneBarStrip;
        if (IsPointInControl(&layer0, Point)) return ZoneOverLayer;
        if (belowBar) return ZoneAway;
        // In the strip with layer 0 shown, the point counts as over a layer only while layer 0
        // belongs to the last opened top menu.
        return isOpenTopMenu(layer0) ? ZoneOverLayer : ZoneAway;
    } catch (...) {
        return ZoneAway;
    }
}

void OpenTopMenu(ExerciseScreen& Screen, int Index) {
    const MenuEntryList entries = mdlMenu::GetTopMenuEntries(Index);
    UcMenuTolvane& layer0 = layer(Screen, 0);
    layer0.setMenuLayer(0);
    // Entries are set before the width limit and before showing, because the panel sizes itself
    // from them when shown.
    layer0.SetEntries(entries);
    // The panel sizes itself when it is shown.
    const mdlMenu::TopMenuPlacement place = mdlMenu::PlaceTopMenu(Index);
    layer0.setMaxWidth(float(place.MaxWidth * gTwipsPerPixelX));
    layer0.setVisible(true);
    layer0.setLeft(gAreaLeftTwips + place.Left * gTwipsPerPixelX);
    layer0.setTop(gAreaTopTwips + kLayer0TopPx * gTwipsPerPixelY);
    layer0.raise();
    // ActivateTopButton and isOpenTopMenu read this text to tell which button owns layer 0.
    layer0.setParentMenu(QString::number(Index));
    // A screen reader names the layer by what opened it.
    layer0.setAccessibleName(TolvaneMenu::ButtonName(Index));
    gOpenTopMenu = Index;
    // Ticks counted before the menu opened (behind a modal dialog, say) must not close it at once.
    counters[kMenuCounter].TickCount = 0;
    // Pending events run here; the layer is then shown again, so it ends up visible whatever those
    // events did.
    DoEvents();
    layer0.setVisible(true);
}

void ActivateTopButton(ExerciseScreen& Screen, int Index) {
    UcMenuTolvane& layer0 = layer(Screen, 0);
    UcMenuTolvane& layer1 = layer(Screen, 1);
    UcMenuTolvane& layer2 = layer(Screen, 2);
    // If another button owns layer 0, it is hidden along with any open deeper layers. For the same
    // button, only layers 1 and 2 close.
    if (QString::number(Index) != layer0.ParentMenu()) {
        layer0.setVisible(false);
        if (layer0.SubMenuActive()) {
            if (layer1.SubMenuActive()) {
                layer2.setVisible(false);
                layer1.setSubMenuActive(false);
            }
            layer1.setVisible(false);
            layer0.setSubMenuActive(false);
        }
    } else if (layer0.SubMenuActive()) {
        if (layer1.SubMenuActive()) layer2.setVisible(false);
        layer1.setVisible(false);
        layer1.setSubMenuActive(false);
    }
}

// Example: Layer 1 hides layer 2 and clears its own submenu flag, then clears the active flag of
// layer 0. Layer 2 has no child but still clears the active flags of layers 1 and 0.
void CloseSubmenus(ExerciseScreen& Screen, int Layer) {
    UcMenuTolvane& asking = layer(Screen, Layer);
    if (asking.SubMenuActive()) {
        // There is no layer 3, so layer 2 hides nothing here.
        if (Layer < 2) layer(Screen, Layer + 1).setVisible(false);
        asking.setSubMenuActive(false);
        if (Layer == 0) {
            layer(Screen, 2).setVisible(false);
            layer(Screen, 1).setSubMenuActive(false);
        }
    }
    if (Layer == 2) layer(Screen, 1).setActive(false);
    if (Layer > 0) layer(Screen, 0).setActive(false);
}

void AutoCloseMenus(ExerciseScreen& Screen, bool Reset) {
    AutoHideCounter& counter = counters[kMenuCounter];
    // While the keys hold the menu, or on Reset, the count stays at zero and nothing closes.
    if (Reset || keysHoldMenu(Screen)) {
        counter.TickCount = 0;
        return;
    }
    // With the pointer away from the first tick, ticks one to five count up to 5 and the sixth
    // closes. Each step is wrapped on its own, so one failure does not skip the rest.
    if (counter.TickCount >= kTicksBeforeClose) {
        counter.TickCount = 0;
        if (counter.Zone == ZoneAway) {
            mdlError::IgnoringFailure([&] { bar(Screen).setLocked(99); });
            mdlError::IgnoringFailure([&] { bar(Screen).clearField(); });
            mdlError::IgnoringFailure([&] { Screen.clearMenu(); });
        } else if (counter.Zone == ZoneBarStrip) {
            mdlError::IgnoringFailure([&] { Screen.clearMenu(); });
        }
        return;
    }
    try {
        counter.Cursor = GetCursorPoint();
        // With no bar set, the pointer is recorded but the count is left as it was.
        if (!bar(Screen).isSet()) return;
        const QPoint p = counter.Cursor;
        // Outside the design area (bounds inclusive), the tick counts as away without asking
        // GetCursorZone.
        if (p.y() < gAreaTopPx || p.y() > gAreaTopPx + kDesignHeightPx || p.x() < gAreaLeftPx ||
            p.x() > gAreaLeftPx + kDesignWidthPx) {
            ++counter.TickCount;
            counter.Zone = ZoneAway;
            return;
        }
        counter.Zone = GetCursorZone(Screen, p);
        switch (counter.Zone) {
        case ZoneAway:
            ++counter.TickCount;
            break;
        case ZoneBarStrip:
            // The strip under the open top menu keeps the menu alive; the strip under another
            // button counts as away.
            if (isOpenTopMenu(layer(Screen, 0))) {
                counter.TickCount = 0;
            } else {
                ++counter.TickCount;
            }
            break;
        default:
            counter.TickCount = 0;
            break;
        }
    } catch (...) {
        mdlError::IgnoringFailure([&] { bar(Screen).clearField(); });
        mdlError::IgnoringFailure([&] { Screen.clearMenu(); });
    }
}

// Same counting as the menu rule: five away ticks, then the next tick hides Popup and calls
// CleanHeader if the last zone was away.
void AutoHideHelpMenu(UcMenuTolvane* Popup, const QWidget* header2, const std::function<void()>& CleanHeader) {
    AutoHideCounter& counter = counters[kHelpCounter];
    if (counter.TickCount >= kTicksBeforeClose) {
        counter.TickCount = 0;
        if (counter.Zone == ZoneAway) {
            CleanHeader();
            Popup->setVisible(false);
        }
        return;
    }
    counter.Cursor = GetCursorPoint();
    // A hidden popup is not counted, so its count stays where it was.
    if (Popup->isHidden()) return;
    const QPoint p = counter.Cursor;
    if (IsPointInControl(Popup, p)) {
        counter.TickCount = 0;
        return;
    }
    // The column test is in pixels from the area's left edge; the row test is in twips against the
    // header's own Top and Height.
    const QRect header = twipsRect(header2);
    const int yTwips = p.y() * gTwipsPerPixelY;
    if (p.x() >= gAreaLeftPx + kHelpColumnLeftPx && p.x() <= gAreaLeftPx + kHelpColumnRightPx &&
        yTwips >= header.top() && yTwips <= header.top() + header.height()) {
        counter.TickCount = 0;
        return;
    }
    ++counter.TickCount;
    counter.Zone = ZoneAway;
}

} // namespace mdlMenuHide
