/*
 * Measures text for every print surface in millimetres against one shared reference device, so
 * widths and line heights come out the same whatever printer or screen a layout ends up on. A
 * PrintSurface passes its current font to the shared PrintTextMetrics, which builds a Qt font
 * without hinting or kerning and keeps one QFontMetricsF per name, size and bold flag. Results in
 * pixels at the reference resolution are then turned into millimetres.
 */
#include "platform/PrintSurface.h"

#include <QImage>

namespace platform {

namespace {

// Fine enough that hinting and rounding to whole pixels do not show in millimetres.
constexpr double kReferenceDpi = 1200;

// At the reference resolution 1200 pixels are one inch, so 1200 pixels give 25.4 mm and 600 give
// 12.7 mm.
double ToMm(double pixels) { return pixels * kMmPerInch / kReferenceDpi; }

const QImage& ReferenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // Qt takes the resolution as dots per metre: 1200 / 25.4 * 1000 is about 47244.09, rounded
        // to 47244. The 1×1 image only serves as the paint device the metrics are taken for;
        // nothing is drawn on it.
        const int dotsPerMetre = int(kReferenceDpi / kMmPerInch * 1000 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

PrintSurface::~PrintSurface() = default;

double PrintSurface::TextWidth(const QString& Text) const { return PrintTextMetrics::Shared().Width(font_, Text); }

double PrintSurface::TextHeight() const { return PrintTextMetrics::Shared().LineHeight(font_); }

PrintTextMetrics& PrintTextMetrics::Shared() {
    static PrintTextMetrics metrics;
    return metrics;
}

QFont PrintTextMetrics::QtFont(const PrintFont& font) {
    QFont qt(font.Name);
    // A size of zero or less is measured as 1 point.
    qt.setPointSizeF(font.Size > 0 ? font.Size : 1);
    qt.setBold(font.Bold);
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

const QFontMetricsF& PrintTextMetrics::For(const PrintFont& font) {
    // Charset is left out of the key because QtFont does not use it, so fonts that differ only in
    // character set share one set of metrics.
    const auto key = std::make_tuple(font.Name, font.Size, font.Bold);
    auto it = measures_.find(key);
    if (it == measures_.end()) {
        // Each key's metrics are built once and kept for the program's life; std::map does not
        // move its elements, so the returned reference stays valid as more fonts are added.
        it = measures_.emplace(key, QFontMetricsF(QtFont(font), &ReferenceDevice())).first;
    }
    return it->second;
}

double PrintTextMetrics::Width(const PrintFont& font, const QString& Text) {
    return ToMm(For(font).horizontalAdvance(Text));
}

double PrintTextMetrics::LineHeight(const PrintFont& font) { return ToMm(For(font).height()); }

double PrintTextMetrics::Ascent(const PrintFont& font) { return ToMm(For(font).ascent()); }

} // namespace platform
