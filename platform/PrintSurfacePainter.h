#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <optional>

#include "platform/PrintSurface.h"

class QPagedPaintDevice;

namespace platform {

// Draws a printout with a painter on a paged device: a printer, a PDF writer. The painter's origin is the
// top-left corner of the device's printable area; millimetres become the device's dots.
class PainterPrintSurface : public PrintSurface {
public:
    // Paints with Painter, already begun on its device by whoever opened the document and ends it; PrintableMm
    // is the printable area and NewPage ends the page and starts the next (false when the device refused).
    PainterPrintSurface(QPainter& Painter, double DotsPerMm, QSizeF PrintableMm, std::function<bool()> NewPage);
    // Begins a painter of its own on Device, which must outlive the surface; End ends it.
    explicit PainterPrintSurface(QPagedPaintDevice& Device);
    ~PainterPrintSurface() override;
    PainterPrintSurface(const PainterPrintSurface&) = delete;
    PainterPrintSurface& operator=(const PainterPrintSurface&) = delete;

    // False when the device refused to begin (a file that cannot be written, a printer that is gone).
    bool IsActive() const { return painter_->isActive(); }
    // Ends the document of a surface with its own painter; true when the device took every page.
    bool End();

    double ScaleWidth() const override { return size_.width(); }
    double ScaleHeight() const override { return size_.height(); }
    void DrawText(double x, double y, const QString& Text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void NewPage() override;

private:
    QPointF ToDevice(double x, double y) const { return {x * dotsPerMm_, y * dotsPerMm_}; }

    std::optional<QPainter> own_;
    QPainter* painter_;
    double dotsPerMm_;
    QSizeF size_;
    std::function<bool()> newPage_;
    bool pageRefused_ = false;
};

} // namespace platform
