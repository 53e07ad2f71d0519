/*
 * A dialog title bar that paints a caption on blue-grey and a close picture. Both rectangles are
 * computed from the current size in ShowLayout, and PartAt uses them to switch the close picture's
 * hover look. A click on the close picture emits CancelClick and sets clickMark_, which Clean
 * later uses to restore the normal look. Presses elsewhere emit MouseDown, which MoveWindowOnDrag
 * can turn into dragging the window.
 */
#include "controls/UcStdHeader.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/WindowPictures.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcStdHeader> UcStdHeaderRegistration("UcStdHeader");

constexpr int StdHeaderHeight = 23;
constexpr int PictureSize = 12;

} // namespace

UcStdHeader::UcStdHeader(QWidget* parent) : ControlBase(parent) { FixHeight(StdHeaderHeight); }

void UcStdHeader::setCaption(const QString& Caption) {
    caption_ = Caption;
    update();
}

void UcStdHeader::Clean() {
    if (clickMark_) {
        ShowHoverLook(false);
        clickMark_ = false;
    }
}

void UcStdHeader::MoveWindowOnDrag() {
    // Each call adds one more connection, and the press stores the window's position at that
    // moment.
    connect(this, &UcStdHeader::MouseDown, this, [this](int Button) {
        if (Button != 1) return;
        movingWindow_ = true;
        windowAtPress_ = window()->pos();
    });
}

void UcStdHeader::ShowLayout() {
    // Rectangles follow the current size. For width 300: title 3,3 292 x 18; top = (23 - 12) / 2 =
    // 5; close at 283,5 12 x 12.
    title_ = QRect(3, 3, width() - 8, 18);
    const int top = (height() - PictureSize) / 2;
    close_ = QRect(width() - PictureSize - top, top, PictureSize, PictureSize);
    hoverLook_ = false;
    clickMark_ = false;
    // The close pictures are built once and kept across shows.
    if (closeNormal_.isNull()) {
        closeNormal_ = ClosePicture(false);
        closeHover_ = ClosePicture(true);
    }
    update();
}

UcStdHeader::Part UcStdHeader::PartAt(QPoint pos) const {
    // The close picture lies inside the title rectangle, so Close must be tested first.
    return HitTest(pos, {std::pair{Part::Close, close_}, std::pair{Part::Title, title_}}, Part::Background);
}

void UcStdHeader::ShowHoverLook(bool hover) {
    if (hoverLook_ != hover) {
        hoverLook_ = hover;
        update(close_);
    }
}

void UcStdHeader::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    // A button code of 0 emits nothing, and presses on the close picture are not reported, so a
    // drag never starts there.
    const int button = ButtonCode(event->button());
    if (button != 0 && PartAt(event->position().toPoint()) != Part::Close) {
        emit MouseDown(button);
    }
}

void UcStdHeader::mouseMoveEvent(QMouseEvent* event) {
    if (movingWindow_) {
        // The window moves by the pointer's travel since the press. For example, window at
        // (100,100), press at (150,110) and pointer at (170,130) move it to (120,120). Hover
        // handling is skipped while dragging.
        window()->move(windowAtPress_ + event->globalPosition().toPoint() - LastPressGlobal());
        return;
    }
    switch (PartAt(event->position().toPoint())) {
    case Part::Close:
        ShowHoverLook(true);
        break;
    case Part::Title:
        Clean();
        ShowHoverLook(false);
        break;
    case Part::Background:
        ShowHoverLook(false);
        break;
    }
}

void UcStdHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The drag ends before the base handles the release.
    movingWindow_ = false;
    ControlBase::mouseReleaseEvent(event);
}

void UcStdHeader::Clicked(QPoint pressPos, QPoint releasePos) {
    if (close_.contains(pressPos) && close_.contains(releasePos)) {
        emit CancelClick();
        // The mark lets Clean restore the normal look later.
        clickMark_ = true;
    }
}

void UcStdHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::BlueGrey));
    painter.setPen(BgrColor(Palette::Navy));
    // y 22 is the bottom row of the 23 px bar.
    painter.drawLine(0, 22, width(), 22);
    painter.setFont(VerdanaFont());
    DrawLabel(painter, title_, caption_, BgrColor(Palette::White));
    painter.drawPixmap(close_.topLeft(), hoverLook_ ? closeHover_ : closeNormal_);
}
