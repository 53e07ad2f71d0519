#pragma once

#include "controls/ControlBase.h"

#include <QString>

#include <optional>

class QLineEdit;
class QPainter;

// What the two captioned text entry controls share: a caption label, a single-line entry box without a
// frame of its own, the password mask and the caption highlight. Each twin lays the two out itself.
class CaptionedEntry : public ControlBase {
    Q_OBJECT

public:
    // True: every character of the entry shows as "*"; Text still returns the real characters.
    bool Password() const { return password_; }
    void setPassword(bool Password);

    // Written: stored and shown at once, without a new layout.
    QString Caption() const { return caption_.value_or(QString()); }
    void setCaption(const QString& Caption);

    QString Text() const;
    void setText(const QString& Text);

    // Selects the whole entry when it holds text, then puts the keyboard focus into it.
    void setSpecialFocus();

    // True: caption in orange, otherwise in navy.
    void setHighlight(bool State);

    // The entry box, for a host that needs the widget itself.
    QLineEdit* TextBox() const { return txtText_; }

protected:
    explicit CaptionedEntry(int height, QWidget* parent);

    QString ShownCaption() const;
    void PaintCaption(QPainter& painter, const QRect& label) const;

    QLineEdit* txtText_;

private:
    std::optional<QString> caption_;
    bool password_ = false;
    bool highlighted_ = false;
};
