#pragma once

#include <QString>

#include <vector>

#include "controls/models/MenuEntryList.h"

class ExerciseScreen;
class frmMenuWidth;

// The width of a menu list as the placement of a submenu needs it, measured on the hidden measuring window.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The width in twips of the panel that shows Items: its widest caption measured in Verdana 10, plus 25
// pixels, and never wider than a panel grows (MenuPanelModel::PanelWidth). A caption that cannot be
// measured is passed over.
float GetMenuWidth(ExerciseScreen* Screen, const std::vector<MenuEntry>& Items);

// Width of Text in twips in Verdana 10 on Form (whose font it sets); 0 for "" and on failure.
float GetTextWidth(frmMenuWidth* Form, const QString& Text);

} // namespace mdlMenu
