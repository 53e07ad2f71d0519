#pragma once

#include "controls/ControlBase.h"

#include <QColor>
#include <QRect>

#include <bitset>

// The rectangle of fill step k (of 100) on a bar widthTwips wide, in twips on the bar's surface:
// from (15 + k * s, 15) to (15 + (k + 1) * s, 160), s being a hundredth of the width.
QRect ProgressStepTwips(int k, int widthTwips);

// A horizontal progress bar of fixed size, 3000 x 200 twips, with a thin grey frame; PaintBar adds fill
// in steps of a hundredth of its width. Its surface works in twips. Nothing ever clears a step.
class ProgressBar : public ControlBase {
    Q_OBJECT

public:
    static constexpr int Steps = 100;

    explicit ProgressBar(QWidget* parent = nullptr);

    // Stores the arguments in x and y, then paints steps Old_Value to Value - 1, stopping before step 100.
    void PaintBar(short Old_Value, short Value);

    // How many steps show fill.
    int Filled() const { return int(painted_.count()); }

    short x = 0;
    short y = 0;

protected:
    void ShowLayout() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    std::bitset<Steps> painted_;
};
