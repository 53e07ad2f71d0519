#include "support/CutTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <limits>

namespace testsupport {

namespace {

// A paint engine that draws nothing and notes each text run that reaches past the painter's clip. It
// takes every primitive untransformed, so text and clip are compared in the painter's own coordinates.
class CutTextEngine : public QPaintEngine {
public:
    CutTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text().trimmed();
        if (text.isEmpty() || !painter()->hasClipping()) return;
        // The ink of the run, not its advance: a glyph's side bearings may lie outside a tight box.
        const QRectF drawn = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(p);
        const QRectF clip = painter()->clipBoundingRect();
        // A pixel and a half of leeway: a caption drawn from its box's edge may lose a pixel of a glyph's
        // overhang ("T", "_") there, which no reader misses.
        if (clip.adjusted(-1.5, -1.5, 1.5, 1.5).contains(drawn)) return;
        const QRectF shown = drawn.intersected(clip);
        cut << QStringLiteral("\"%1\" (%2 of %3 px wide, %4 of %5 px high show)")
                   .arg(text)
                   .arg(qRound(shown.width()))
                   .arg(qRound(drawn.width()))
                   .arg(qRound(shown.height()))
                   .arg(qRound(drawn.height()));
    }

    QStringList cut;
};

// A device of the window's size and the screen's resolution that paints through the engine above.
class CutTextDevice : public QPaintDevice {
public:
    explicit CutTextDevice(const QWidget& window) : window_(window) {}
    QPaintEngine* paintEngine() const override { return &engine; }

    mutable CutTextEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return window_.width();
        case PdmHeight:
            return window_.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return window_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return window_.logicalDpiY();
        case PdmWidthMM:
            return qRound(window_.width() * 25.4 / window_.logicalDpiX());
        case PdmHeightMM:
            return qRound(window_.height() * 25.4 / window_.logicalDpiY());
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget& window_;
};

} // namespace

QStringList CutTexts(QWidget& Window) {
    CutTextDevice device(Window);
    Window.render(&device);
    return device.engine.cut;
}

} // namespace testsupport
