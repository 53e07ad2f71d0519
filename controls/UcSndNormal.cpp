/*
 * A typed-answer item for listening drills. It adds a play button painted over the row from two
 * lazily loaded pictures, one at rest and one under the pointer. Mouse moves, box moves caught by
 * the event filter, Clean and clean1 switch playHover_, and a click or play key raises play. The
 * answer is checked with TypedAnswer::MatchesTrimmedLower against the solution.
 */
#include "controls/UcSndNormal.h"

#include "common/mdlError.h"
#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/LibraryPictures.h"
#include "controls/PlayKey.h"
#include "controls/models/TypedAnswer.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

const ControlRegistration<UcSndNormal> UcSndNormalRegistration("UcSndNormal");

constexpr ItemCheckCycle::Rules SoundRules{};

// The play button sits between the answer back (x 30 to 379) and the status cell at x 403.
const QRect NormalPlayButton(381, 1, 21, 22);

constexpr TypedAnswerItem::RowPlaces SoundPlaces{.answerBack = QRect(30, 1, 350, 22),
                                                 .answerBox = QRect(32, 3, 345, 19)};

} // namespace

UcSndNormal::UcSndNormal(QWidget* parent)
    : TypedAnswerItem(QSize(431, 24), QRect(403, 1, 27, 22), 0, SoundRules, parent),
      txtSolution_(AdoptAnswerLine(this)) {
    // The box reports the pointer passing over it, which puts the play button to rest.
    txtSolution_->setMouseTracking(true);
}

void UcSndNormal::Clean() {
    TypedAnswerItem::Clean();
    clean1();
}

void UcSndNormal::clean1() { setPlayHover(false); }

// The repaint is asked for only on a real change, so a stream of moves over the button does not
// keep invalidating it.
void UcSndNormal::setPlayHover(bool Hover) {
    if (playHover_ != Hover) {
        playHover_ = Hover;
        update(NormalPlayButton);
    }
}

// The pictures are loaded inside mdlError::Guarded under this name. While the first picture is
// still null, each show tries again, and the row is laid out either way.
void UcSndNormal::ShowLayout() {
    if (playPictures_[0].isNull()) {
        mdlError::Guarded(QStringLiteral("UcSndNormal.UserControl_Show"), QString(),
                          [this] { playPictures_ = PlayButtonPictures(); });
    }
    ShowRow(SoundPlaces);
}

// play is emitted before the focus moves into the box.
void UcSndNormal::Clicked(QPoint pressPos, QPoint releasePos) {
    if (NormalPlayButton.contains(pressPos) && NormalPlayButton.contains(releasePos)) {
        emit play();
        txtSolution_->setFocus();
    }
}

void UcSndNormal::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (NormalPlayButton.contains(pos)) {
        setPlayHover(true);
    } else if (look_.answerBack.contains(pos) || Cell()->OnPicture(Cell()->mapFromParent(pos))) {
        setPlayHover(false);
    }
}

// Moves over the box go to the box, not to this item, so they are caught here and then passed on
// to the base filter.
bool UcSndNormal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSolution_ && event->type() == QEvent::MouseMove) {
        setPlayHover(false);
    }
    return TypedAnswerItem::eventFilter(watched, event);
}

// A play key raises play and is not passed to the base; every other key is.
void UcSndNormal::keyPressEvent(QKeyEvent* event) {
    if (!IsPlayKey(*event)) return TypedAnswerItem::keyPressEvent(event);
    emit play();
}

QString UcSndNormal::ReadQuestion() const { return HeardQuestion(); }

// Index 1 is the hover picture.
void UcSndNormal::PaintOver(QPainter& painter) {
    painter.drawPixmap(NormalPlayButton.topLeft(), playPictures_[playHover_ ? 1 : 0]);
}

bool UcSndNormal::AnswerIsRight() { return TypedAnswer::MatchesTrimmedLower(BoxText(), Solution()); }
