/*
 * A mouse-transparent Tab stop laid over the header's buttons; it paints nothing but a focus
 * frame, and only while it holds the focus.
 */
#include "controls/SearchHeaderButtons.h"

#include "controls/FocusFrame.h"

#include <QPainter>

SearchHeaderButtons::SearchHeaderButtons(QWidget* header, const QRect& area) : QWidget(header) {
    setObjectName(QStringLiteral("buttons"));
    setGeometry(area);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SearchHeaderButtons::paintEvent(QPaintEvent*) {
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect());
    }
}
