/*
 * Draws and runs a fixed-size word list entirely in paintEvent, with model_ holding the rows,
 * highlights and picture looks while the host fills its content. ElementAt maps a point to a fixed
 * rectangle; PointerOn turns that into hover and highlight changes. Clicked emits only when press
 * and release hit the same element. While a button is held, pressed_ keeps the pointer on the
 * pressed element. An arrow press starts tmrFastScroll_, whose ticks FastScrollModel paces and
 * turns into repeated ClickBar signals and a final FillInAdditionalDetails.
 */
#include "controls/UcFeldObenc.h"

#include "common/mdlError.h"
#include "controls/AccessibleControls.h"
#include "controls/ArrowHead.h"
#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/WordListPictures.h"
#include "controls/models/EntryPanelLayout.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using platform::BgrColor;

namespace {

// Namespace-scope object built at static initialization with the class's name; the registration
// rests on its constructor.
const ControlRegistration<UcFeldObenc> UcFeldObencRegistration("UcFeldObenc");

// The list's size comes from EntryPanelLayout and is fixed by the constructor, whatever size the
// host asks for.
constexpr QSize ListSize(EntryPanelLayout::Width, EntryPanelLayout::ListHeight);

// Title and column cells are separated by one-pixel gaps, through which the grey background shows.
const QRect TitleCell(1, 1, 329, 22);
const QRect TitleLabel(22, 3, 300, 19);
const QRect SoundCell(331, 1, 43, 22);
const QRect RightTitleCell(375, 1, 210, 22);
const QRect WordColumn(1, 24, 373, 143);
const QRect TypeColumn(375, 24, 189, 143);
const QRect ArrowColumn(565, 24, 20, 115);
constexpr int ArrowLeft = 565;

// Row r's top is 34 + 19r: row 6 runs from y 148 to 164, inside the word column's bottom at 167.
constexpr int FirstRowTop = 34;
constexpr int RowPitch = 19;
constexpr int RowHeight = 16;
constexpr int WordLeft = 22;
constexpr int WordWidth = 200;
constexpr int TypeLeft = 400;
constexpr int TypeWidth = 163;

} // namespace

// Tab focus only, so a click does not take the focus. The timer is created idle and starts on an
// arrow press.
UcFeldObenc::UcFeldObenc(QWidget* parent) : ControlBase(parent) {
    FixSize(ListSize);
    setFocusPolicy(Qt::TabFocus);
    tmrFastScroll_ = new QTimer(this);
    tmrFastScroll_->setObjectName(QStringLiteral("tmrFastScroll"));
    connect(tmrFastScroll_, &QTimer::timeout, this, &UcFeldObenc::FastScrollTick);
}

QRect UcFeldObenc::WordRect(int row) { return QRect(WordLeft, FirstRowTop + RowPitch * row, WordWidth, RowHeight); }
QRect UcFeldObenc::TypeRect(int row) { return QRect(TypeLeft, FirstRowTop + RowPitch * row, TypeWidth, RowHeight); }
QRect UcFeldObenc::PlayRect() { return QRect(QPoint(331, 1), SoundPictureSize); }
QRect UcFeldObenc::SpeakerRect() { return QRect(PlayRect().topRight() + QPoint(1, 0), SoundPictureSize); }
QRect UcFeldObenc::TitleRect() { return TitleLabel; }

// With list height H and arrow height h, the up arrow spans H-2h-2 to H-h-2 and the down arrow
// starts at H-h-1. That leaves one pixel row between them and one below the down arrow.
QRect UcFeldObenc::ArrowRect(bool up) {
    const int h = ArrowHeadSize.height();
    return QRect(QPoint(ArrowLeft, up ? ListSize.height() - 2 * h - 2 : ListSize.height() - h - 1), ArrowHeadSize);
}

// Reading is not passive: ApplyActive resets the arrow's look to its flag before the flag is
// returned.
bool UcFeldObenc::DownActive() {
    model_.ApplyActive(false);
    update();
    return model_.Active(false);
}

void UcFeldObenc::setDownActive(bool DownActive) {
    model_.setActive(false, DownActive);
    update();
}

bool UcFeldObenc::UpActive() {
    model_.ApplyActive(true);
    update();
    return model_.Active(true);
}

void UcFeldObenc::setUpActive(bool UpActive) {
    model_.setActive(true, UpActive);
    update();
}

void UcFeldObenc::setWort(short Index, const QString& Wort) {
    model_.setWort(Index, Wort);
    update();
}

void UcFeldObenc::setEigenschaft(short Index, const QString& Eigenschaft) {
    model_.setEigenschaft(Index, Eigenschaft);
    update();
}

void UcFeldObenc::setTitelObenLinks(const QString& TitelObenLinks) {
    titelObenLinks_ = TitelObenLinks;
    // Only the title label's area is repainted.
    update(TitleLabel);
}

