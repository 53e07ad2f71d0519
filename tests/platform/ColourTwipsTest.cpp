/*
 * Checks the colour and twips conversions. BgrColor reads a blue-green-red value, red in the low
 * byte, from an integer or from decimal text, and text that is not a decimal number gives an
 * invalid colour. The twips functions convert at 15 twips per pixel, round halves away from zero,
 * and convert each coordinate and extent of a geometry separately.
 */
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Colour, DecimalBgrValuesGiveTheirRgbColour) {
    const struct {
        long bgr;
        QRgb rgb;
    } cases[] = {
        {6234381, qRgb(0x0D, 0x21, 0x5F)}, // dark blue
        {45041, qRgb(0xF1, 0xAF, 0x00)},   // orange
        {8342845, qRgb(0x3D, 0x4D, 0x7F)}, // blue-grey
        {16777215, qRgb(0xFF, 0xFF, 0xFF)}, {16119285, qRgb(0xF5, 0xF5, 0xF5)}, {11776947, qRgb(0xB3, 0xB3, 0xB3)},
        {4930610, qRgb(0x32, 0x3C, 0x4B)},  {255, qRgb(0xFF, 0x00, 0x00)},      {0, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bgr);
        EXPECT_EQ(BgrColor(c.bgr).rgb(), c.rgb);
        EXPECT_EQ(BgrColor(QString::number(c.bgr)).rgb(), c.rgb);
    }
}

TEST(Colour, TextThatIsNotANumberGivesAnInvalidColour) {
    // Spaces around the number are accepted, so " 255 " reads as red.
    EXPECT_EQ(BgrColor(QStringLiteral(" 255 ")).rgb(), qRgb(0xFF, 0, 0));
    for (const QString text : {"", "blue", "12x", "&HFF"}) {
        EXPECT_FALSE(BgrColor(text).isValid()) << text.toStdString();
    }
}

TEST(Twips, ConvertAtFifteenTwipsPerPixelRoundingHalvesAwayFromZero) {
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {-7, 0}, {-8, -1}, {12000, 800}, {9000, 600}};
    for (const auto& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    }
    EXPECT_EQ(PixelsToTwips(87), 1305);
    EXPECT_EQ(PixelsToTwips(-2), -30);
}

TEST(Twips, GeometryConvertsEachCoordinateAndExtentOnItsOwn) {
    EXPECT_EQ(TwipsToPixels(QRect(5880, 600, 1215, 375)), QRect(392, 40, 81, 25));
    // Each field rounds on its own, so a width of 8 twips becomes 1 pixel whatever its position.
    EXPECT_EQ(TwipsToPixels(QRect(8, 8, 8, 8)), QRect(1, 1, 1, 1));
    EXPECT_EQ(TwipsToPixels(QPoint(-8, 23)), QPoint(-1, 2));
    EXPECT_EQ(TwipsToPixels(QSize(12000, 9000)), QSize(800, 600));
    EXPECT_EQ(PixelsToTwips(QRect(1, 2, 87, 24)), QRect(15, 30, 1305, 360));
    EXPECT_EQ(PixelsToTwips(QPoint(3, -4)), QPoint(45, -60));
    EXPECT_EQ(PixelsToTwips(QSize(800, 600)), QSize(12000, 9000));
}
