/*
 * Keeps the lines as given in lines_ and a flat copy in texts_. setLines, setCurrentTopLine and
 * SetUp end in FillInLines, which fixes first_, the line in row 1. RowAt reads texts_, first_ and
 * the per-row orange flags. PointerOnRow, Clean and ClickRow move the orange between the hover and
 * locked rows.
 */
#include "controls/models/LineListModel.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <algorithm>
#include <limits>

const QString LineListModel::MissingLine = QStringLiteral("Error cannot find the requested line");

LineListModel::LineListModel(QString source) : source_(std::move(source)), orange_(RowCount(), false) {}

int LineListModel::ListHeight(int rows) { return RowPitch * std::max(rows, 0) + Margin; }

int LineListModel::RowAtY(int y, int rowCount) {
    if (y < FirstRowTop) {
        return 0;
    }
    // Division finds the pitch slot, and the band test rejects the gap: y = 25 gives slot 1 but
    // lies past row 1's band end 23, so 0; y = 30 gives row 2 (27 to 44).
    const int row = (y - FirstRowTop) / RowPitch + 1;
    return row <= rowCount && y < RowTop(row) + RowHeight ? row : 0;
}

void LineListModel::setLines(const QVariant& Lines) {
    lines_ = Lines;
    const int type = Lines.typeId();
    isList_ = type == QMetaType::QStringList || type == QMetaType::QVariantList;
    texts_.clear();
    if (isList_) {
        const QVariantList list = Lines.toList();
        texts_.reserve(list.size());
        for (const QVariant& line : list) {
            texts_.append(line.toString());
        }
    } else {
        const QString single = Lines.toString();
        // An empty single text leaves texts_ empty, so Count is 0 and no row shows a line.
        if (!single.isEmpty()) {
            texts_.append(single);
        }
    }
    FillInLines(top_);
}

short LineListModel::TotalLines() const {
    if (Count() > std::numeric_limits<short>::max()) {
        throw platform::GeneralFailure(platform::Err::Overflow, source_);
    }
    return short(Count());
}

QString LineListModel::Line(short LineNumber) const {
    if (!isList_) {
        return lines_.toString();
    }
    if (LineNumber > Count()) {
        return MissingLine;
    }
    if (LineNumber < 1) {
        throw platform::GeneralFailure(platform::Err::SubscriptOutOfRange, source_);
    }
    return texts_.at(LineNumber - 1);
}

void LineListModel::setCurrentTopLine(short CurrentTopLine) {
    top_ = std::max<short>(CurrentTopLine, 1);
    FillInLines(top_);
}

void LineListModel::setNoLines(short NoLines) {
    noLines_ = NoLines == 0 ? DefaultRows : NoLines;
    SetUp();
}

void LineListModel::setLockedLine(short LockedLine) {
    lockedLine_ = LockedLine;
    if (enableLockedLine_) {
        Colour(LockedLine, true);
        hoverRow_ = LockedLine;
    }
}

void LineListModel::FillInLines(short StartLine) {
    if (!isList_) {
        first_ = 1;
    } else if (StartLine + RowCount() > Count()) {
        first_ = std::max(1, Count() + 1 - RowCount());
    } else {
        first_ = top_;
    }
}

void LineListModel::SetUp() {
    orange_.assign(RowCount(), false);
    FillInLines(top_);
}

LineListModel::Row LineListModel::RowAt(int row) const {
    Row shown;
    shown.line = first_ + row - 1;
    shown.shown = row >= 1 && row <= RowCount() && shown.line <= Count();
    if (shown.shown) {
        shown.text = texts_.at(shown.line - 1);
        shown.numberShown = showNumbers_ && (shown.line == 1 || shown.line % 5 == 0);
        shown.orange = orange_[row - 1];
    }
    return shown;
}

void LineListModel::Colour(int row, bool orange) {
    if (row >= 1 && row <= int(orange_.size())) {
        orange_[row - 1] = orange;
    }
}

void LineListModel::PointerOnRow(int row) {
    if (!enableLockedLine_) {
        return;
    }
    // The locked row keeps its orange when the pointer leaves it; only a plain hover row is turned
    // back.
    if (hoverRow_ != lockedLine_) {
        Colour(hoverRow_, false);
    }
    Colour(row, true);
    hoverRow_ = short(row);
}

void LineListModel::Clean(bool clearLocked) {
    if (clearLocked && lockedLine_ > 0) {
        Colour(lockedLine_, false);
    }
    if (hoverRow_ != lockedLine_) {
        Colour(hoverRow_, false);
    }
}

QString LineListModel::ClickRow(int row) {
    // Clean(true) first takes the colour off the old locked row, so only the new one turns orange,
    // and only with EnableLockedLine.
    Clean(true);
    setLockedLine(short(row));
    return RowAt(row).text;
}
