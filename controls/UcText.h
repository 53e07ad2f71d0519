#pragma once

#include "controls/CaptionedEntry.h"

// The compact twin of UcTextField: 24 px high, the caption on the left and a small centred entry box
// (holding "10" at first) on its right; the control fits its width to both. Rearange lays them out again
// after the caption has changed, with a wider box.
class UcText : public CaptionedEntry {
    Q_OBJECT

public:
    explicit UcText(QWidget* parent = nullptr);

    void Rearange();

protected:
    void ShowLayout() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange(int captionHeight, int boxWidth, QPoint frameTopLeftFromBox);

    QRect captionLabel_;
    QRect frame_;
};
