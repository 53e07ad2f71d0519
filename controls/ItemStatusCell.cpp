/*
 * Implements the status cell. picture_ records the state in view. PictureArea gives each state's
 * rectangle, used both for painting and for hit-testing clicks, so the clickable area follows the
 * picture shown. paintEvent fills the back, then draws the "?" ring for Open or the loaded pixmap
 * for the other states. ShowPicture, and the cell being shown or hidden, raise MarkChanged.
 */
#include "controls/ItemStatusCell.h"

#include "common/mdlError.h"
#include "controls/AccessibleControls.h"
#include "controls/LabelText.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QEvent>
#include <QPainter>

#include <utility>

using platform::BgrColor;

namespace {

constexpr auto PictureType = "SMILIES";
// Indexed by ItemState value; Open's entry goes unused because Open is drawn, not loaded.
constexpr std::array<int, 4> PictureIds = {0, 5, 1, 2};

// The state pictures' usual size, and the place of the smaller Wrong picture.
constexpr int PictureWidth = 27;
constexpr int PictureHeight = 22;
const QPoint WrongPlace(4, 1);

// The "?" ring inside the Open picture.
const QRect Ring(5, 2, 18, 18);
constexpr qreal QuestionMarkPoints = 11;

} // namespace

ItemStatusCell::ItemStatusCell(QSize size, int pictureLeft, QWidget* parent)
    : ControlBase(parent), pictureLeft_(pictureLeft) {
    FixSize(size);
}

void ItemStatusCell::ShowPicture(ItemState Picture) {
    // exchange stores the new state and returns the old one. A screen reader is told only on a
    // real change, but repainting and MarkChanged happen on every call, even when the state is
    // unchanged.
    const bool changed = std::exchange(picture_, Picture) != Picture;
    update();
    if (changed) AnnounceNameChanged(this);
    emit MarkChanged();
}

bool ItemStatusCell::event(QEvent* event) {
    const bool handled = ControlBase::event(event);
    // ShowToParent and HideToParent come when the cell itself is shown or hidden, not when its
    // window is. The base handles the event first.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) emit MarkChanged();
    return handled;
}

void ItemStatusCell::setWhiteBack(bool White) {
    whiteBack_ = White;
    update();
}

void ItemStatusCell::ShowLayout() {
    // Right's pixmap marks that loading has been done; while it is null, each show tries the load
    // again.
    if (!pictures_[int(ItemState::Right)].isNull()) {
        return;
    }
    // The procedure is named after the parent's class, or the cell's own class when it has no
    // parent, for mdlError::Guarded.
    const QString procedure =
        QString::fromLatin1(parentWidget() ? parentWidget()->metaObject()->className() : metaObject()->className()) +
        QStringLiteral(".UserControl_Show");
    mdlError::Guarded(procedure, QString(), [this] {
        for (const ItemState state : {ItemState::Right, ItemState::Corrected, ItemState::Wrong}) {
            pictures_[int(state)] = LibraryPicture(PictureIds[int(state)], QString::fromLatin1(PictureType));
        }
    });
}

QRect ItemStatusCell::PictureArea(ItemState Picture) const {
    switch (Picture) {
    case ItemState::Open:
        // Open spans the cell's full height, whatever the cell's size.
        return QRect(pictureLeft_, 0, PictureWidth, height());
    case ItemState::Wrong: {
        const QPixmap& wrong = pictures_[int(ItemState::Wrong)];
        // Until it is loaded, Wrong is taken as 20x20 at (4,1), and the other pictures as 27x22 at
        // pictureLeft.
        return QRect(WrongPlace, wrong.isNull() ? QSize(20, 20) : wrong.size());
    }
    default: {
        const QPixmap& shown = pictures_[int(Picture)];
        return QRect(QPoint(pictureLeft_, 0), shown.isNull() ? QSize(PictureWidth, PictureHeight) : shown.size());
    }
    }
}

bool ItemStatusCell::OnPicture(QPoint pos) const { return PictureArea(picture_).contains(pos); }

void ItemStatusCell::Clicked(QPoint pressPos, QPoint releasePos) {
    // Both press and release must lie on the picture. With pictureLeft 3 and Right 27 pixels wide,
    // a press at (10,5) released at (40,5) ends outside columns 3 to 29 and raises nothing.
    if (OnPicture(pressPos) && OnPicture(releasePos)) {
        emit PictureClicked(picture_);
    }
}

void ItemStatusCell::PaintQuestionMark(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, BgrColor(Palette::BlueGrey));
    const QRect ring = Ring.translated(area.topLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(BgrColor(Palette::White), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel, the 1-pixel pen stays inside the 18x18 ring.
    painter.drawEllipse(QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
    painter.setFont(VerdanaFont(QuestionMarkPoints));
    painter.setPen(BgrColor(Palette::White));
    painter.drawText(ring, Qt::AlignCenter, QStringLiteral("?"));
}

void ItemStatusCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole back is filled first, so any part of the cell outside the picture shows the back
    // colour.
    painter.fillRect(rect(), BgrColor(whiteBack_ ? Palette::White : Palette::BlueGrey));
    const QRect area = PictureArea(picture_);
    if (picture_ == ItemState::Open) {
        PaintQuestionMark(painter, area);
    } else {
        painter.drawPixmap(area.topLeft(), pictures_[int(picture_)]);
    }
}
