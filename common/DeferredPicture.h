#pragma once

#include <QLabel>

#include <memory>
#include <optional>

#include "common/cLoadResPicture.h"

// A label showing a picture among a module's resources, sized at once but drawn only when it is first
// painted: a vector picture with text lays that text out with the system's fonts, which a window that is
// not yet on screen need not wait for. The picture is read once, when the label is made; a missing or
// unreadable picture raises its AppError then, as cLoadResPicture does.
//
// A vector picture is drawn from its drawing at every paint, not kept as pixels: the window already holds
// what it shows, and a second copy of a large picture's pixels would be most of the memory the picture costs.
class DeferredPicture : public QLabel {
public:
    DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format, QWidget* parent);
    ~DeferredPicture() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Until the first paint draws it.
    std::optional<cLoadResPicture::Encoded> encoded_;
    std::unique_ptr<QSvgRenderer> drawing_;
};
