/*
 * Draws a PageWindowModel and routes input to it. model_ holds the current page, the page count,
 * the two-number window and the hover looks; each change to it is followed by a repaint. Hover and
 * clicks find the part under the pointer with PartAt and call the model. A page the model reports
 * back goes through Report, which repaints and raises Click. Keys turn pages through TurnPage,
 * both on the focused control and through a filter installed on the top window at ShowLayout.
 */
#include "controls/UcPageControl.h"

#include "common/mdlError.h"
#include "controls/AccessibleControls.h"
#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"
#include "controls/LabelText.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using platform::BgrColor;
using platform::PixelsToTwips;
using platform::TwipsToPixels;
using Side = PageWindowModel::Side;

namespace {

const ControlRegistration<UcPageControl> UcPageControlRegistration("UcPageControl");

constexpr QSize ControlSize(78, 18);
constexpr int ArrowSize = 16;
constexpr int BoxSize = 16;
constexpr int TextIndent = 4;

// The two boxes and the three gaps beside them share the room between the arrows evenly. The gap is a third
// of a pixel off whole pixels, so the places are worked out in twips and each rounded to the nearest pixel.
constexpr int RoomTwips = PixelsToTwips(ControlSize.width() - 2 * ArrowSize - 2 * (BoxSize + 2));
// The room is 78 - 2×16 - 2×18 = 10 pixels, so each gap is 10/3 pixels.
constexpr int GapTwips = RoomTwips / 3;
// Indexed by Side, left first. The left box starts at 16 + 3⅓ ≈ 19 px and the right box at 46 - 3⅓
// ≈ 43 px.
constexpr int BoxLeftTwips[2] = {
    PixelsToTwips(ArrowSize) + GapTwips,
    PixelsToTwips(ControlSize.width() - ArrowSize - BoxSize) - GapTwips,
};

QRect ArrowArea(Side side) {
    // The left arrow sits at x 0 and the right arrow at 78 - 16 = 62.
    return QRect(side == Side::Left ? 0 : ControlSize.width() - ArrowSize, 1, ArrowSize, ArrowSize);
}
QRect BoxArea(Side side) { return QRect(TwipsToPixels(BoxLeftTwips[side]), 1, BoxSize, BoxSize); }
// The number is drawn from a little right of the box's left edge, on a label 16 px wide that may reach
// past the box.
QRect NumberArea(Side side) {
    // For the left box, 19⅓ + 4 gives about x 23, so the 16-pixel label ends near 39, past the
    // box's right edge at 35.
    return QRect(TwipsToPixels(BoxLeftTwips[side] + PixelsToTwips(TextIndent)), 1, BoxSize, 14);
}
// The grey frame behind each box, one pixel wider on every side.
QRect FrameArea(Side side) { return BoxArea(side).adjusted(-1, -1, 1, 1); }

// The library's pictures of the arrows: ARROWHEAD 30 + look (left) and 40 + look (right).
constexpr int FirstArrowPicture[2] = {30, 40};

// The order in which every paint loop visits the two sides.
constexpr Side Sides[] = {Side::Left, Side::Right};

} // namespace

UcPageControl::UcPageControl(QWidget* parent) : ControlBase(parent) {
    FixSize(ControlSize);
    setFocusPolicy(Qt::TabFocus);
}

short UcPageControl::CurrentPage() { return model_.CurrentPage(); }

void UcPageControl::setCurrentPage(short CurrentPage) {
    model_.setCurrentPage(CurrentPage);
    update();
}

short UcPageControl::NumberOfPages() { return model_.NumberOfPages(); }

void UcPageControl::setNumberOfPages(short NumberOfPages) {
    model_.setNumberOfPages(NumberOfPages);
    update();
}

void UcPageControl::Clean() {
    model_.Clean();
    update();
}

void UcPageControl::MoveNext() { Report(model_.MoveNext()); }

void UcPageControl::MovePrevious() { Report(model_.MovePrevious()); }

void UcPageControl::TurnPage(bool Forward) {
    const short from = CurrentPage();
    // Nothing moves at either edge, for example going forward from page 5 of 5.
    if (Forward ? from >= NumberOfPages() : from <= PageWindowModel::LowestPage) {
        return;
    }
    // The second step is the one after the window has slid.
    for (int step = 0; step < 2 && CurrentPage() == from; ++step) {
        // Stops as soon as the page changes, so there are at most two moves.
        Forward ? MoveNext() : MovePrevious();
    }
}

bool UcPageControl::eventFilter(QObject* watched, QEvent* event) {
    // Watches the top window only while the pager is visible and enabled; PageUp and PageDown are
    // taken there and go no further.
    if (watched == window() && event->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            TurnPage(key == Qt::Key_PageDown);
            AnnounceSelectedPart(this);
            return true;
        }
    }
    return ControlBase::eventFilter(watched, event);
}

void UcPageControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // Right and PageDown go forward, while Left and PageUp go back.
        TurnPage(event->key() == Qt::Key_Right || event->key() == Qt::Key_PageDown);
        AnnounceFocusedPart(this);
        return;
    default:
        // Other keys are left for the parent.
        event->ignore();
    }
}

void UcPageControl::Report(std::optional<short> page) {
    // Repaints even when the model reports no new page, so a slid window or a new look still
    // shows.
    update();
    if (page) {
        emit Click(*page);
    }
}

void UcPageControl::ShowLayout() {
    window()->installEventFilter(this);
    // The pictures are loaded only on the first show: 30 to 32 for the left arrow and 40 to 42 for
    // the right. A failed load leaves them null, and paintEvent then skips them.
    if (arrows_[Side::Left][0].isNull()) {
        mdlError::Guarded(QStringLiteral("UcPageControl.UserControl_Show"), QString(), [this] {
            for (const Side side : Sides) {
                for (int look = 0; look < 3; ++look) {
                    arrows_[side][look] = LibraryPicture(FirstArrowPicture[side] + look, QStringLiteral("ARROWHEAD"));
                }
            }
        });
    }
    // Each show resets the model's window before the repaint.
    model_.Show();
    update();
}

UcPageControl::Part UcPageControl::PartAt(QPoint pos) const {
    // The number labels come first in the list, then the boxes, arrows and frames, with Background
    // given for a point outside them all.
    return HitTest(pos,
                   {std::pair{Part::LeftBox, NumberArea(Side::Left)},
                    std::pair{Part::RightBox, NumberArea(Side::Right)}, std::pair{Part::LeftBox, BoxArea(Side::Left)},
                    std::pair{Part::RightBox, BoxArea(Side::Right)}, std::pair{Part::LeftArrow, ArrowArea(Side::Left)},
                    std::pair{Part::RightArrow, ArrowArea(Side::Right)}, std::pair{Part::Frame, FrameArea(Side::Left)},
                    std::pair{Part::Frame, FrameArea(Side::Right)}},
                   Part::Background);
}

void UcPageControl::mouseMoveEvent(QMouseEvent* event) {
    switch (PartAt(event->position().toPoint())) {
    case Part::LeftBox:
        model_.PointerOnBox(Side::Left);
        break;
    case Part::RightBox:
        model_.PointerOnBox(Side::Right);
        break;
    case Part::LeftArrow:
        model_.PointerOnArrow(Side::Left);
        break;
    case Part::RightArrow:
        model_.PointerOnArrow(Side::Right);
        break;
    case Part::Background:
        // The background drops every hover look, while the frames keep the current looks and skip
        // the repaint.
        model_.Clean();
        break;
    case Part::Frame:
        return;
    }
    update();
}

void UcPageControl::Clicked(QPoint pressPos, QPoint releasePos) {
    const Part part = PartAt(pressPos);
    // A click counts only when press and release land on the same part; pressing on the left box
    // and releasing on the right arrow does nothing.
    if (part != PartAt(releasePos)) {
        return;
    }
    switch (part) {
    case Part::LeftBox:
        Report(model_.ClickBox(Side::Left));
        break;
    case Part::RightBox:
        Report(model_.ClickBox(Side::Right));
        break;
    case Part::LeftArrow:
        Report(model_.ClickArrow(Side::Left));
        break;
    case Part::RightArrow:
        Report(model_.ClickArrow(Side::Right));
        break;
    case Part::Background:
    case Part::Frame:
        break;
    }
}

void UcPageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Later fills draw over earlier ones: background, then frames, boxes with arrows, numbers and
    // the focus frame.
    painter.fillRect(rect(), BgrColor(Palette::LightGrey));
    for (const Side side : Sides) {
        painter.fillRect(FrameArea(side), BgrColor(Palette::Grey));
    }
    for (const Side side : Sides) {
        const bool current = model_.BoxCurrent(side);
        painter.fillRect(BoxArea(side), BgrColor(current ? Palette::Orange : Palette::BlueGrey));
        // The arrow's look index comes from the model, and a null picture is not drawn.
        const QPixmap& arrow = arrows_[side][int(model_.Arrow(side))];
        if (!arrow.isNull()) {
            painter.drawPixmap(ArrowArea(side).topLeft(), arrow);
        }
    }
    painter.setFont(font());
    for (const Side side : Sides) {
        // A box that holds no page is left without a number.
        if (!model_.HoldsPage(side)) {
            continue;
        }
        const bool current = model_.BoxCurrent(side);
        // Navy on the orange current box, and white on the blue-grey other box.
        DrawLabel(painter, NumberArea(side), QString::number(model_.Number(side)),
                  BgrColor(current ? Palette::Navy : Palette::White));
    }
    if (hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
}
