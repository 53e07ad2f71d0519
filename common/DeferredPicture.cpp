#include "common/DeferredPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/AppError.h"

DeferredPicture::DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format,
                                 QWidget* parent)
    : QLabel(parent), encoded_(loader.Read(ID, Format)) {
    resize(encoded_->Size());
}

DeferredPicture::~DeferredPicture() = default;

void DeferredPicture::paintEvent(QPaintEvent* event) {
    if (encoded_) {
        try {
            drawing_ = encoded_->Drawing();
            if (!drawing_) setPixmap(encoded_->Decode());
        } catch (const platform::AppError&) {
            // Its size was read when the label was made; a picture that cannot be drawn now stays blank.
        }
        encoded_.reset();
    }
    QLabel::paintEvent(event);
    if (drawing_) {
        QPainter painter(this);
        drawing_->render(&painter, QRectF(contentsRect().topLeft(), drawing_->defaultSize()));
    }
}
