/*
 * A letter-box word item for listening screens, built on WordAssociationItem with a layout that
 * has no prompt. It paints a play button over the row from two pictures loaded once. Its hover
 * look follows the pointer and clean1, and a click or play key raises play. Clean empties the
 * stored audio path through ForgetOwnValues.
 */
#include "controls/UcSndWordAssociation.h"

#include "common/mdlError.h"
#include "controls/ControlFactory.h"
#include "controls/LibraryPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const ControlRegistration<UcSndWordAssociation> UcSndWordAssociationRegistration("UcSndWordAssociation");

// The play button lies between the letters back (x 30 to 262) and the status cell at x 286.
const QRect AssociationPlayButton(264, 1, 21, 22);

} // namespace

// The empty prompt rectangles leave the item without a prompt box.
UcSndWordAssociation::UcSndWordAssociation(QWidget* parent)
    : WordAssociationItem({.size = QSize(315, 24),
                           .promptBack = {},
                           .prompt = {},
                           .lettersBack = QRect(30, 1, 233, 22),
                           .firstBoxLeft = 32,
                           .statusCell = QPoint(286, 1)},
                          parent) {}

void UcSndWordAssociation::clean1() { setPlayHover(false); }

void UcSndWordAssociation::setPlayHover(bool Hover) {
    if (playHover_ != Hover) {
        playHover_ = Hover;
        update(AssociationPlayButton);
    }
}

// The base layout runs first. playHover_ is then reset directly, not through setPlayHover, so no
// extra repaint is requested here.
void UcSndWordAssociation::ShowLayout() {
    WordAssociationItem::ShowLayout();
    if (playPictures_[0].isNull()) {
        mdlError::Guarded(QStringLiteral("UcSndWordAssociation.UserControl_Show"), QString(),
                          [this] { playPictures_ = PlayButtonPictures(); });
    }
    playHover_ = false;
}

// The focus moves before play is emitted, so the host already finds the focus in a letter box when
// it reacts.
void UcSndWordAssociation::Clicked(QPoint pressPos, QPoint releasePos) {
    if (AssociationPlayButton.contains(pressPos) && AssociationPlayButton.contains(releasePos)) {
        FocusForPlay();
        emit play();
    }
}

// A play key raises play and stops there; other keys go to the base.
void UcSndWordAssociation::keyPressEvent(QKeyEvent* event) {
    if (!IsPlayKey(*event)) return WordAssociationItem::keyPressEvent(event);
    emit play();
}

void UcSndWordAssociation::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (AssociationPlayButton.contains(pos)) {
        setPlayHover(true);
    } else if (!childAt(pos) && !OnLabelCell(pos)) {
        // The letters cell and the grey between the cells; the boxes and the status cell are no part of them.
        clean1();
    }
}

// Index 1 is the hover picture.
void UcSndWordAssociation::PaintOver(QPainter& painter) {
    painter.drawPixmap(AssociationPlayButton.topLeft(), playPictures_[playHover_ ? 1 : 0]);
}
