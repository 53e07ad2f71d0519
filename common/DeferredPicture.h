#pragma once

#include <QLabel>
#include <QPixmap>

#include <optional>

#include "common/cLoadResPicture.h"

// A label showing a picture among a module's resources, sized at once but drawn only when it is first
// painted: a vector picture with text lays that text out with the system's fonts, which a window that is
// not yet on screen need not wait for. The picture is read once, when the label is made; a missing or
// unreadable picture raises its AppError then, as cLoadResPicture does.
//
// A vector picture's first paint draws it from its drawing, not kept as pixels: the window then holds what
// it shows, and a screen painted once (the splash) never needs a second copy of a large picture's pixels.
// A picture painted again (a menu layer opened or closed over it) is kept as pixels at the screen's device
// pixel ratio from then on, so that a repaint copies pixels instead of laying the drawing's text out again.
class DeferredPicture : public QLabel {
public:
    DeferredPicture(const cLoadResPicture& loader, const QString& ID, const QString& Format, QWidget* parent);
    ~DeferredPicture() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the vector picture: from its drawing at the first paint, from its kept pixels after it.
    void drawVector();

    // Until a picture of pixels is decoded at its first paint; a vector picture keeps its bytes, to be drawn
    // again at another device pixel ratio.
    std::optional<cLoadResPicture::Encoded> encoded_;
    bool vector_ = false;
    bool painted_ = false;
    QPixmap pixels_;
};
