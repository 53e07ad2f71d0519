#pragma once

#include "controls/ControlBase.h"
#include "controls/models/MenuPanelModel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QTimer;

// The drop-down panel of one menu layer: one 18-pixel row per entry of the list the host gives it, sized to
// its widest caption, scrolling between two arrow rows when the list is taller than MaxHeight. It highlights
// the row under the pointer (until the host calls Clean or the pointer moves on), keeps an opened child for a
// short grace time, and reports clicks; opening, placing and closing child panels is the host's work.
// The rows are built each time the panel is shown, from the list last given to SetEntries.
class UcMenuTolvane : public ControlBase {
    Q_OBJECT

public:
    explicit UcMenuTolvane(QWidget* parent = nullptr);

    // 0, 1 or 2 picks the layer's colours for rows built or repainted from now; other values keep them.
    short MenuLayer() const { return model_.MenuLayer(); }
    void setMenuLayer(short MenuLayer) { model_.setMenuLayer(MenuLayer); }

    // Height limit in twips; 0 means none. A limit that leaves fewer than three rows counts as three rows.
    float MaxHeight() const { return maxHeight_; }
    void setMaxHeight(float MaxHeight) { maxHeight_ = MaxHeight; }
    // Width limit in twips, the room the host gives the panel where it opens; 0 means the work area's width.
    // Captions wider than the room left beside the arrow column are cut with an ellipsis.
    float MaxWidth() const { return maxWidth_; }
    void setMaxWidth(float MaxWidth) { maxWidth_ = MaxWidth; }

    // The path of this panel's menu, kept for the host; read while empty it becomes "0".
    QString ParentMenu();
    void setParentMenu(const QString& ParentMenu) { parentMenu_ = ParentMenu; }

    // Keeps the list for the next show. A list with a reader of the rest shows what fits and reads on as it
    // is scrolled; its width follows the entries it was given, and a wider caption read later is cut.
    void SetEntries(const MenuEntryList& List) { model_.SetEntries(List); }
    // Keeps the first NoEntries1 entries of Entries1 for the next show.
    void SetEntries(const std::vector<MenuEntry>& Entries1, int NoEntries1) {
        model_.SetEntries({NoEntries1, Entries1, {}});
    }

    // The height in twips of a scrolling panel under the current MaxHeight, whatever the list.
    float getHeight() const;
    // Width in twips of Text in the panel's font; 0 for "".
    float getTextLen(const QString& Text) const;

    // Row Index back to its resting look; a row that does not exist is ignored.
    void Clean(int Index);
    // The scroll rows and their arrows back to their resting looks.
    void specialClean();

    // Kept for the host; the panel clears it whenever it is shown or hidden.
    bool Active() const { return active_; }
    void setActive(bool Active) { active_ = Active; }
    // Kept for the host, which sets it while this panel's child is open.
    bool SubMenuActive() const { return subMenuActive_; }
    void setSubMenuActive(bool SubMenuActive) { subMenuActive_ = SubMenuActive; }

    // Stored for the host; the panel itself does not use them.
    short gotChild() const { return gotChild_; }
    void setgotChild(short gotChild) { gotChild_ = gotChild; }
    short ActiveMenu() const { return activeMenu_; }
    void setActiveMenu(short ActiveMenu) { activeMenu_ = ActiveMenu; }
    // Accepted from hosts that still set it; the panel keeps its own timings.
    void settmrInterval(int /*Interval*/) {}

    bool isSet() const { return model_.isSet(); }
    short last() const { return model_.last(); }
    short ActiveSub() const { return model_.ActiveSub(); }
    // Width of the widest caption and the panel's height as last built, in twips.
    float DefWidth() const;
    float DefHeight() const;

    // What the panel shows (rows, scroll position, arrows), for inspection.
    const MenuPanelModel& Model() const { return model_; }

    // The keyboard's road to the rows, the pointer's own. KeyRow: the highlighted row, -1 for none.
    int KeyRow() const { return model_.isSet() ? model_.last() : -1; }
    // Highlights the row Steps rows below (above, when negative) the highlighted one, or the first row when
    // none is, as the pointer entering it does; the list scrolls to bring it into view and stops at its ends.
    void StepRow(int Steps);
    // Clicks the highlighted row.
    void PressRow();
    // The child this panel opened was closed from the keyboard: the panel forgets it (its grace time too)
    // and asks the host to close it, as the pointer moving on does.
    void CloseChild();

signals:
    // An entry row was clicked. LocalIndex: the entry's index in the list. Button: its caption without the
    // blanks at both ends. Active: the entry has children; then posLeft is 13 and posTop the top of the
    // row within the panel plus one pixel, in twips; for a leaf both are 0.
    void Click(short LocalIndex, const QString& Button, bool Active, float posLeft, float posTop);
    // The pointer moved on from the row whose child is open, after the grace time. ParentMenu: MenuLayer.
    void clearSubmenu(short ParentMenu);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { None, Row, ScrollUp, ScrollDown };
    struct Element {
        Kind kind = Kind::None;
        int row = -1;
        bool operator==(const Element&) const = default;
    };

    Element ElementAt(QPoint pos) const;
    QRect CaptionRect(const MenuPanelModel::Row& row) const;
    QRect ArrowRect(const MenuPanelModel::Row& row) const;
    QRect ScrollRowRect(bool up) const;
    QRect ArrowPictureRect(bool up) const;
    void PointerOn(const Element& element);
    void ClickRow(int r);
    void GraceTimerTick(int slot);
    void RepeatTimerTick();
    // Cuts the captions of the entries read since the last cut.
    void CutNewCaptions();

    MenuPanelModel model_;
    // The caption each entry read so far shows: a leading blank and the caption, cut to the panel's room.
    QStringList captions_;
    short gotChild_ = 0;
    short activeMenu_ = 0;
    float maxHeight_ = 0;
    float maxWidth_ = 0;
    QString parentMenu_;
    bool active_ = false;
    bool subMenuActive_ = false;
    Element pressed_;
    std::array<QTimer*, 2> tmrWait_{};
    QTimer* tmrFastScroll_ = nullptr;
};
