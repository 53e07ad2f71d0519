/*
 * Draws and drives one menu layer's panel, while MenuPanelModel holds the entries, rows,
 * highlight, scroll state and child bookkeeping. ShowLayout measures the pending captions, lets
 * the model build rows within the limits, resizes to the model's size and cuts the captions. From
 * then on the pointer handlers, the keyboard methods and the timers feed the model, and paintEvent
 * draws what it reports. A pointer position is resolved to an Element: an entry row or a scroll
 * row. A click counts only when press and release resolve to the same Element. Limits and reported
 * sizes cross the interface in twips, and geometry inside is in pixels.
 */
#include "controls/UcMenuTolvane.h"

#include "controls/ArrowHead.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

using platform::BgrColor;
using platform::PixelsToTwips;
using platform::TwipsPerPixel;

namespace {

const ControlRegistration<UcMenuTolvane> UcMenuTolvaneRegistration("UcMenuTolvane");

constexpr int RowHeight = MenuPanelModel::RowHeight;
} // namespace

// There is one grace timer per slot, and each lambda captures its slot, so GraceTimerTick knows
// which one fired. tmrFastScroll_ repeats scrolling while an arrow row is held.
UcMenuTolvane::UcMenuTolvane(QWidget* parent) : ControlBase(parent) {
    for (int slot = 0; slot < int(tmrWait_.size()); ++slot) {
        tmrWait_[slot] = new QTimer(this);
        tmrWait_[slot]->setObjectName(QStringLiteral("tmrWait(%1)").arg(slot));
        connect(tmrWait_[slot], &QTimer::timeout, this, [this, slot] { GraceTimerTick(slot); });
    }
    tmrFastScroll_ = new QTimer(this);
    tmrFastScroll_->setObjectName(QStringLiteral("tmrFastScroll"));
    connect(tmrFastScroll_, &QTimer::timeout, this, &UcMenuTolvane::RepeatTimerTick);
}

// An empty path is replaced by "0" and stored, so later reads return "0" too.
QString UcMenuTolvane::ParentMenu() {
    if (parentMenu_.isEmpty()) {
        parentMenu_ = QStringLiteral("0");
    }
    return parentMenu_;
}

// MaxHeight is turned into pixels for the model, and the model's scrolling height is turned back
// into twips.
float UcMenuTolvane::getHeight() const {
    return float(PixelsToTwips(MenuPanelModel::ScrollingHeight(double(maxHeight_) / TwipsPerPixel)));
}

float UcMenuTolvane::getTextLen(const QString& Text) const {
    return Text.isEmpty() ? 0.0f : float(PixelsToTwips(TextWidth(VerdanaFont(), Text)));
}

void UcMenuTolvane::Clean(int Index) {
    model_.Clean(Index);
    update();
}

void UcMenuTolvane::specialClean() {
    model_.SpecialClean();
    update();
}

float UcMenuTolvane::DefWidth() const { return float(PixelsToTwips(model_.DefWidth())); }
float UcMenuTolvane::DefHeight() const { return float(PixelsToTwips(model_.DefHeight())); }

// The widest pending caption is measured in pixels before Build. Only when Build reports a new
// build is the panel resized and captions_ emptied. The emptying is needed because CutNewCaptions
// appends only past captions_.size(). Otherwise the old size and captions stay.
void UcMenuTolvane::ShowLayout() {
    active_ = false;
    const QFont font = VerdanaFont();
    int widest = 0;
    for (const MenuEntry& entry : model_.PendingEntries()) {
        widest = std::max(widest, TextWidth(font, entry.caption));
    }
    if (model_.Build(widest, double(maxHeight_) / TwipsPerPixel, int(maxWidth_ / TwipsPerPixel))) {
        resize(model_.Width(), model_.Height());
        captions_.clear();
        CutNewCaptions();
    }
    update();
}

void UcMenuTolvane::CutNewCaptions() {
    // Cut once per entry: a caption of many thousand characters would slow every repaint.
    const QFont font = VerdanaFont();
    const auto& entries = model_.Entries();
    // captions_[k] always matches entries[k], which paintEvent relies on. Entries read while
    // scrolling get their caption when they appear.
    for (auto k = captions_.size(); k < qsizetype(entries.size()); ++k) {
        captions_.append(QLatin1Char(' ') + ElidedText(font, entries[k].caption, model_.DefWidth()));
    }
}

