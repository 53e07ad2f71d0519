/*
 * Records drawing calls into pages_, which starts with one page so back() always has a page to add
 * to.
 */
#include "support/PrintSurfaceRecorder.h"

namespace platform {

RecordingPrintSurface::RecordingPrintSurface(double ScaleWidth, double ScaleHeight)
    : width_(ScaleWidth), height_(ScaleHeight) {}

void RecordingPrintSurface::DrawText(double x, double y, const QString& Text) {
    // Each text keeps the font in effect when it was drawn.
    pages_.back().texts.push_back({x, y, Text, Font()});
}

void RecordingPrintSurface::DrawLine(double x1, double y1, double x2, double y2) {
    pages_.back().lines.push_back({x1, y1, x2, y2, Pen()});
}

void RecordingPrintSurface::NewPage() { pages_.emplace_back(); }

bool RecordingPrintSurface::Printed() const {
    // A page break alone counts as printed.
    return pages_.size() > 1 || !pages_.front().texts.empty() || !pages_.front().lines.empty();
}

} // namespace platform
