/*
 * Draws the line lists and turns pointer moves and clicks into hover and lock changes on a
 * LineListModel. The model holds the lines, the top line, the number flag and the hover and lock
 * state. Each property setter passes its value to the model and asks for a repaint, while NoLines
 * also resizes and lays the rows out again. Row rectangles come from the model's row positions and
 * a per-list Geometry. The text width's inset depends on whether a resize event came since the
 * last layout.
 */
#include "controls/LineList.h"

#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

using platform::BgrColor;

namespace {

// The number column is 18 pixels wide from x = 3, drawn right-aligned to the left of each list's
// text.
constexpr int NumberLeft = 3;
constexpr int NumberWidth = 18;

// One line of plain text from the label's top, cut at its edges: markup and ampersands show as typed.
void DrawLine(QPainter& painter, const QRect& label, const QString& text, const QColor& colour,
              Qt::Alignment horizontal) {
    if (text.isEmpty() || label.isEmpty()) {
        return;
    }
    painter.save();
    painter.setClipRect(label, Qt::IntersectClip);
    painter.setPen(colour);
    // TextSingleLine prints a line containing line breaks on its one row instead of wrapping it
    // into the next.
    painter.drawText(label, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), text);
    painter.restore();
}

} // namespace

LineList::LineList(QWidget* parent, const QString& source, Geometry geometry)
    : ControlBase(parent), model_(source), geometry_(geometry) {
    ResizeAll();
}

void LineList::setCurrentTopLine(short CurrentTopLine) {
    model_.setCurrentTopLine(CurrentTopLine);
    update();
}

void LineList::setShowNumbers(bool ShowNumbers) {
    model_.setShowNumbers(ShowNumbers);
    update();
}

void LineList::setLockedLine(short LockedLine) {
    model_.setLockedLine(LockedLine);
    update();
}

void LineList::setNoLines(short NoLines) {
    model_.setNoLines(NoLines);
    SetUp();
}

void LineList::setLines(const QVariant& Lines) {
    model_.setLines(Lines);
    update();
}

void LineList::ResizeAll(short iNumberOfLines) {
    // Zero stands for the model's own row count, so ResizeAll() fits the height to NoLines.
    FixHeight(LineListModel::ListHeight(iNumberOfLines == 0 ? model_.RowCount() : iNumberOfLines));
}

void LineList::Clean(bool clearLocked) {
    model_.Clean(clearLocked);
    update();
}

void LineList::FillInLines(short StartLine) {
    model_.FillInLines(StartLine);
    update();
}

void LineList::SetUp() {
    ResizeAll();
    model_.SetUp();
    // This is cleared after the layout so that LineRect uses setUpInset until the next resize
    // event sets it again.
    resizedSinceSetUp_ = false;
    update();
}

void LineList::ShowLayout() { SetUp(); }

void LineList::resizeEvent(QResizeEvent* event) {
    ControlBase::resizeEvent(event);
    resizedSinceSetUp_ = true;
}

QRect LineList::LineRect(int row) const {
    const int inset = resizedSinceSetUp_ ? geometry_.resizeInset : geometry_.setUpInset;
    return QRect(geometry_.textLeft, LineListModel::RowTop(row), width() - inset, LineListModel::RowHeight);
}

QRect LineList::NumberRect(int row) const {
    return QRect(NumberLeft, LineListModel::RowTop(row), NumberWidth, LineListModel::RowHeight);
}

int LineList::RowAt(QPoint pos) const {
    // Row 0 means no row. A row that shows nothing, or a hit on its shown number, also gives 0, so
    // hover and click act only on text.
    const int row = LineListModel::RowAtY(pos.y(), model_.RowCount());
    if (row == 0) {
        return 0;
    }
    const LineListModel::Row shown = model_.RowAt(row);
    if (!shown.shown || (shown.numberShown && NumberRect(row).contains(pos))) {
        return 0;
    }
    return LineRect(row).contains(pos) ? row : 0;
}

void LineList::mouseMoveEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint());
    if (row != 0) {
        model_.PointerOnRow(row);
    } else {
        // Off any text the hover colour goes, but Clean(false) leaves a locked row's colour.
        model_.Clean(false);
    }
    update();
}

void LineList::Clicked(QPoint pressPos, QPoint releasePos) {
    const int row = RowAt(pressPos);
    // A click counts only when press and release land on the same row's text; releasing elsewhere
    // drops it.
    if (row == 0 || RowAt(releasePos) != row) {
        return;
    }
    const QString caption = LockRow(row);
    RowClicked(short(row), caption);
}

QString LineList::LockRow(int row) {
    const QString caption = model_.ClickRow(row);
    update();
    return caption;
}

void LineList::RowClicked(short, const QString&) {}

void LineList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The two fills make the 1-pixel grey frame: the whole widget goes grey, then white inset by
    // one pixel on each side.
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), BgrColor(Palette::White));
    const QRect dirty = event->rect();
    // Only rows touching the dirty rectangle are drawn, clamped to 1..RowCount. Integer division
    // truncates toward zero, and max lifts a dirty top above the first row to row 1.
    const int first = std::max(1, (dirty.top() - LineListModel::FirstRowTop) / LineListModel::RowPitch);
    const int last =
        std::min(model_.RowCount(), (dirty.bottom() - LineListModel::FirstRowTop) / LineListModel::RowPitch + 1);
    for (int row = first; row <= last; ++row) {
        const LineListModel::Row shown = model_.RowAt(row);
        if (!shown.shown) {
            continue;
        }
        DrawLine(painter, LineRect(row), shown.text, BgrColor(shown.orange ? Palette::Orange : Palette::Navy),
                 Qt::AlignLeft);
        if (shown.numberShown) {
            DrawLine(painter, NumberRect(row), QString::number(shown.line), BgrColor(Palette::Navy), Qt::AlignRight);
        }
    }
}
