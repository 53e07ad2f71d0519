/*
 * Implements the keyboard stop over a host-drawn link. It takes focus from Tab only and passes
 * every mouse event through to the host. It draws only the focus frame while focused, and turns
 * Return, Enter or space into Click.
 */
#include "controls/LinkStop.h"

#include "controls/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QMargins RoundTheWords(3, 2, 3, 2);

} // namespace

LinkStop::LinkStop(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinkStop::Cover(const QRect& words) { setGeometry(words.marginsAdded(RoundTheWords)); }

void LinkStop::paintEvent(QPaintEvent*) {
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect());
    }
}

void LinkStop::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit Click();
        return;
    default:
        // Other keys go on to the parent, so the host still gets them.
        event->ignore();
    }
}
