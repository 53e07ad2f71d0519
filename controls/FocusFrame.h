#pragma once

#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QPainter>
#include <QPen>
#include <QRect>

// Where the keyboard focus is on a painted control: a frame two pixels wide in the palette's orange, inside
// area.
inline void DrawFocusFrame(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(platform::BgrColor(Palette::Orange), 2));
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}
