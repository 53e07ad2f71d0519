#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// One entry of a menu list: the caption as stored and whether the entry opens a submenu.
struct MenuEntry {
    QString caption;
    bool hasChildren = false;

    // "--" once blanks are trimmed: an empty row that cannot be highlighted.
    bool IsSeparator() const;
    bool operator==(const MenuEntry&) const = default;
};

// A stored has-submenu value: 0 (as a number, a flag or a text that reads as a number) is a leaf; Null is
// a leaf too; any other value, a text included, marks an entry with children.
bool HasChildrenValue(const QVariant& value);

// Reads up to Count entries that follow After in the list's order; fewer than Count when the list ends.
using MenuEntryReader = std::function<std::vector<MenuEntry>(const MenuEntry& After, int Count)>;

// The entries of one menu as the menu-layer panels take them. Count is the number of entries in Entries.
// A list too long to read at once holds its first entries and reads the rest with More as the panel
// scrolls to them; More is empty when Entries holds the whole list.
struct MenuEntryList {
    int Count = 0;
    std::vector<MenuEntry> Entries;
    MenuEntryReader More;

    void Append(MenuEntry entry) {
        Entries.push_back(std::move(entry));
        Count = int(Entries.size());
    }
};
