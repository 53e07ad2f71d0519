/*
 * SetEntries stages a list; Build copies it to shown_, reads more through the reader as far as the
 * height needs, sizes the panel and lays rows_ out, plainly or between two arrow rows. Pointer and
 * click handlers move the one highlight (last_) and track the open child and its grace slot.
 * StepUp and StepDown, direct or through RepeatTick, shift top_ and refill the rows.
 */
#include "controls/models/MenuPanelModel.h"

#include "common/TrimBlanks.h"
#include "controls/Palette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// In a scrolling panel the first row is the up arrow, so entry rows start one row below the
// 1-pixel border.
constexpr int ScrolledFirstRowTop = 1 + MenuPanelModel::RowHeight;
constexpr int MaxRows = std::numeric_limits<short>::max();
static_assert(MenuPanelModel::MaxEntries <= MaxRows);

} // namespace

void MenuPanelModel::setMenuLayer(short layer) {
    layer_ = layer;
    static constexpr long colours[] = {Palette::Layer0, Palette::Layer1, Palette::Layer2};
    if (layer >= 0 && layer <= 2) {
        layerColour_ = colours[layer];
        captionColour_ = Palette::LayerText;
    }
}

void MenuPanelModel::SetEntries(const MenuEntryList& List) {
    // Takes the least of Count, the entries held and MaxEntries, never below 0: Count 50 with 20
    // entries gives 20.
    const auto count = std::clamp<qsizetype>(List.Count, 0, std::min<qsizetype>(List.Entries.size(), MaxEntries));
    pending_.assign(List.Entries.begin(), List.Entries.begin() + count);
    // A list cut short by its count is whole as far as the panel goes.
    pendingMore_ = count == qsizetype(List.Entries.size()) ? List.More : MenuEntryReader();
}

void MenuPanelModel::ReadUpTo(int last) {
    last = std::min(last, MaxEntries - 1);
    // Reads a page after the last entry held; an empty shown_ gives no entry to read after. A
    // short page means the list has ended, so the reader is dropped.
    while (more_ && int(shown_.size()) <= last && !shown_.empty()) {
        std::vector<MenuEntry> read = more_(shown_.back(), PageRows);
        if (int(read.size()) < PageRows) {
            more_ = {};
        }
        const auto room = std::min<qsizetype>(read.size(), MaxEntries - qsizetype(shown_.size()));
        shown_.insert(shown_.end(), read.begin(), read.begin() + room);
    }
    if (int(shown_.size()) >= MaxEntries) {
        more_ = {};
    }
}

int MenuPanelModel::VisibleRowsUnder(double maxHeight) {
    // Takes off the 2-pixel border: a limit of 200 gives floor(198 / 18) = 11 rows; 40 gives 2,
    // raised to 3.
    const double rows = std::floor((maxHeight - 2) / RowHeight);
    return int(std::clamp<double>(rows, MinVisibleRows, MaxRows));
}

bool MenuPanelModel::Build(int widestCaption, double maxHeight, int maxWidth) {
    if (pending_.empty()) {
        return false;
    }
    shown_ = pending_;
    more_ = pendingMore_;
    // A limit under three rows is raised to ScrollingHeight(0) = 3 * 18 + 2 = 56 pixels.
    const double limit = maxHeight == 0 ? 0 : std::max<double>(maxHeight, ScrollingHeight(0));
    // The entries that fit without scrolling and one more, which tells whether the panel scrolls.
    ReadUpTo(limit == 0 ? MaxEntries : VisibleRowsUnder(limit));
    const int count = int(shown_.size());
    defWidth_ = CaptionRoom(widestCaption, maxWidth);
    width_ = PanelWidth(widestCaption, maxWidth);
    defHeight_ = count * RowHeight + 2;
    height_ = defHeight_;
    if (defWidth_ == 0) {
        defWidth_ = 2;
    }
    panelBack_ = layerColour_;
    scrollBack_ = {layerColour_, layerColour_};
    up_ = {};
    down_ = {};

    // For example, 20 entries need 362 pixels; under a limit of 200 the panel scrolls with 11
    // rows, 200 pixels high, 9 of them entries.
    scrolling_ = limit != 0 && height_ > limit;
    if (scrolling_) {
        visibleRows_ = VisibleRowsUnder(limit);
        height_ = defHeight_ = visibleRows_ * RowHeight + 2;
        rows_.resize(visibleRows_ - 2);
        for (int r = 0; r < int(rows_.size()); ++r) {
            BuildRow(r, r, ScrolledFirstRowTop + RowHeight * r);
        }
        top_ = 0;
        down_.active = true;
    } else {
        top_ = 0;
        rows_.resize(count);
        for (int r = 0; r < count; ++r) {
            BuildRow(r, r, 1 + RowHeight * r);
        }
    }
    activeSub_ = NoChildOpen;
    return true;
}

void MenuPanelModel::BuildRow(int r, int entry, int top) {
    Row& row = rows_[r];
    row.top = top;
    row.look = {captionColour_, layerColour_, layerColour_};
    row.entry = entry;
    row.captionShown = !shown_[entry].IsSeparator();
    row.arrowShown = row.captionShown && shown_[entry].hasChildren;
}

