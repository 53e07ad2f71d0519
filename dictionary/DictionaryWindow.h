#pragma once

#include <vector>

#include "dictionary/DictionaryWordList.h"

// The browser's list window over a word list: seven consecutive entries from the window's first one, moved
// by the arrow steps and the letter jump. It holds the entry after the seven too, so it knows whether one
// follows, and whether one comes before; it never knows how long the list is.
class DictionaryWindow {
public:
    using Entry = DictionaryWordList::Entry;

    // The window at the list's first entry.
    explicit DictionaryWindow(DictionaryWordList List);

    // The entry in row Row (0 to 6) of the window; null past the list's end.
    const Entry* At(long Row) const;
    bool IsEmpty() const { return rows_.empty(); }
    bool HasBefore() const { return hasBefore_; }
    bool HasAfter() const;

    void First();
    // Up: three entries back, or to the first entry. Down: three entries on while ten entries follow from
    // the window's first (the window then stays inside the list), else to the list's last seven.
    void StepUp();
    void StepDown();
    // To the first entry whose headword sorts at or after Text; to the last entry when there is none.
    void JumpTo(const QString& Text);

private:
    void Show(std::vector<Entry> Rows, bool HasBefore);
    void ShowLast();

    DictionaryWordList list_;
    std::vector<Entry> rows_;
    bool hasBefore_ = false;
};
