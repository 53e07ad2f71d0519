#pragma once

// Helpers for driving and inspecting the library's controls on the offscreen platform. Mouse events are
// sent straight to the control, so the pointer's path is exactly what a test says.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "platform/Colour.h"

namespace controltest {

inline QColor Bgr(long value) { return platform::BgrColor(value); }

inline QImage Picture(QWidget* control) { return control->grab().toImage(); }

inline QColor PixelAt(QWidget* control, QPoint pos) { return Picture(control).pixelColor(pos); }

// Whether any pixel of area shows exactly colour.
inline bool Shows(const QImage& picture, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

inline void Send(QWidget* control, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, pos, control->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

inline void PointerMove(QWidget* control, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
    Send(control, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void Press(QWidget* control, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Send(control, QEvent::MouseButtonPress, pos, button, button);
}

inline void Release(QWidget* control, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Send(control, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void Click(QWidget* control, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Press(control, pos, button);
    Release(control, pos, button);
}

} // namespace controltest