void UcFeldObenc::clearField(bool SetVal) {
    model_.clearField(SetVal);
    update();
}

void UcFeldObenc::Clean() {
    model_.Clean();
    update();
}

void UcFeldObenc::ShowLayout() {
    model_.SetUp();
    update();
}

// The title label is tested first, then each row's word, then its type. The pictures and arrows
// are listed in HitTest ahead of the cells and columns around them; Surface is the fallback.
UcFeldObenc::Element UcFeldObenc::ElementAt(QPoint pos) const {
    if (TitleLabel.contains(pos)) {
        return {Element::Title};
    }
    for (int row = 0; row < WordListModel::ShownRows; ++row) {
        if (WordRect(row).contains(pos)) {
            return {Element::Word, row};
        }
        // A hidden word type lets the pointer through to the column behind it.
        if (model_.Highlighted(row) && TypeRect(row).contains(pos)) {
            return {Element::Type, row};
        }
    }
    return HitTest(
        pos,
        {std::pair{Element{Element::Play}, PlayRect()}, std::pair{Element{Element::Speaker}, SpeakerRect()},
         std::pair{Element{Element::Up}, ArrowRect(true)}, std::pair{Element{Element::Down}, ArrowRect(false)},
         std::pair{Element{Element::TitleCell}, TitleCell}, std::pair{Element{Element::SoundCell}, SoundCell},
         std::pair{Element{Element::RightTitleCell}, RightTitleCell},
         std::pair{Element{Element::WordColumn}, WordColumn}, std::pair{Element{Element::TypeColumn}, TypeColumn},
         std::pair{Element{Element::ArrowColumn}, ArrowColumn}},
        Element{Element::Surface});
}

// Header cells reset the picture looks. The columns also drop the pointer's row highlight. Type
// and Surface return without a repaint, so a row's highlight survives the pointer moving onto its
// shown word type.
void UcFeldObenc::PointerOn(Element element) {
    switch (element.kind) {
    case Element::Word:
        model_.PointerOnRow(element.row);
        break;
    case Element::Play:
    case Element::Speaker:
        model_.PointerOnSound(element.kind == Element::Play);
        break;
    case Element::Up:
    case Element::Down:
        model_.PointerOnArrow(element.kind == Element::Up);
        break;
    case Element::Title:
    case Element::TitleCell:
    case Element::SoundCell:
    case Element::RightTitleCell:
    case Element::ArrowColumn:
        model_.Clean();
        break;
    case Element::WordColumn:
    case Element::TypeColumn:
        model_.clearField(false);
        model_.Clean();
        break;
    case Element::Type:
    case Element::Surface:
        return;
    }
    update();
}

void UcFeldObenc::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held after a press, the pressed element gets the pointer even when it has
    // left it, keeping an arrow's look during a drag.
    PointerOn(pressed_ && event->buttons() != Qt::NoButton ? *pressed_ : ElementAt(event->position().toPoint()));
    event->accept();
}

void UcFeldObenc::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    // A new pressed element is taken only when none is held or this button is the only one down; a
    // second button keeps the first element.
    if (!pressed_ || event->buttons() == event->button()) {
        pressed_ = ElementAt(event->position().toPoint());
        pressedOnDisabledArrow_ = pressed_->IsArrow() && model_.ArrowDisabled(pressed_->kind == Element::Up);
    }
    if (pressed_->IsArrow()) {
        // Each press on an arrow, including a second button's, restarts the timer at the period
        // FastScrollModel gives for the press.
        tmrFastScroll_->start(fastScroll_.Press(pressed_->kind == Element::Up));
    }
}

void UcFeldObenc::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && pressed_->IsArrow()) {
        fastScroll_.Release();
    }
    ControlBase::mouseReleaseEvent(event);
    // pressed_ is cleared only once every button is up, matching the press rule above.
    if (event->buttons() == Qt::NoButton) {
        pressed_.reset();
    }
}

void UcFeldObenc::Clicked(QPoint pressPos, QPoint releasePos) {
    const Element element = ElementAt(pressPos);
    // Element equality includes the row, so pressing on one word and releasing on another does
    // nothing.
    if (!(ElementAt(releasePos) == element)) {
        return;
    }
    switch (element.kind) {
    case Element::Word:
        ChooseRow(element.row);
        break;
    case Element::Play:
        // Play reports activeWord's headword, which may differ from the selected row.
        emit ClickPlay(model_.Wort(model_.activeWord()), model_.activeWord());
        break;
    case Element::Speaker:
        emit ClickSpeaker(true);
        break;
    case Element::Up:
    case Element::Down: {
        // At most one page a press, and none from an arrow that is or became disabled.
        const bool up = element.kind == Element::Up;
        // The disabled flag is taken at press time and again now, so an arrow disabled during the
        // hold also sends nothing.
        if (!pressedOnDisabledArrow_ && !model_.ArrowDisabled(up)) {
            emit ClickBar(up, false);
        }
        break;
    }
    default:
        break;
    }
}

