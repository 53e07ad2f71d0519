#include "navigation/mdlMenuHide.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Twips.h"

namespace mdlMenuHide {

int gTwipsPerPixelX = platform::TwipsPerPixel;
int gTwipsPerPixelY = platform::TwipsPerPixel;
int gScreenWidthPx = kDesignWidthPx;
int gScreenHeightPx = kDesignHeightPx;
int gAreaLeftPx = 0;
int gAreaTopPx = 0;
int gAreaLeftTwips = 0;
int gAreaTopTwips = 0;

void InitScreenMetrics() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(kDesignWidthPx, kDesignHeightPx);
    InitScreenMetrics(size.width(), size.height());
}

void InitScreenMetrics(int screenWidthPx, int screenHeightPx) {
    // Qt works in logical pixels, so a logical pixel is always 1440 / 96 twips.
    gTwipsPerPixelX = platform::TwipsPerPixel;
    gTwipsPerPixelY = platform::TwipsPerPixel;
    gScreenWidthPx = screenWidthPx;
    gScreenHeightPx = screenHeightPx;
    // Integer division truncates toward zero, also on a screen smaller than the design area.
    gAreaLeftPx = (gScreenWidthPx - kDesignWidthPx) / 2;
    gAreaTopPx = (gScreenHeightPx - kDesignHeightPx) / 2;
    gAreaLeftTwips = gAreaLeftPx * gTwipsPerPixelX;
    gAreaTopTwips = gAreaTopPx * gTwipsPerPixelY;
}

} // namespace mdlMenuHide
