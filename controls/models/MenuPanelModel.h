#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "controls/ArrowRepeat.h"
#include "controls/DesignArea.h"
#include "controls/models/MenuEntryList.h"

// What one menu-layer panel shows and how it reacts, in pixels and without any widget: the rows and
// their looks, the scroll position and arrows, the highlighted row, the grace time after a child opens and
// the press-and-hold repeat of the arrows. The widget measures the captions, paints what this holds and
// runs the timers whose intervals it hands out.
class MenuPanelModel {
public:
    static constexpr int RowHeight = 18;
    // The columns a panel adds to its widest caption: a leading blank, the submenu arrow and the border.
    static constexpr int ExtraWidth = 25;
    // A panel never outgrows the work area inside the design area's frame.
    static constexpr int MaxPanelWidth = DesignArea::InnerWidth;
    // A panel that scrolls keeps at least one entry row between its two arrow rows.
    static constexpr int MinVisibleRows = 3;
    static constexpr short NoChildOpen = 99;
    static constexpr int GraceIntervalMs = 250;
    static constexpr int GraceTicks = 6;
    static constexpr int RepeatFirstMs = ArrowRepeat::FirstDelayMs;
    static constexpr int RepeatNextMs = ArrowRepeat::IntervalMs;
    static constexpr double ChildPosLeft = 13;
    // A list read as it scrolls reads this many entries at a time: more than the tallest panel shows, so
    // that one read tells whether the list goes on.
    static constexpr int PageRows = DesignArea::Height / RowHeight + 1;
    // A panel lists at most this many entries, as a clicked entry is reported by a 16-bit index.
    static constexpr int MaxEntries = 32767;

    struct Look {
        long fore = 0;
        long back = 0;
        long arrow = 0;
    };

    struct Row {
        int entry = 0; // index in the list of the entry the row shows
        int top = 0;
        bool captionShown = false;
        bool arrowShown = false;
        Look look;
    };

    struct Arrow {
        bool active = false;
        bool hover = false;
    };

    struct RowClick {
        int LocalIndex = 0; // the entry's index in the list, whether or not the panel has scrolled
        QString Button;
        bool Active = false;
        double posLeft = 0;
        int posTop = 0;     // pixels; the top of the clicked row within the panel plus one
        int graceSlot = -1; // the grace timer to (re)start, -1 for none
    };

    enum class Hover { Unchanged, Highlighted, ChildClosed };

    // Layer 0, 1 or 2 sets the layer colour and the caption colour; other values are kept without
    // changing either. Rows already built keep their looks until they are rebuilt or repainted.
    short MenuLayer() const { return layer_; }
    void setMenuLayer(short layer);
    long LayerColour() const { return layerColour_; }
    long CaptionColour() const { return captionColour_; }

    // The list the next build shows: its first Count entries (as many as Entries holds at most), and the
    // reader of the rest when it has one. What is on screen stays as it is until then.
    void SetEntries(const MenuEntryList& List);
    const std::vector<MenuEntry>& PendingEntries() const { return pending_; }
    // The entries the panel has read of the list it shows since its last build: those that fit and those
    // scrolled to, read a page at a time.
    const std::vector<MenuEntry>& Entries() const { return shown_; }

    // The room the captions get in a panel whose widest caption is widestCaption pixels wide and that may
    // be maxWidth pixels wide (0 none; never wider than the work area). A caption wider than the room is cut
    // with an ellipsis, as a row holds one line; a limit narrower than the extra columns leaves no room.
    static int CaptionRoom(int widestCaption, int maxWidth = 0) {
        const int limit = maxWidth == 0 ? MaxPanelWidth : std::min(maxWidth, MaxPanelWidth);
        return std::clamp(widestCaption, 0, std::max(0, limit - ExtraWidth));
    }
    // That panel's width: the caption room and the extra columns.
    static int PanelWidth(int widestCaption, int maxWidth = 0) {
        return ExtraWidth + CaptionRoom(widestCaption, maxWidth);
    }

