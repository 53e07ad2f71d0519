/*
 * Keeps the word list's rows, its highlights and the looks of its pictures. selectedRow_ is the
 * clicked row, hoverRow_ the row under the pointer's highlight, and isSet_ whether that highlight
 * stands; clearField drops it unless it lies on the selected row, and SelectFirstRow resets all
 * three together with activeWord_. Clean resets only the pictures.
 */
#include "controls/models/WordListModel.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

int WordListModel::Checked(int row) {
    if (row < 0 || row >= RowCount) {
        // Every row access runs through here, so any index outside 0 to 8 raises the error before
        // an array is touched.
        throw platform::GeneralFailure(platform::Err::SubscriptOutOfRange, QStringLiteral("UcFeldObenc"));
    }
    return row;
}

void WordListModel::setWort(int row, const QString& Wort) {
    words_[Checked(row)] = Wort;
    if (row == 0) {
        SelectFirstRow();
    }
}

bool WordListModel::HasWord(int row) const {
    for (const QChar c : words_[Checked(row)]) {
        if (c != QLatin1Char(' ')) {
            return true;
        }
    }
    return false;
}

void WordListModel::SetUp() {
    highlighted_.fill(false);
    selectedRow_ = 0;
    hoverRow_ = 0;
    activeWord_ = 0;
    highlighted_[0] = true;
    Clean();
}

void WordListModel::PointerOnRow(int row) {
    if (!HasWord(row)) {
        return;
    }
    clearField(true);
    highlighted_[row] = true;
    isSet_ = true;
    hoverRow_ = short(row);
}

void WordListModel::clearField(bool SetVal) {
    // A highlight on the selected row is never dropped, and isSet_ then stays as it was.
    if (selectedRow_ == hoverRow_) {
        return;
    }
    if (isSet_) {
        isSet_ = false;
        highlighted_[hoverRow_] = false;
    }
    if (SetVal) {
        isSet_ = true;
    }
}

void WordListModel::SelectRow(int row) {
    activeWord_ = short(Checked(row));
    // The old selected row loses its highlight before the new one gets it, so selecting the same
    // row leaves it highlighted.
    highlighted_[selectedRow_] = false;
    selectedRow_ = short(row);
    highlighted_[row] = true;
}

WordListModel::Rows WordListModel::Shown() const {
    Rows rows;
    for (int row = 0; row < ShownRows; ++row)
        rows[std::size_t(row)] = {words_[std::size_t(row)], types_[std::size_t(row)]};
    return rows;
}

int WordListModel::Moved(const Rows& Before, bool Down) const {
    const Rows now = Shown();
    // Before A to G, now B to H with Down: at shift 1, Before's rows 1 to 6 equal now's rows 0 to
    // 5, giving 1.
    for (int shift = 1; shift < ShownRows; ++shift) {
        bool same = true;
        for (int row = 0; same && row + shift < ShownRows; ++row) {
            const int before = Down ? row + shift : row;
            const int after = Down ? row : row + shift;
            same = Before[std::size_t(before)] == now[std::size_t(after)];
        }
        if (same) return shift;
    }
    return 0;
}

// The rows show other entries now: a pointer highlight left on one of them goes as well.
void WordListModel::SelectFirstRow() {
    clearField(false);
    highlighted_[selectedRow_] = false;
    selectedRow_ = 0;
    hoverRow_ = 0;
    activeWord_ = 0;
    highlighted_[0] = true;
}

void WordListModel::setActive(bool up, bool Active) { arrow(up) = {Active, Active ? Look::Normal : Look::Disabled}; }

void WordListModel::PointerOnArrow(bool up) {
    if (!ArrowDisabled(up)) {
        arrow(up).look = Look::Hover;
    }
    ApplyActive(!up);
}

void WordListModel::PointerOnSound(bool play) {
    play_ = play ? Look::Hover : Look::Normal;
    speaker_ = play ? Look::Normal : Look::Hover;
}

void WordListModel::Clean() {
    ApplyActive(true);
    ApplyActive(false);
    play_ = Look::Normal;
    speaker_ = Look::Normal;
}
