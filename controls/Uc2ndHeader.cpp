/*
 * Draws the second header bar and turns pointer, click and key input into hover looks and Click
 * signals. PartAt maps a point to a button number or a negative Part code, and the mouse, click
 * and key handlers act on that code. Enabled and hover state live in HeaderButtonsModel: each
 * handler changes the model and then calls update(), and paintEvent draws every button from the
 * model's look.
 */
#include "controls/Uc2ndHeader.h"

#include "controls/AccessibleControls.h"
#include "controls/CellLook.h"
#include "controls/ControlFactory.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

using platform::BgrColor;

namespace {

const ControlRegistration<Uc2ndHeader> Uc2ndHeaderRegistration("Uc2ndHeader");

constexpr QSize BarSize(DesignArea::InnerWidth, 20);
constexpr int ButtonHeight = 19;

const QRect LeftTextArea(5, 1, 109, 16);
const QRect MiddleTextArea(122, 1, 440, 17);
// The dark blue strip behind the buttons shows as one-pixel separators between them.
const QRect StripArea(584, 0, 213, ButtonHeight);

struct Button {
    const char* caption;
    QRect background;
};
// Indexed by button number. The backgrounds are 52 or 53 px wide with a one-pixel gap between
// them, and the navy strip shows through the gaps.
const std::array<Button, HeaderButtonsModel::Count> ButtonTable = {{
    {"help", QRect(585, 0, 52, ButtonHeight)},
    {"clear", QRect(638, 0, 52, ButtonHeight)},
    {"print", QRect(691, 0, 53, ButtonHeight)},
    {"mail", QRect(745, 0, 53, ButtonHeight)},
}};

// The caption lies one pixel inside its background at the left and right.
QRect CaptionArea(int button) {
    const QRect& back = ButtonTable[button].background;
    return QRect(back.left() + 1, 1, back.width() - 2, 16);
}

} // namespace

Uc2ndHeader::Uc2ndHeader(QWidget* parent) : ControlBase(parent) {
    FixSize(BarSize);
    setFocusPolicy(Qt::TabFocus);
}

QString Uc2ndHeader::ButtonCaption(int Index) {
    return Index >= 0 && Index < HeaderButtonsModel::Count
               ? QString::fromLatin1(ButtonTable[std::size_t(Index)].caption)
               : QString();
}

QRect Uc2ndHeader::ButtonArea(int Index) {
    return Index >= 0 && Index < HeaderButtonsModel::Count ? ButtonTable[std::size_t(Index)].background : QRect();
}

void Uc2ndHeader::setMiddleText(const QString& MiddleText) {
    middleText_ = MiddleText;
    update(MiddleTextArea);
}

void Uc2ndHeader::SetEnabled(int Button, bool Enabled) {
    buttons_.setEnabled(Button, Enabled);
    update();
}

void Uc2ndHeader::Highlight(short Index) {
    buttons_.Highlight(Index);
    update();
}

void Uc2ndHeader::Clean() {
    buttons_.Clean();
    update();
}

void Uc2ndHeader::ShowLayout() {
    buttons_.SetUp();
    update();
}

int Uc2ndHeader::PartAt(QPoint pos) const {
    for (int button = 0; button < HeaderButtonsModel::Count; ++button) {
        // Buttons are tested before the strip, so the strip only answers for the separator pixels
        // at x 584, 637, 690 and 744.
        if (CaptionArea(button).contains(pos) || ButtonTable[button].background.contains(pos)) {
            return button;
        }
    }
    return HitTest(
        pos,
        {std::pair{OnStrip, StripArea}, std::pair{OnMiddleText, MiddleTextArea}, std::pair{OnLeftText, LeftTextArea}},
        OnSurface);
}

void Uc2ndHeader::mouseMoveEvent(QMouseEvent* event) {
    const int part = PartAt(event->position().toPoint());
    // A move over a button gives it the hover look. A move over the left text keeps the current
    // look, and a move anywhere else drops it.
    if (part >= 0) {
        buttons_.Highlight(part);
    } else if (part != OnLeftText) {
        buttons_.Clean();
    }
    update();
}

void Uc2ndHeader::Clicked(QPoint pressPos, QPoint releasePos) {
    const int part = PartAt(pressPos);
    // Press and release must fall on the same part, so dragging off a button, or onto it, cancels
    // the click.
    if (part != PartAt(releasePos)) {
        return;
    }
    if (part == OnStrip) {
        Clean();
    } else if (part >= 0) {
        // The signal is raised only when the model's Click returns true; the bar repaints either
        // way.
        const bool enabled = buttons_.Click(part);
        update();
        if (enabled) {
            emit Click(short(part));
        }
    }
}

void Uc2ndHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor navy = BgrColor(Palette::Navy);
    // A navy line along the bottom row (y 19) and one at x 116 between the left and middle text
    // areas. The strip is filled before the buttons, so only the gaps stay navy.
    painter.fillRect(QRect(0, 19, BarSize.width(), 1), navy);
    painter.fillRect(QRect(116, 0, 1, BarSize.height()), navy);
    painter.fillRect(StripArea, navy);
    painter.setFont(font());
    for (int button = 0; button < HeaderButtonsModel::Count; ++button) {
        PaintCell(painter, ButtonTable[button].background, CaptionArea(button),
                  QString::fromLatin1(ButtonTable[button].caption), buttons_.LookOf(button));
    }
    DrawLabel(painter, MiddleTextArea, middleText_, navy);
}

void Uc2ndHeader::focusInEvent(QFocusEvent* event) {
    ControlBase::focusInEvent(event);
    // When Tab brings the focus, the model picks a button with step 0, so the bar shows which
    // button Return would press.
    Highlight(buttons_.EnabledButton(0));
}

void Uc2ndHeader::focusOutEvent(QFocusEvent* event) {
    ControlBase::focusOutEvent(event);
    Clean();
}

void Uc2ndHeader::keyPressEvent(QKeyEvent* event) {
    const short button = buttons_.Highlighted();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left steps -1 and Right steps +1 through the model, and AnnounceFocusedPart is then told
        // of the change.
        Highlight(buttons_.EnabledButton(event->key() == Qt::Key_Left ? -1 : 1));
        AnnounceFocusedPart(this);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no highlighted button, or when the model refuses the click, the current highlight
        // is only shown again.
        if (button != HeaderButtonsModel::NoButton && buttons_.Click(button)) {
            update();
            emit Click(button);
            return;
        }
        Highlight(button);
        return;
    default:
        event->ignore();
    }
}