    // Number of 18-pixel rows, the two arrow rows included, that fit under a height limit in pixels;
    // never fewer than MinVisibleRows.
    static int VisibleRowsUnder(double maxHeight);
    // The height of the panel that scrolls under that limit.
    static int ScrollingHeight(double maxHeight) { return VisibleRowsUnder(maxHeight) * RowHeight + 2; }

    // Lays the rows out for the pending list. widestCaption is the width of the widest caption in pixels,
    // maxHeight the height limit in pixels (0 none; other limits below three rows count as three rows),
    // maxWidth the width limit in pixels (as for CaptionRoom). An empty list changes nothing and returns false.
    // A list with a reader reads as many entries as fit, and one more to know whether it scrolls; without a
    // height limit it reads them all.
    bool Build(int widestCaption, double maxHeight, int maxWidth = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DefWidth() const { return defWidth_; }
    int DefHeight() const { return defHeight_; }
    long PanelBack() const { return panelBack_; }
    bool IsScrolling() const { return scrolling_; }
    int VisibleRows() const { return visibleRows_; }
    int TopIndex() const { return top_; }
    const std::vector<Row>& Rows() const { return rows_; }
    Arrow UpArrow() const { return up_; }
    Arrow DownArrow() const { return down_; }
    long ScrollRowBack(bool up) const { return scrollBack_[up ? 0 : 1]; }

    bool isSet() const { return isSet_; }
    short last() const { return last_; }
    short ActiveSub() const { return activeSub_; }

    // The pointer on entry row r (its caption or its arrow).
    Hover PointerOnRow(int r);
    // A click on entry row r; nothing for a row that shows no entry.
    std::optional<RowClick> ClickRow(int r);
    // After the host handled the click on row r: when the panel was rebuilt meanwhile, the row rests.
    void AfterChildClick(int r);
    // The open child was closed by the host: no child is open and its grace time is over; the row that
    // opened it stays highlighted.
    void ChildClosed();
    // Row r back to its resting look; a row that does not exist is ignored.
    void Clean(int r);
    // Both scroll rows and arrows back to their resting looks.
    void SpecialClean();

    // The pointer on the up (true) or down scroll row or its arrow.
    void PointerOnScrollRow(bool up);
    void StepUp();
    void StepDown();
    // A press on a scroll row: the repeat timer's interval from now.
    int PressScroll(bool up);
    void ReleaseScroll();
    // One tick of the repeat timer: steps when due; returns the timer's interval from now, 0 = stopped.
    int RepeatTick();

    // The grace slot a layer uses: layers 0 and 1 have their own, deeper layers share the last one.
    static int GraceSlot(short layer);
    // One tick of a grace timer; false once the grace time is over (the timer may stop).
    bool GraceTick(int slot);
    bool GraceRunning(int slot) const { return grace_[slot].running; }

private:
    struct Grace {
        bool running = false;
        int ticks = 0;
    };

    // Reads entries of the shown list until it holds entry `last` or the list ends.
    void ReadUpTo(int last);
    void BuildRow(int r, int entry, int top);
    void Refill();
    void Highlight(int r);
    bool HasRow(int r) const { return r >= 0 && r < int(rows_.size()); }
    int LastVisibleEntry() const { return top_ + visibleRows_ - 3; }

    short layer_ = 0;
    long layerColour_ = 0;
    long captionColour_ = 0;
    std::vector<MenuEntry> pending_;
    MenuEntryReader pendingMore_;
    std::vector<MenuEntry> shown_;
    MenuEntryReader more_;

    int width_ = 0;
    int height_ = 0;
    int defWidth_ = 0;
    int defHeight_ = 0;
    long panelBack_ = 0;
    bool scrolling_ = false;
    int visibleRows_ = 0;
    int top_ = 0;
    std::vector<Row> rows_;
    Arrow up_;
    Arrow down_;
    std::array<long, 2> scrollBack_{};

    bool isSet_ = false;
    short last_ = 0;
    short activeSub_ = 0;
    std::array<Grace, 2> grace_{};

    bool repeatHeld_ = false;
    bool repeatFirst_ = false;
    bool repeatUp_ = false;
    int repeatInterval_ = 0;
};
