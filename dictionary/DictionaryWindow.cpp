/*
 * Keeps up to eight entries read from list_: the seven shown and one more, whose presence is
 * HasAfter. Every move rereads by key from the word list and sets hasBefore_ from that read, so no
 * position or length is stored.
 */
#include "dictionary/DictionaryWindow.h"

#include <algorithm>
#include <limits>

#include "dictionary/DictionarySearch.h"

namespace {

// The entries one arrow step moves the window by.
constexpr long kArrowStep = 3;

} // namespace

DictionaryWindow::DictionaryWindow(DictionaryWordList List) : list_(std::move(List)) { First(); }

const DictionaryWindow::Entry* DictionaryWindow::At(long Row) const {
    // Row 7, the look-ahead entry, is never returned.
    return Row >= 0 && Row < std::min(DictionarySearch::kWindowRows, long(rows_.size())) ? &rows_[std::size_t(Row)]
                                                                                         : nullptr;
}

bool DictionaryWindow::HasAfter() const { return long(rows_.size()) > DictionarySearch::kWindowRows; }

void DictionaryWindow::Show(std::vector<Entry> Rows, bool HasBefore) {
    rows_ = std::move(Rows);
    hasBefore_ = HasBefore;
}

void DictionaryWindow::First() { Show(list_.From(nullptr, DictionarySearch::kWindowRows + 1), false); }

void DictionaryWindow::ShowLast() {
    // The entries come nearest first. An eighth means another precedes the last seven, so it is
    // dropped and the rest reversed into list order.
    std::vector<Entry> last = list_.Before(nullptr, DictionarySearch::kWindowRows + 1);
    const bool before = long(last.size()) > DictionarySearch::kWindowRows;
    if (before) last.pop_back();
    std::reverse(last.begin(), last.end());
    Show(std::move(last), before);
}

void DictionaryWindow::StepUp() {
    if (rows_.empty()) return;
    // Up to four entries before the first row are read. Fewer than three means going to the first
    // entry; otherwise the third back leads the window, and a fourth shows more lie before it.
    // With five before, HasBefore is true.
    const std::vector<Entry> behind = list_.Before(&rows_.front(), kArrowStep + 1);
    if (long(behind.size()) < kArrowStep) {
        First();
        return;
    }
    Show(list_.From(&behind[kArrowStep - 1], DictionarySearch::kWindowRows + 1), long(behind.size()) > kArrowStep);
}

void DictionaryWindow::StepDown() {
    if (rows_.empty()) return;
    // Eleven are read from the first row. Ten are needed so that dropping three still leaves seven
    // rows; an eleventh becomes the look-ahead.
    std::vector<Entry> ahead = list_.From(&rows_.front(), kArrowStep + DictionarySearch::kWindowRows + 1);
    if (long(ahead.size()) < kArrowStep + DictionarySearch::kWindowRows) {
        ShowLast();
        return;
    }
    ahead.erase(ahead.begin(), ahead.begin() + kArrowStep);
    Show(std::move(ahead), true);
}

void DictionaryWindow::JumpTo(const QString& Text) {
    // A key before every entry with the headword Text.
    const Entry key{std::numeric_limits<qlonglong>::min(), Text, {}, {}, {}, {}, {}};
    std::vector<Entry> rows = list_.From(&key, DictionarySearch::kWindowRows + 1);
    if (rows.empty()) {
        // Nothing sorts at or after Text, so only the last entry is shown, with HasBefore when a
        // second was read; an empty list gives an empty window.
        std::vector<Entry> last = list_.Before(nullptr, 2);
        const bool before = last.size() > 1;
        last.resize(std::min<std::size_t>(last.size(), 1));
        Show(std::move(last), before);
        return;
    }
    const bool before = !list_.Before(&rows.front(), 1).empty();
    Show(std::move(rows), before);
}
