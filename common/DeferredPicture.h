#pragma once

#include <QLabel>

#include <optional>

#include "common/cLoadResPicture.h"

// A label showing a picture among a module's resources, sized at once but drawn only when it is first
// painted: a vector picture with text lays that text out with the system's fonts, which a window that is
// not yet on screen need not wait for. The picture is read once, when the label is made; a missing or
// unreadable picture raises its AppError then, as cLoadResPicture does.
class DeferredPicture : public QLabel {
public:
    DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Until the first paint draws it.
    std::optional<cLoadResPicture::Encoded> encoded_;
};