void UcMenuTolvane::hideEvent(QHideEvent* event) {
    ControlBase::hideEvent(event);
    active_ = false;
}

// With DefWidth 100, the caption spans x 1 to 123 and the arrow x 110 to 124, so the arrow
// overlaps the caption's right end.
QRect UcMenuTolvane::CaptionRect(const MenuPanelModel::Row& row) const {
    return QRect(1, row.top, model_.DefWidth() + 23, RowHeight);
}

QRect UcMenuTolvane::ArrowRect(const MenuPanelModel::Row& row) const {
    return QRect(model_.DefWidth() + 10, row.top, 15, 14);
}

// With 18-pixel rows, the lower scroll row ends at Height - 2, above the bottom border line.
QRect UcMenuTolvane::ScrollRowRect(bool up) const {
    return QRect(1, up ? 1 : model_.Height() - 19, model_.DefWidth() + 23, RowHeight);
}

// The arrow picture is centred across ExtraWidth + DefWidth, 4 pixels below the top or 15 above
// the bottom.
QRect UcMenuTolvane::ArrowPictureRect(bool up) const {
    const int left = (MenuPanelModel::ExtraWidth + model_.DefWidth() - ArrowHeadSize.width()) / 2;
    return QRect(QPoint(left, up ? 4 : model_.Height() - 15), ArrowHeadSize);
}

// Scroll rows are tested first, so they win over entry rows lying under them. An entry row's index
// is worked out from the first row's top: with the first top at 19, y = 60 gives (60 - 19) / 18 =
// 2. That row counts only if the pointer is on a shown arrow or a shown caption.
UcMenuTolvane::Element UcMenuTolvane::ElementAt(QPoint pos) const {
    if (model_.IsScrolling()) {
        for (const bool up : {true, false}) {
            if (ArrowPictureRect(up).contains(pos) || ScrollRowRect(up).contains(pos)) {
                return {up ? Kind::ScrollUp : Kind::ScrollDown, -1};
            }
        }
    }
    const auto& rows = model_.Rows();
    if (rows.empty() || pos.y() < rows.front().top) {
        return {};
    }
    const int r = (pos.y() - rows.front().top) / RowHeight;
    if (r < int(rows.size())) {
        const MenuPanelModel::Row& row = rows[r];
        if ((row.arrowShown && ArrowRect(row).contains(pos)) || (row.captionShown && CaptionRect(row).contains(pos))) {
            return {Kind::Row, r};
        }
    }
    return {};
}

// None leaves the model and the picture untouched. A row the model reports as having closed the
// open child makes the host close it for this layer.
void UcMenuTolvane::PointerOn(const Element& element) {
    switch (element.kind) {
    case Kind::Row:
        if (model_.PointerOnRow(element.row) == MenuPanelModel::Hover::ChildClosed) {
            emit clearSubmenu(model_.MenuLayer());
        }
        break;
    case Kind::ScrollUp:
    case Kind::ScrollDown:
        model_.PointerOnScrollRow(element.kind == Kind::ScrollUp);
        break;
    case Kind::None:
        return;
    }
    update();
}

void UcMenuTolvane::mouseMoveEvent(QMouseEvent* event) {
    // While the left button is held the element it went down on keeps the pointer, wherever it goes.
    const bool held = event->buttons().testFlag(Qt::LeftButton);
    // When the press landed on nothing, pressed_ is None, and a held drag changes nothing.
    PointerOn(held ? pressed_ : ElementAt(event->position().toPoint()));
}

void UcMenuTolvane::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = ElementAt(event->position().toPoint());
    if (pressed_.kind == Kind::ScrollUp || pressed_.kind == Kind::ScrollDown) {
        // The model decides the first repeat interval for the held arrow.
        tmrFastScroll_->start(model_.PressScroll(pressed_.kind == Kind::ScrollUp));
    }
}

// pressed_ is kept through the base handler and cleared after it; Clicked reads pressed_.
void UcMenuTolvane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        model_.ReleaseScroll();
    }
    ControlBase::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        pressed_ = {};
    }
}

void UcMenuTolvane::Clicked(QPoint, QPoint releasePos) {
    const Element element = pressed_;
    // The release must resolve to the same kind and row as the press, so pressing row 2 and
    // releasing on row 3 does nothing.
    if (element.kind == Kind::None || ElementAt(releasePos) != element) {
        return;
    }
    if (element.kind == Kind::ScrollUp) {
        model_.StepUp();
    } else if (element.kind == Kind::ScrollDown) {
        model_.StepDown();
        // Stepping down can read further entries, so their captions are cut; stepping up cannot
        // add entries.
        CutNewCaptions();
    } else {
        ClickRow(element.row);
    }
    update();
}

