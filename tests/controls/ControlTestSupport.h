#pragma once

// Helpers for driving and inspecting the library's controls on the offscreen platform. Mouse events are
// sent straight to the control, so the pointer's path is exactly what a test says.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "controls/Palette.h"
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

// What is wrong with the focus frame of control once Tab from `from` gives it the focus: the focus not there,
// a point of its edges not in the palette's orange, or a pixel inside the frame changed by the focus; empty
// when nothing is. The window must be active.
inline QStringList FocusFrameFaults(QWidget* from, QWidget* control) {
    const QImage unfocused = Picture(control);
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    if (!control->hasFocus()) return {QStringLiteral("Tab leads elsewhere")};
    const QImage focused = Picture(control);
    QStringList faults;
    const QRect r = control->rect();
    const int midX = r.center().x();
    const int midY = r.center().y();
    for (const QPoint edge :
         {QPoint(midX, 0), QPoint(midX, 1), QPoint(0, midY), QPoint(r.right(), midY), QPoint(midX, r.bottom())}) {
        if (focused.pixelColor(edge) != Bgr(Palette::Orange))
            faults << QStringLiteral("%1,%2 is not orange").arg(edge.x()).arg(edge.y());
    }
    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (focused.copy(inner) != unfocused.copy(inner)) faults << QStringLiteral("a pixel inside the frame changed");
    return faults;
}

} // namespace controltest