// A row without a headword neither signals nor changes the selection.
void UcFeldObenc::ChooseRow(int row) {
    if (!model_.HasWord(row)) {
        return;
    }
    emit Click(model_.Wort(row), short(row), model_.Eigenschaft(row));
    model_.SelectRow(row);
    update();
}

// Inside the shown rows the key moves the selection. Past the edge it pages once through the
// arrow, unless that arrow is disabled, and picks the same row in the paged list. For example,
// with the selection on row 6, Down and a page that moved the rows by 3 choose row 7 - 3 = 4. With
// row 0, Up and the same move choose -1 + 3 = 2.
void UcFeldObenc::StepByKey(bool down) {
    const int row = model_.selectedRow() + (down ? 1 : -1);
    if (row >= 0 && row < WordListModel::ShownRows) {
        model_.clearField();
        ChooseRow(row);
        return;
    }
    if (model_.ArrowDisabled(!down)) {
        return;
    }
    const WordListModel::Rows before = model_.Shown();
    emit ClickBar(!down, false);
    // Moved compares the rows before ClickBar with those after it, so only a host that pages
    // within its handler changes the selection.
    const int moved = model_.Moved(before, down);
    if (moved > 0) {
        ChooseRow(down ? row - moved : row + moved);
    }
}

void UcFeldObenc::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        StepByKey(event->key() == Qt::Key_Down);
        // The focused part is announced after each step for accessibility clients.
        AnnounceFocusedPart(this);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ChooseRow(model_.selectedRow());
        return;
    // Tab and other keys go to ControlBase.
    default:
        ControlBase::keyPressEvent(event);
    }
}

void UcFeldObenc::FastScrollTick() {
    // The model is told whether the held arrow is disabled. A period of 0 ends the hold, and a
    // changed period restarts the timer at that period.
    const FastScrollModel::Tick tick = fastScroll_.OnTick(model_.ArrowDisabled(fastScroll_.scrollUp()));
    if (tick.period == 0) {
        tmrFastScroll_->stop();
    } else if (tick.period != tmrFastScroll_->interval()) {
        tmrFastScroll_->start(tick.period);
    }
    // A failure in the host's handler must not stop the hold, nor reach the event loop; the host reports its
    // own failures, and one step of a held scroll is taken again by the next tick.
    mdlError::IgnoringFailure([&] {
        switch (tick.event) {
        case FastScrollModel::Event::ClickBar:
            emit ClickBar(tick.up, true);
            break;
        case FastScrollModel::Event::FillInAdditionalDetails:
            emit FillInAdditionalDetails();
            break;
        case FastScrollModel::Event::None:
            break;
        }
    });
}

// Everything is drawn each time: grey background, light-grey header and arrow cells, white
// columns, then labels. A highlighted row is orange and also shows its word type.
void UcFeldObenc::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    for (const QRect& cell : {TitleCell, RightTitleCell, ArrowColumn}) {
        painter.fillRect(cell, BgrColor(Palette::LightGrey));
    }
    painter.fillRect(SoundCell, BgrColor(Palette::BlueGrey));
    painter.fillRect(WordColumn, BgrColor(Palette::White));
    painter.fillRect(TypeColumn, BgrColor(Palette::White));

    const QColor navy = BgrColor(Palette::Navy);
    const QColor orange = BgrColor(Palette::Orange);
    painter.setFont(VerdanaFont());
    DrawLabel(painter, TitleLabel, titelObenLinks_, navy);
    for (int row = 0; row < WordListModel::ShownRows; ++row) {
        const bool highlighted = model_.Highlighted(row);
        DrawLabel(painter, WordRect(row), model_.Wort(row), highlighted ? orange : navy);
        if (highlighted) {
            DrawLabel(painter, TypeRect(row), model_.Eigenschaft(row), orange);
        }
    }

    painter.drawImage(PlayRect().topLeft(), PlayPicture(model_.PlayLook() == WordListModel::Look::Hover));
    painter.drawImage(SpeakerRect().topLeft(), SpeakerPicture(model_.SpeakerLook() == WordListModel::Look::Hover));
    for (const bool up : {true, false}) {
        const bool hover = model_.ArrowLook(up) == WordListModel::Look::Hover;
        painter.drawImage(ArrowRect(up).topLeft(), ScrollArrowPicture(up, !model_.ArrowDisabled(up), hover));
    }
    // The focus frame surrounds the word column only.
    if (hasFocus()) {
        DrawFocusFrame(painter, WordColumn);
    }
}
