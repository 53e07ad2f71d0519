#pragma once

#include <QWidget>

// Gives widget the keyboard focus only when it can take it now: it, and the widget its focus goes on to
// (its focus proxy), are shown and enabled. Otherwise the focus stays where it is. A widget that is not
// shown is never asked: the platform would keep the request and take the focus over later, when the
// widget appears. Returns whether the focus was given.
inline bool GiveFocus(QWidget* widget) {
    if (!widget) {
        return false;
    }
    QWidget* target = widget;
    while (target->focusProxy()) {
        target = target->focusProxy();
    }
    if (!widget->isVisible() || !target->isVisible() || !target->isEnabled()) {
        return false;
    }
    widget->setFocus();
    return true;
}

// Moves the focus from `from` on to the next widget of its window that Tab reaches, as Tab does; false when
// there is none besides it.
inline bool FocusNextInChain(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (next->window() == from->window() && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
            next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}
