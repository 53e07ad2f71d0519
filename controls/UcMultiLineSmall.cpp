/*
 * Adds keyboard selection to LineList. keyPressEvent turns a key into a target line, and LockLine
 * raises ScrollByKey until the host brings that line among the rows shown; it then locks the row
 * and raises LockedByKey. Mouse clicks arrive through RowClicked and leave as Click. Gaining focus
 * announces the locked part, and painting adds a focus frame over the base drawing.
 */
#include "controls/UcMultiLineSmall.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlFactory.h"
#include "controls/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

const ControlRegistration<UcMultiLineSmall> UcMultiLineSmallRegistration("UcMultiLineSmall");

constexpr int WidthWhenZero = 580;

} // namespace

UcMultiLineSmall::UcMultiLineSmall(QWidget* parent)
    : LineList(parent, QStringLiteral("tvObjDemo.UcMultiLineSmall"), {25, 30, 30}) {
    // Starts at 580 pixels before any host sizes the list.
    resize(WidthWhenZero, height());
    setFocusPolicy(Qt::TabFocus);
}

void UcMultiLineSmall::RowClicked(short lclIndex, const QString& Caption) { emit Click(lclIndex, Caption); }

void UcMultiLineSmall::resizeEvent(QResizeEvent* event) {
    // A zero width from the host is replaced by 580, and the base handler is skipped for the
    // zero-width event.
    if (width() == 0) {
        resize(WidthWhenZero, height());
        return;
    }
    LineList::resizeEvent(event);
}

int UcMultiLineSmall::LockedLineShown() const {
    // A locked row that shows no line, such as one below the last line, reads as 0.
    const LineListModel::Row row = Model().RowAt(LockedLine());
    return row.shown ? row.line : 0;
}

bool UcMultiLineSmall::LockLine(int line) {
    // A lambda, so each call reads the model again after the host has scrolled.
    const auto lastShown = [this] { return Model().FirstLineShown() + Model().RowCount() - 1; };
    // Each step the host takes moves the top line; one that moves nothing ends the steps.
    for (int steps = 0; steps <= TotalLines() && (line < Model().FirstLineShown() || line > lastShown()); ++steps) {
        // Taken before the signal so the check below can tell whether the host moved anything; the
        // loop never runs more than TotalLines() + 1 times.
        const short top = CurrentTopLine();
        const int first = Model().FirstLineShown();
        emit ScrollByKey(line < first);
        if (CurrentTopLine() == top && Model().FirstLineShown() == first) {
            break;
        }
    }
    // Where the host left it unshown, the nearest line shown.
    const int first = Model().FirstLineShown();
    // Capped at TotalLines so a list with fewer lines than rows never locks an empty row.
    const int last = std::min<int>(lastShown(), TotalLines());
    if (last < first) {
        return false;
    }
    // With the first line shown at 5, eight rows and 20 lines, last is 12; a line of 15 left
    // unshown clamps to 12 and locks row 8.
    const int row = std::clamp(line, first, last) - first + 1;
    const QString caption = LockRow(row);
    emit LockedByKey(short(row), caption);
    return true;
}

void UcMultiLineSmall::keyPressEvent(QKeyEvent* event) {
    const int locked = LockedLineShown();
    const int first = Model().FirstLineShown();
    int line = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        // With nothing locked, both Up and Down lock the first line shown.
        line = locked == 0 ? first : locked - 1;
        break;
    case Qt::Key_Down:
        line = locked == 0 ? first : locked + 1;
        break;
    case Qt::Key_Home:
        line = 1;
        break;
    case Qt::Key_End:
        line = TotalLines();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ignored so the parent can still use Return when no line is locked.
        if (locked == 0) {
            event->ignore();
            return;
        }
        emit ReturnKey(LockedLine(), Model().RowAt(LockedLine()).text);
        return;
    default:
        event->ignore();
        return;
    }
    // Past the first or the last line the lock stays.
    if (line >= 1 && line <= TotalLines() && LockLine(line)) {
        // Announces only when a row was actually locked.
        AnnounceFocusedPart(this);
    }
}

void UcMultiLineSmall::focusInEvent(QFocusEvent* event) {
    LineList::focusInEvent(event);
    AfterOwnFocus(this, [this] { AnnounceFocusedPart(this); });
}

void UcMultiLineSmall::paintEvent(QPaintEvent* event) {
    LineList::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect());
    }
}
