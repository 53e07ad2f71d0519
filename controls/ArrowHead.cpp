#include "controls/ArrowHead.h"

#include "controls/Palette.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

// The up arrow, row by row: the outline's left and right column; the columns between them are the fill,
// and a solid row is outline throughout. The down arrow is its mirror image.
struct ArrowLine {
    int row;
    int left;
    int right;
    bool solid;
};
constexpr ArrowLine UpArrowLines[] = {
    {2, 9, 10, true},  {3, 8, 11, false}, {4, 7, 12, false}, {5, 7, 12, false}, {6, 6, 13, false},
    {7, 5, 14, false}, {8, 5, 14, false}, {9, 4, 15, false}, {10, 4, 15, true},
};

} // namespace

QImage ArrowHeadPicture(bool up, long fill, long background) {
    QImage picture(ArrowHeadSize, QImage::Format_RGB32);
    picture.fill(BgrColor(background));
    const QRgb outline = BgrColor(Palette::Grey).rgb();
    const QRgb inside = BgrColor(fill).rgb();
    for (const ArrowLine& line : UpArrowLines) {
        const int y = up ? line.row : ArrowHeadSize.height() - 1 - line.row;
        for (int x = line.left; x <= line.right; ++x) {
            const bool edge = line.solid || x == line.left || x == line.right;
            picture.setPixel(x, y, edge ? outline : inside);
        }
    }
    return picture;
}

QImage ScrollArrowPicture(bool up, bool active, bool hover) {
    const long fill = !active ? Palette::LightGrey : hover ? Palette::Orange : Palette::BlueGrey;
    return ArrowHeadPicture(up, fill, Palette::LightGrey);
}
