#include "common/DeferredPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/AppError.h"

DeferredPicture::DeferredPicture(cLoadResPicture loader, const QString& ID, const QString& Format, QWidget* parent)
    : QLabel(parent), loader_(std::move(loader)), id_(ID), format_(Format) {
    resize(loader_.PictureSize(id_, format_));
}

DeferredPicture::~DeferredPicture() = default;

void DeferredPicture::paintEvent(QPaintEvent* event) {
    if (!id_.isEmpty()) {
        try {
            drawing_ = loader_.LoadVectorPicture(id_, format_);
            if (!drawing_) setPixmap(loader_.LoadResPicture(id_, format_));
        } catch (const platform::AppError&) {
            // Its size was read when the label was made; a picture that cannot be drawn now stays blank.
        }
        id_.clear();
    }
    QLabel::paintEvent(event);
    if (drawing_) {
        QPainter painter(this);
        drawing_->render(&painter, QRectF(contentsRect().topLeft(), drawing_->defaultSize()));
    }
}
