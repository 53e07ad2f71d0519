/*
 * Builds what the two captioned entry controls share: a frameless line edit in navy on white that
 * takes the control's focus, a caption stored here and painted by each twin into the label it lays
 * out, and a password mask forced to "*". The caption is orange while highlighted, otherwise navy,
 * and it falls back to a placeholder until one is written.
 */
#include "controls/CaptionedEntry.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>

using platform::BgrColor;

namespace {

// The mask of a password entry is "*", whatever the platform's style would use.
class AsteriskMaskStyle : public QProxyStyle {
public:
    // The mask is "*" with a delay of zero, so a typed character is hidden at once instead of
    // showing for a moment first; every other hint comes from the platform's style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_LineEdit_PasswordMaskDelay:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

CaptionedEntry::CaptionedEntry(int height, QWidget* parent) : ControlBase(parent), txtText_(new QLineEdit(this)) {
    FixHeight(height);
    // The style is parented to the box so it is deleted with it, since setStyle leaves the style's
    // ownership with the caller.
    auto* style = new AsteriskMaskStyle;
    style->setParent(txtText_);
    txtText_->setStyle(style);
    txtText_->setFrame(false);
    txtText_->setFont(VerdanaFont());
    QPalette colours = txtText_->palette();
    colours.setColor(QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Base, BgrColor(Palette::White));
    txtText_->setPalette(colours);
    // Focus given to the control passes on to the box, so the control's setFocus puts the cursor
    // into the entry.
    setFocusProxy(txtText_);
}

void CaptionedEntry::setPassword(bool Password) {
    password_ = Password;
    txtText_->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
}

// The caption names both the box and the control, so a screen reader finds the name whichever of
// the two it reaches.
void CaptionedEntry::setCaption(const QString& Caption) {
    caption_ = Caption;
    // A screen reader names the box by the caption over it.
    txtText_->setAccessibleName(Caption);
    setAccessibleName(Caption);
    update();
}

QString CaptionedEntry::Text() const { return txtText_->text(); }

void CaptionedEntry::setText(const QString& Text) { txtText_->setText(Text); }

void CaptionedEntry::setSpecialFocus() {
    // Empty text is left unselected; otherwise the whole text is selected, so the next keystroke
    // replaces it.
    if (!txtText_->text().isEmpty()) {
        txtText_->setSelection(0, int(txtText_->text().size()));
    }
    txtText_->setFocus();
}

void CaptionedEntry::setHighlight(bool State) {
    highlighted_ = State;
    update();
}

// A caption never written shows the placeholder, while Caption returns an empty string; a caption
// written as empty stays empty.
QString CaptionedEntry::ShownCaption() const { return caption_.value_or(QString::fromLatin1(PlaceholderCaption)); }

void CaptionedEntry::PaintCaption(QPainter& painter, const QRect& label) const {
    painter.setFont(VerdanaFont());
    DrawLabel(painter, label, ShownCaption(), BgrColor(highlighted_ ? Palette::Orange : Palette::Navy));
}
