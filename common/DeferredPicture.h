#pragma once

#include <QLabel>

#include "common/cLoadResPicture.h"

// A label showing a picture among a module's resources, sized at once but drawn only when it is first
// painted: a vector picture with text lays that text out with the system's fonts, which a window that is
// not yet on screen need not wait for. A missing or unreadable picture raises its AppError when the label
// is made, as cLoadResPicture does.
class DeferredPicture : public QLabel {
public:
    DeferredPicture(cLoadResPicture loader, const QString& ID, const QString& Format, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cLoadResPicture loader_;
    QString id_;
    QString format_;
};
