#pragma once

#include <QVariantList>

// The entries of one menu as the menu-layer panels take them: Count entries, and a flat list holding for
// entry i (1-based) its caption in slot 2(i-1) and its has-submenu value in slot 2i-1, plus one empty slot
// at the end.
struct MenuEntryList {
    int Count = 0;
    QVariantList Entries;
};
