#include "common/DeferredPicture.h"

#include "platform/AppError.h"

DeferredPicture::DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format,
                                 QWidget* parent)
    : QLabel(parent), encoded_(loader.Read(ID, Format)) {
    resize(encoded_->Size());
}

void DeferredPicture::paintEvent(QPaintEvent* event) {
    if (encoded_) {
        try {
            setPixmap(encoded_->Decode());
        } catch (const platform::AppError&) {
            // Its size was read when the label was made; a picture that cannot be drawn now stays blank.
        }
        encoded_.reset();
    }
    QLabel::paintEvent(event);
}
