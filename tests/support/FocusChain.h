#pragma once

#include <QWidget>

namespace testsupport {

// The widget that Tab leads to from widget.
inline QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

} // namespace testsupport
