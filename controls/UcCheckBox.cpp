#include "controls/UcCheckBox.h"

#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcCheckBox> UcCheckBoxRegistration("UcCheckBox");

constexpr int BoxHeight = 24;
const QRect Box(1, 4, 15, 15);
constexpr int CaptionLeft = 22;
constexpr int CaptionTop = 3;
constexpr int CaptionHeight = 16;

} // namespace

UcCheckBox::UcCheckBox(QWidget* parent) : ControlBase(parent) {
    FixHeight(BoxHeight);
    // Tab reaches the box; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void UcCheckBox::setValue(short Value) {
    value_ = Value;
    Clean();
}

void UcCheckBox::setCaption(const QString& Caption) {
    caption_ = Caption;
    ResizeWidth();
}

QString UcCheckBox::ShownCaption() const { return caption_.value_or(QString::fromLatin1(PlaceholderCaption)); }

void UcCheckBox::ResizeWidth() {
    setFont(VerdanaFont());
    captionWidth_ = TextWidth(font(), ShownCaption()) + 2;
    resize(captionWidth_ + 24, height());
    update();
}

void UcCheckBox::SetWidth(float lclWidth) { resize(qRound(lclWidth), height()); }

void UcCheckBox::Clean() {
    crossShown_ = value_ == 1;
    update();
}

void UcCheckBox::ShowLayout() {
    Clean();
    ResizeWidth();
}

void UcCheckBox::Clicked(QPoint, QPoint) { Press(); }

void UcCheckBox::Press() {
    setValue(Value() != 0 ? 0 : 1);
    emit Click();
    Clean();
}

void UcCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = BgrColor(Palette::LightGrey);
    painter.fillRect(rect(), background);
    // Under the box and the caption, so that the focus hides none of their pixels.
    if (hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
    // A box that takes no click is drawn in the grey of disabled text, so that it does not look choosable.
    const QColor ink = BgrColor(isEnabled() ? Palette::Navy : Palette::Grey);
    painter.setPen(ink);
    painter.drawRect(Box.adjusted(0, 0, -1, -1));
    // Unchecked, the cross is drawn in the background colour, as the strokes are never hidden.
    painter.setPen(QPen(crossShown_ ? ink : background, 2));
    painter.drawLine(3, 6, 13, 16);
    painter.drawLine(3, 16, 13, 6);
    DrawLabel(painter, QRect(CaptionLeft, CaptionTop, captionWidth_, CaptionHeight), ShownCaption(), ink);
}

void UcCheckBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // A held key toggles once, not back and forth while it repeats.
        if (!event->isAutoRepeat()) Press();
        return;
    }
    event->ignore();
}
