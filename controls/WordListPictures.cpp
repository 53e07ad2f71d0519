/*
 * Draws the word list's two sound pictures, each into a fresh blue-grey image of SoundPictureSize.
 * PlayPicture outlines one triangle. SpeakerPicture outlines a box and a flared body, then adds
 * two unfilled arcs. The hover flag only swaps the fill colour to orange.
 */
#include "controls/WordListPictures.h"

#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QPainter>
#include <QPolygon>

using platform::BgrColor;

namespace {

QImage Blank() {
    QImage picture(SoundPictureSize, QImage::Format_RGB32);
    picture.fill(BgrColor(Palette::BlueGrey));
    return picture;
}

// Pen and brush stay set on the painter after the call, so a later drawing that must stay unfilled
// has to reset the brush itself.
void Outlined(QPainter& painter, const QPolygon& shape, long fill) {
    painter.setPen(BgrColor(Palette::Grey));
    painter.setBrush(BgrColor(fill));
    painter.drawPolygon(shape);
}

} // namespace

QImage PlayPicture(bool hover) {
    QImage picture = Blank();
    QPainter painter(&picture);
    Outlined(painter, QPolygon({QPoint(7, 5), QPoint(15, 11), QPoint(7, 17)}),
             hover ? Palette::Orange : Palette::White);
    return picture;
}

QImage SpeakerPicture(bool hover) {
    QImage picture = Blank();
    QPainter painter(&picture);
    const long fill = hover ? Palette::Orange : Palette::LightGrey;
    Outlined(painter, QPolygon(QRect(2, 8, 4, 6)), fill);
    Outlined(painter, QPolygon({QPoint(6, 8), QPoint(10, 4), QPoint(10, 18), QPoint(6, 14)}), fill);
    painter.setPen(BgrColor(Palette::Grey));
    // Without this the arcs would keep the speaker's fill brush from Outlined.
    painter.setBrush(Qt::NoBrush);
    // QPainter takes arc angles in sixteenths of a degree: a start of -800 and a span of 1600 draw
    // from -50° to +50°, an arc opening to the right around the 3 o'clock direction.
    constexpr int SixteenthsOfADegree = 16;
    painter.drawArc(QRect(8, 8, 6, 6), -50 * SixteenthsOfADegree, 100 * SixteenthsOfADegree);
    painter.drawArc(QRect(6, 5, 12, 12), -50 * SixteenthsOfADegree, 100 * SixteenthsOfADegree);
    return picture;
}
