/*
 * Paints a resource picture lazily: a raster picture is decoded into the label's pixmap at the
 * first paint and its bytes freed, while a vector picture keeps its bytes and drawVector draws it
 * over the label, first from its drawing, then from pixels kept per device pixel ratio.
 */
#include "common/DeferredPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <memory>

#include "platform/AppError.h"

DeferredPicture::DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format,
                                 QWidget* parent)
    : QLabel(parent), encoded_(loader.Read(ID, Format)), vector_(encoded_->IsDrawing()) {
    resize(encoded_->Size());
}

DeferredPicture::~DeferredPicture() = default;

void DeferredPicture::paintEvent(QPaintEvent* event) {
    if (encoded_ && !vector_) {
        try {
            setPixmap(encoded_->Decode());
        } catch (const platform::AppError&) {
            // Its size was read when the label was made; a picture that cannot be drawn now stays blank.
        }
        // Dropped even when decoding failed, so a failing picture is not decoded again at every
        // paint.
        encoded_.reset();
    }
    QLabel::paintEvent(event);
    if (encoded_ && vector_) {
        try {
            drawVector();
        } catch (const platform::AppError&) {
            encoded_.reset();
        }
    }
}

void DeferredPicture::drawVector() {
    QPainter painter(this);
    const QPointF topLeft = contentsRect().topLeft();
    if (!painted_) {
        painted_ = true;
        const std::unique_ptr<QSvgRenderer> drawing = encoded_->Drawing();
        drawing->render(&painter, QRectF(topLeft, drawing->defaultSize()));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Decoded again only when no pixels are kept yet or the device pixel ratio differs from
    // theirs.
    if (pixels_.isNull() || pixels_.devicePixelRatio() != ratio) pixels_ = encoded_->Decode(ratio);
    painter.drawPixmap(topLeft, pixels_);
}
