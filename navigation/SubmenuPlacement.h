#pragma once

// Where a menu layer opens and how wide it may grow: layer 0 under its top button, the child layer of a
// clicked row beside that row; both inside the design area.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// Positions of a child are in twips in the coordinates of the screen that holds the layers.
struct SubmenuFrame {
    float ParentLeft = 0;
    float ParentTop = 0;
    float ParentWidth = 0;
    float RowTop = 0;    // the clicked row's offset within its layer
    float BarTop = 0;    // top of the menu bar; the work area ends 598 pixels below it
    float AreaLeft = 0;  // left edge of the work area; the design area ends 800 pixels right of it
    float ListWidth = 0; // the child's widest caption plus the room for its arrow
};

// Where layer 0 of top button Index opens under the menu bar, and the room it has: from there to the right
// edge of the work area. Pixels from the design area's left edge.
struct TopMenuPlacement {
    int Left = 0;
    int MaxWidth = 0;
};
TopMenuPlacement PlaceTopMenu(int Index);

struct SubmenuPlacement {
    int Left = 0;
    int Top = 0;
    float MaxHeight = 0;
    // Fewer than three rows fit below the row: the child grows upward and, when the room above is filled,
    // ends at the bottom edge of the clicked row.
    bool Upward = false;
    // The child would reach the right edge of the design area: it opens left of its parent.
    bool FlippedLeft = false;
    // The child's width limit: the wider of the rooms right and left of its parent, so that it never covers
    // the rows it hangs from (but for the narrowest panel beside a parent that leaves no room for it).
    float MaxWidth = 0;
};

// The child overlaps its parent by one pixel and starts two pixels above the clicked row; its height
// limit is the room down to the bottom of the work area, or the room above the row when it opens upward.
// It is ListWidth wide, or MaxWidth when that is less.
SubmenuPlacement PlaceSubmenu(const SubmenuFrame& Frame);

} // namespace mdlMenu
