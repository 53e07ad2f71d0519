/*
 * Paints a header button or letter-bar cell: ColoursOf gives the look's colours, the background
 * rectangle is filled, and the caption is centred across the label.
 */
#include "controls/CellLook.h"

#include "controls/LabelText.h"
#include "platform/Colour.h"

#include <QPainter>

using platform::BgrColor;

void PaintCell(QPainter& painter, const QRect& background, const QRect& label, const QString& caption, CellLook look) {
    const CellColours colours = ColoursOf(look);
    painter.fillRect(background, BgrColor(colours.back));
    DrawLabel(painter, label, caption, BgrColor(colours.fore), Qt::AlignHCenter);
}
