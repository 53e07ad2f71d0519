#pragma once

#include "controls/ControlBase.h"

#include <QColor>
#include <QString>

// The push button: 87 x 24 px, a centred caption on a coloured field inside a 1-px frame, in one of six
// looks. The button reacts to nothing until the host sets Enabled; several reads repaint it, as noted.
class UcButton : public ControlBase {
    Q_OBJECT

public:
    // The looks, numbered as the stored status: Focus turns only the frame orange; a number beyond the
    // last turns the frame navy and changes nothing else.
    enum class Look { Plain = 0, Hover = 1, Standard = 2, Disabled = 3, Focus = 4, FocusAfterHover = 5 };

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
    Look Status();
    void setStatus(Look Status);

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
    void PaintStatus(Look state);
    void Press();

    bool isSet_ = false;
    QString caption_;
    Look status_ = Look::Plain;
    bool enabled_ = false;
    Look saved_ = Look::Plain;
    bool hasFocus_ = false;
    bool hover_ = false;
    long frame_;
    long back_;
    long fore_;
};
