#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

#include "controls/models/MenuEntryList.h"

// Which list a menu row with children opens: a pure rule over the menu frame as the clicked row sees it.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The menu frame as the clicked row sees it (after the clicked layer's child was hidden).
struct SubmenuContext {
    QString Caption;                // the clicked row's caption as shown
    QString ParentPath;             // ParentMenu of the clicked layer
    std::optional<short> TopButton; // the top button layer 0 belongs to
    QString Layer1Path;             // ParentMenu of layer 1
    bool Layer1Shown = false;
    int LocalIndex = 0;
    QString CurrentUser;
};

struct SubmenuSource {
    enum Kind {
        FixedList,   // Fixed, as it stands
        Entries,     // GetMenuEntries(Param, EntryKind)
        UnitEntries, // GetMenuEntries(GetField(UnitSql, "UnitID", ForceSingle, UnitParams), EntryKind)
        UserEntries, // GetMenuEntries("user", "") and the current user's own entry
        NotActive,   // no layer opens; the user is told the function is not active yet
        NoList,      // a rule matched but builds no list: the click fails
    };
    Kind kind = NoList;
    std::vector<MenuEntry> Fixed;
    QVariant Param;
    QString EntryKind;
    QString UnitSql;
    QVariantList UnitParams;
    bool ForceSingle = true;
};

SubmenuSource ChooseSubmenu(const SubmenuContext& context);

} // namespace mdlMenu
