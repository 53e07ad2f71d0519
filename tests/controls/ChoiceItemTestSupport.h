#pragma once

// Clicks on the choice items and their headers as the window system delivers them: to the window, at the
// place of a point of some control inside it, so that whatever lies in front there receives the click.
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace choicetest {

inline QPoint InWindow(QWidget* control, QPoint pos) { return control->mapTo(control->window(), pos); }

inline void ClickAt(QWidget* control, QPoint pos) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(control, pos));
}

// The arguments of each Solved raised, as (Success, MoveOn) pairs.
using Solved = std::vector<std::pair<bool, bool>>;

inline Solved Raised(const QSignalSpy& spy) {
    Solved raised;
    for (const QList<QVariant>& arguments : spy) {
        raised.emplace_back(arguments.at(0).toBool(), arguments.at(1).toBool());
    }
    return raised;
}

} // namespace choicetest
