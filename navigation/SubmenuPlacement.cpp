#include "navigation/SubmenuPlacement.h"

#include <algorithm>
#include <cmath>

#include "controls/DesignArea.h"
#include "controls/models/MenuPanelModel.h"
#include "platform/Twips.h"

namespace mdlMenu {

namespace {

constexpr float Px = float(platform::TwipsPerPixel);
constexpr float RowPx = float(MenuPanelModel::RowHeight);
// The child starts this far above the clicked row and overlaps its parent by one pixel.
constexpr float RaisePx = 2;
constexpr float OverlapPx = 1;
// The room a child keeps from the right edge of the design area.
constexpr float RightMarginPx = 3;
// The panel's border, above its first row and below its last.
constexpr float BorderPx = 2;

// The height of the child under its height limit, as the panel sizes itself.
float ChildHeight(float maxHeight) {
    return float(platform::PixelsToTwips(MenuPanelModel::ScrollingHeight(double(maxHeight) / platform::TwipsPerPixel)));
}

int Rounded(float twips) { return int(std::lround(twips)); }

} // namespace

SubmenuPlacement PlaceSubmenu(const SubmenuFrame& Frame) {
    SubmenuPlacement place;
    const float top = Frame.ParentTop + Frame.RowTop - RaisePx * Px;
    float left = Frame.ParentLeft + Frame.ParentWidth - OverlapPx * Px;

    place.MaxHeight = Frame.BarTop + DesignArea::InnerHeight * Px - top;
    place.Upward = std::floor((place.MaxHeight - BorderPx * Px) / (RowPx * Px)) < MenuPanelModel::MinVisibleRows;
    if (place.Upward) place.MaxHeight = Frame.RowTop - RowPx * Px;

    const float areaRight = Frame.AreaLeft + DesignArea::Width * Px;
    // A child as wide as the room right of its parent still opens there; left of its parent it ends one
    // pixel over it.
    const float roomRight = areaRight - RightMarginPx * Px - left - Px;
    const float roomLeft = Frame.ParentLeft + OverlapPx * Px - Frame.AreaLeft;
    place.MaxWidth = std::max(roomRight, roomLeft);
    const float width = std::min(Frame.ListWidth, place.MaxWidth);

    place.FlippedLeft = left + width + RightMarginPx * Px >= areaRight;
    if (place.FlippedLeft) left = left - width - Frame.ParentWidth + 2 * OverlapPx * Px;

    place.Left = Rounded(left);
    place.Top = place.Upward ? Rounded(Frame.ParentTop + Frame.RowTop + RowPx * Px - ChildHeight(place.MaxHeight))
                             : Rounded(top);
    return place;
}

TopMenuPlacement PlaceTopMenu(int Index) {
    TopMenuPlacement place;
    place.Left = Index * DesignArea::TopButtonPitch + 1;
    place.MaxWidth = 1 + DesignArea::InnerWidth - place.Left;
    return place;
}

} // namespace mdlMenu