// The model returns no click for a row it does not act on. The grace timer starts before the emit,
// and AfterChildClick runs only for entries with children, after the host has heard of the click.
void UcMenuTolvane::ClickRow(int r) {
    if (const auto click = model_.ClickRow(r)) {
        if (click->graceSlot >= 0) {
            tmrWait_[click->graceSlot]->start(MenuPanelModel::GraceIntervalMs);
        }
        update();
        emit Click(short(click->LocalIndex), click->Button, click->Active, float(click->posLeft),
                   float(PixelsToTwips(click->posTop)));
        if (click->Active) {
            model_.AfterChildClick(r);
        }
    }
}

void UcMenuTolvane::StepRow(int Steps) {
    const int rows = int(model_.Rows().size());
    if (rows == 0) {
        return;
    }
    // With no highlighted row, Steps is ignored and row 0 is taken. Each row past an end scrolls
    // the list one step while that arrow is active. With 10 rows, KeyRow 9 and Steps 2, row 11
    // scrolls down twice and ends at 9. If scrolling stops after one step, 10 is clamped to 9.
    int row = KeyRow() < 0 ? 0 : KeyRow() + Steps;
    for (; row >= rows && model_.DownArrow().active; --row) {
        model_.StepDown();
    }
    for (; row < 0 && model_.UpArrow().active; ++row) {
        model_.StepUp();
    }
    CutNewCaptions();
    PointerOn({Kind::Row, std::clamp(row, 0, rows - 1)});
}

void UcMenuTolvane::PressRow() {
    if (KeyRow() >= 0) {
        ClickRow(KeyRow());
        update();
    }
}

void UcMenuTolvane::CloseChild() {
    model_.ChildClosed();
    emit clearSubmenu(model_.MenuLayer());
    update();
}

void UcMenuTolvane::GraceTimerTick(int slot) {
    if (!model_.GraceTick(slot)) {
        tmrWait_[slot]->stop();
    }
}

// A returned interval of 0 ends the repeat. A changed interval restarts the timer at the new pace.
// Captions are cut on each tick because scrolling may read entries.
void UcMenuTolvane::RepeatTimerTick() {
    const int interval = model_.RepeatTick();
    CutNewCaptions();
    if (interval == 0) {
        tmrFastScroll_->stop();
    } else if (interval != tmrFastScroll_->interval()) {
        tmrFastScroll_->start(interval);
    }
    update();
}

void UcMenuTolvane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(model_.PanelBack()));
    painter.setFont(VerdanaFont());
    const QRect dirty = event->rect();
    for (const MenuPanelModel::Row& row : model_.Rows()) {
        const QRect caption = CaptionRect(row);
        // Rows outside the dirty area are skipped. An arrow that reaches one pixel past its
        // caption is still drawn with its row.
        if (!caption.intersects(dirty)) {
            continue;
        }
        if (row.captionShown) {
            painter.fillRect(caption, BgrColor(row.look.back));
            DrawLabel(painter, caption, captions_[row.entry], BgrColor(row.look.fore));
        }
        if (row.arrowShown) {
            DrawLabel(painter, ArrowRect(row), QStringLiteral(">"), BgrColor(row.look.arrow));
        }
    }
    if (model_.IsScrolling()) {
        for (const bool up : {true, false}) {
            painter.fillRect(ScrollRowRect(up), BgrColor(model_.ScrollRowBack(up)));
            const MenuPanelModel::Arrow arrow = up ? model_.UpArrow() : model_.DownArrow();
            // A hovered arrow gets an orange background. An inactive arrow is filled with its own
            // background colour, so only an active one shows blue-grey.
            const long back = arrow.hover ? Palette::Orange : model_.LayerColour();
            const long fill = arrow.active ? Palette::BlueGrey : back;
            painter.drawImage(ArrowPictureRect(up).topLeft(), ArrowHeadPicture(up, fill, back));
        }
    }
    // The border is drawn last, over rows and scroll rows, along the outermost pixels.
    painter.setPen(BgrColor(Palette::LayerBorder));
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(0, 0, 0, bottom);
    painter.drawLine(right, 0, right, bottom);
}
