/*
 * Builds the 12 x 12 window pictures pixel by pixel from rows of characters. Draw paints each 'D'
 * in the dark shade and every other character blue-grey. With the pointer over, it turns the dark
 * pixels orange, except those on the outer ring. The exit and close pictures share one cross
 * pattern, while the minimize picture draws a bar near its foot.
 */
#include "controls/WindowPictures.h"

#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QImage>

#include <array>

using platform::BgrColor;

namespace {

constexpr int Size = 12;
using Rows = std::array<const char*, Size>;

// D dark shade, B blue-grey. The pointer-over look turns the dark pixels inside the frame orange.
constexpr Rows MinimizeRows = {
    "DDDDDDDDDDDD", "DBBBBBBBBBBD", "DBBBBBBBBBBD", "DBBBBBBBBBBD", "DBBBBBBBBBBD", "DBBBBBBBBBBD",
    "DBBBBBBBBBBD", "DBBBBBBBBBBD", "DBDDDDDDDDBD", "DBDDDDDDDDBD", "DBBBBBBBBBBD", "DDDDDDDDDDDD",
};
constexpr Rows CrossRows = {
    "DDDDDDDDDDDD", "DBBBBBBBBBBD", "DBDDBBBBDDBD", "DBDDDBBDDDBD", "DBBDDDDDDBBD", "DBBBDDDDBBBD",
    "DBBBDDDDBBBD", "DBBDDDDDDBBD", "DBDDDBBDDDBD", "DBDDBBBBDDBD", "DBBBBBBBBBBD", "DDDDDDDDDDDD",
};

QPixmap Draw(const Rows& rows, bool pointerOver) {
    // An RGB32 image has no alpha, and the loop sets every pixel, so nothing is left undefined.
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The ring is found by position, not by letter, so it keeps the dark shade in both
            // looks.
            const bool frame = x == 0 || y == 0 || x == Size - 1 || y == Size - 1;
            long colour = Palette::BlueGrey;
            if (rows[y][x] == 'D') {
                // In the minimize row "DBDDDDDDDDBD", x 2 to 9 turn orange under the pointer,
                // while x 0 and 11 stay dark as ring pixels.
                colour = pointerOver && !frame ? Palette::Orange : Palette::BarShadeDark;
            }
            image.setPixelColor(x, y, BgrColor(colour));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap MinimizePicture(bool PointerOver) { return Draw(MinimizeRows, PointerOver); }

QPixmap ExitPicture(bool PointerOver) { return Draw(CrossRows, PointerOver); }

QPixmap ClosePicture(bool PointerOver) { return Draw(CrossRows, PointerOver); }
