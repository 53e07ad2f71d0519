/*
 * Draws text and lines for a print surface with a QPainter, multiplying millimetres by a
 * dots-per-millimetre factor. The surface either borrows a painter that its owner begins and ends,
 * or begins its own on a paged device and ends it in End or the destructor. A page the device
 * refuses is remembered, so that End can report it.
 */
#include "platform/PrintSurfacePainter.h"

#include <QPagedPaintDevice>

namespace platform {

PainterPrintSurface::PainterPrintSurface(QPainter& Painter, double DotsPerMm, QSizeF PrintableMm,
                                         std::function<bool()> NewPage)
    : painter_(&Painter), dotsPerMm_(DotsPerMm), size_(PrintableMm), newPage_(std::move(NewPage)) {}

PainterPrintSurface::PainterPrintSurface(QPagedPaintDevice& Device)
    : own_(std::in_place), painter_(&*own_), dotsPerMm_(Device.logicalDpiX() / kMmPerInch) {
    size_ = QSizeF(Device.width() / dotsPerMm_, Device.height() / dotsPerMm_);
    newPage_ = [&Device] { return Device.newPage(); };
    // The painter begins only once size_ and newPage_ are set. When begin fails, IsActive reports
    // false and every drawing call returns without drawing.
    own_->begin(&Device);
}

PainterPrintSurface::~PainterPrintSurface() {
    if (own_ && own_->isActive()) own_->end();
}

bool PainterPrintSurface::End() {
    if (!own_ || !own_->isActive()) return false;
    // A device that refused any page makes End false even when ending the painter worked.
    return own_->end() && !pageRefused_;
}

void PainterPrintSurface::DrawText(double x, double y, const QString& Text) {
    if (!painter_->isActive() || Text.isEmpty()) return;
    painter_->setFont(PrintTextMetrics::QtFont(Font()));
    painter_->setPen(Qt::black);
    // A surface places text by the top of its line, while QPainter draws at the baseline, so the
    // font's ascent in millimetres is added to y first.
    painter_->drawText(ToDevice(x, y + PrintTextMetrics::Shared().Ascent(Font())), Text);
}

void PainterPrintSurface::DrawLine(double x1, double y1, double x2, double y2) {
    if (!painter_->isActive()) return;
    QPen pen(Qt::black);
    // WidthDots is used as the pen width in device dots as it stands; it is not scaled by
    // dotsPerMm_.
    pen.setWidthF(Pen().WidthDots);
    pen.setStyle(Pen().Style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter_->setPen(pen);
    painter_->drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterPrintSurface::NewPage() {
    if (!painter_->isActive()) return;
    if (!newPage_()) pageRefused_ = true;
}

} // namespace platform
