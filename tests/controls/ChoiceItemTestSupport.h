#pragma once

// Clicks on the choice items and their headers as the window system delivers them: to the window, at the
// place of a point of some control inside it, so that whatever lies in front there receives the click.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace choicetest {

inline QPoint InWindow(QWidget* control, QPoint pos) { return control->mapTo(control->window(), pos); }

inline void ClickAt(QWidget* control, QPoint pos) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(control, pos));
}

} // namespace choicetest
