#pragma once

#include "controls/CellLook.h"
#include "controls/ControlBase.h"

#include <QString>

// One key of the countdown game's alphabet, 24 x 24 px: its letter on a blue-grey face in a navy frame.
// The pointer over the letter, or any button pressed on the face around it, lights the key orange and
// raises Active, again at every move; the key stays lit until the host calls Clean. A click on the face
// raises Click with the key's letter. A Disabled key is grey and takes neither the pointer nor clicks; only
// the host's Highlight still lights it.
class UcLetterButton : public ControlBase {
    Q_OBJECT

public:
    explicit UcLetterButton(QWidget* parent = nullptr);

    // Hides QWidget::setDisabled on purpose: the widget itself stays enabled, so that it can show its grey
    // look. Writing paints the grey look for True and the normal look for False.
    bool Disabled() const { return disabled_; }
    void setDisabled(bool Disabled);

    QString Letter() const { return letter_; }
    void setLetter(const QString& Letter);

    // The normal look again; a disabled key stays grey.
    void Clean();
    // The lit look, then Active, whatever Disabled holds.
    void Highlight();

signals:
    void Active();
    // Letter is a copy of the key's letter.
    void Click(QString Letter);

protected:
    // Each show paints the look that Disabled calls for and keeps the letter.
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(CellLook look);

    bool disabled_ = false;
    QString letter_;
    CellLook look_ = CellLook::Standard;
};
