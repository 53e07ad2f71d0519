#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Positions and sizes given in twips use 15 twips per logical pixel (1440 twips an inch at 96 pixels an inch).
inline constexpr int TwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero (7 twips -> 0, 8 -> 1, -8 -> -1).
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Each coordinate and extent is converted on its own, as a control's Left, Top, Width and Height are.
constexpr QPoint TwipsToPixels(QPoint twips) { return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())}; }
constexpr QSize TwipsToPixels(QSize twips) { return {TwipsToPixels(twips.width()), TwipsToPixels(twips.height())}; }
constexpr QRect TwipsToPixels(const QRect& twips) {
    return {TwipsToPixels(twips.topLeft()), TwipsToPixels(twips.size())};
}

constexpr QPoint PixelsToTwips(QPoint pixels) { return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y())}; }
constexpr QSize PixelsToTwips(QSize pixels) { return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())}; }
constexpr QRect PixelsToTwips(const QRect& pixels) {
    return {PixelsToTwips(pixels.topLeft()), PixelsToTwips(pixels.size())};
}

} // namespace platform
