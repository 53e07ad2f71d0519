/*
 * Decides whether an entry is a separator row and whether a stored value marks a submenu.
 */
#include "controls/models/MenuEntryList.h"

#include "common/TrimBlanks.h"

bool MenuEntry::IsSeparator() const { return mdlCommon::TrimBlanks(caption) == QLatin1String("--"); }

bool HasChildrenValue(const QVariant& value) {
    if (value.isNull()) {
        return false;
    }
    bool number = false;
    const double asNumber = value.toDouble(&number);
    return !number || asNumber != 0;
}