void MenuPanelModel::Refill() {
    for (int r = 0; r < int(rows_.size()); ++r) {
        Row& row = rows_[r];
        row.entry = top_ + r;
        row.captionShown = !shown_[row.entry].IsSeparator();
        row.arrowShown = row.captionShown && shown_[row.entry].hasChildren;
    }
}

void MenuPanelModel::Highlight(int r) {
    if (HasRow(r)) {
        rows_[r].look = {Palette::Navy, Palette::Orange, Palette::Navy};
    }
}

void MenuPanelModel::Clean(int r) {
    if (HasRow(r)) {
        rows_[r].look = {captionColour_, layerColour_, layerColour_};
    }
}

void MenuPanelModel::SpecialClean() {
    scrollBack_ = {layerColour_, layerColour_};
    up_.hover = false;
    down_.hover = false;
}

MenuPanelModel::Hover MenuPanelModel::PointerOnRow(int r) {
    if (activeSub_ == NoChildOpen) {
        if (isSet_) {
            Clean(last_);
        }
        Highlight(r);
        last_ = short(r);
        isSet_ = true;
        if (scrolling_) {
            SpecialClean();
        }
        return Hover::Highlighted;
    }
    // While a child is open, another row closes it only after this layer's grace time; the opening
    // row changes nothing.
    if (grace_[GraceSlot(layer_)].running || r == last_) {
        return Hover::Unchanged;
    }
    Clean(last_);
    Highlight(r);
    last_ = short(r);
    activeSub_ = NoChildOpen;
    isSet_ = true;
    return Hover::ChildClosed;
}

std::optional<MenuPanelModel::RowClick> MenuPanelModel::ClickRow(int r) {
    if (!HasRow(r) || !rows_[r].captionShown) {
        return std::nullopt;
    }
    const Row& row = rows_[r];
    RowClick click;
    click.LocalIndex = row.entry;
    click.Button = mdlCommon::TrimBlanks(shown_[row.entry].caption);
    if (!row.arrowShown) {
        return click;
    }
    click.graceSlot = GraceSlot(layer_);
    grace_[click.graceSlot] = {true, 0};
    // Clicking again on the row whose child is open keeps it highlighted; otherwise the previous
    // row rests.
    if (activeSub_ != r) {
        Clean(last_);
    }
    Highlight(r);
    last_ = short(r);
    isSet_ = true;
    activeSub_ = short(r);
    click.Active = true;
    click.posLeft = ChildPosLeft;
    // One pixel below the row's top: row index 2 of a plain panel sits at 37 and gives 38.
    click.posTop = row.top + 1;
    return click;
}

void MenuPanelModel::AfterChildClick(int r) {
    if (activeSub_ != r) {
        Clean(last_);
    }
}

void MenuPanelModel::ChildClosed() {
    activeSub_ = NoChildOpen;
    grace_[GraceSlot(layer_)] = {};
}

void MenuPanelModel::PointerOnScrollRow(bool up) {
    scrollBack_[up ? 0 : 1] = Palette::Orange;
    (up ? up_ : down_).hover = true;
    Clean(last_);
}

void MenuPanelModel::StepUp() {
    if (!scrolling_ || !up_.active) {
        return;
    }
    if (top_ > 0) {
        --top_;
        Refill();
    }
    // Down is active again while an entry lies past the last visible row; at the top the up arrow
    // goes inactive but keeps its hover.
    down_.active = LastVisibleEntry() < int(shown_.size()) - 1;
    if (top_ == 0) {
        up_ = {false, true};
    }
}

void MenuPanelModel::StepDown() {
    if (!scrolling_ || !down_.active) {
        return;
    }
    // The entry that comes into view, and the one after it to know whether the list goes on.
    ReadUpTo(LastVisibleEntry() + 2);
    if (top_ < int(shown_.size()) - 1) {
        ++top_;
        Refill();
    }
    // The down arrow goes inactive once the last entry read is visible.
    if (LastVisibleEntry() >= int(shown_.size()) - 1) {
        down_ = {false, true};
    }
    up_.active = top_ > 0;
}

int MenuPanelModel::PressScroll(bool up) {
    repeatHeld_ = true;
    // PressScroll and the first tick only set intervals; steps start with the second tick.
    repeatFirst_ = true;
    repeatUp_ = up;
    repeatInterval_ = RepeatFirstMs;
    return repeatInterval_;
}

void MenuPanelModel::ReleaseScroll() { repeatHeld_ = false; }

int MenuPanelModel::RepeatTick() {
    if (!repeatHeld_) {
        repeatInterval_ = 0;
    } else if (repeatFirst_) {
        repeatFirst_ = false;
        repeatInterval_ = RepeatNextMs;
    } else if (repeatUp_) {
        StepUp();
    } else {
        StepDown();
    }
    return repeatInterval_;
}

// Layers below 0 use slot 0; layer 2 and deeper share slot 1.
int MenuPanelModel::GraceSlot(short layer) { return std::clamp<int>(layer, 0, 1); }

bool MenuPanelModel::GraceTick(int slot) {
    Grace& grace = grace_[slot];
    // The GraceTicks-th tick resets the slot, so GraceTick returns false.
    if (++grace.ticks >= GraceTicks) {
        grace = {};
    }
    return grace.running;
}
