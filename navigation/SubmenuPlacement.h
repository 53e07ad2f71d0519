#pragma once

// Where the child layer of a clicked menu row opens: beside the row, inside the design area. Positions
// are in twips in the coordinates of the screen that holds the layers.
namespace mdlMenu {

struct SubmenuFrame {
    float ParentLeft = 0;
    float ParentTop = 0;
    float ParentWidth = 0;
    float RowTop = 0;    // the clicked row's offset within its layer
    float BarTop = 0;    // top of the menu bar; the work area ends 598 pixels below it
    float AreaLeft = 0;  // left edge of the work area; the design area ends 800 pixels right of it
    float ListWidth = 0; // the child's widest caption plus the room for its arrow
};

struct SubmenuPlacement {
    int Left = 0;
    int Top = 0;
    float MaxHeight = 0;
    // Fewer than three rows fit below the row: the child grows upward and, when the room above is filled,
    // ends at the bottom edge of the clicked row.
    bool Upward = false;
    // The child would reach the right edge of the design area: it opens left of its parent, or at the left
    // edge of the work area (over its parent) when it is too wide for the room left of its parent.
    bool FlippedLeft = false;
};

// The child overlaps its parent by one pixel and starts two pixels above the clicked row; its height
// limit is the room down to the bottom of the work area, or the room above the row when it opens upward.
SubmenuPlacement PlaceSubmenu(const SubmenuFrame& Frame);

} // namespace mdlMenu
