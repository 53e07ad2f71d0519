#pragma once

#include "controls/ControlBase.h"

#include <QColor>
#include <QString>

// The push button: 87 x 24 px, a centred caption on a coloured field inside a 1-px frame. Six looks
// (PaintStatus): 0 plain, 1 hover, 2 standard, 3 disabled, 4 focus (frame only), 5 focus after hover.
// The button reacts to nothing until the host sets Enabled; several reads repaint it, as noted.
class UcButton : public ControlBase {
    Q_OBJECT

public:
    explicit UcButton(QWidget* parent = nullptr);

    bool isSet() const { return isSet_; }
    void setIsSet(bool isSet) { isSet_ = isSet; }

    // Paints look 0 (true) or 3 (false); the read paints the same before returning. Hides
    // QWidget::setEnabled on purpose: the widget itself stays enabled, so that it can show the disabled look.
    bool Enabled();
    void setEnabled(bool Enabled);

    QString Caption() const { return caption_; }
    void setCaption(const QString& Caption);

    // The resting look; the read paints it before returning.
    int Status();
    void setStatus(int Status);

    // Drops the hover look: back to the look saved when the hover began (5 while the button has the focus).
    void Clean();

signals:
    void ClickButton();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintStatus(int state);
    void Press();

    bool isSet_ = false;
    QString caption_;
    int status_ = 0;
    bool enabled_ = false;
    int saved_ = 0;
    bool hasFocus_ = false;
    bool hover_ = false;
    long frame_;
    long back_;
    long fore_;
};
