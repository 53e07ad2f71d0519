#pragma once

#include <QString>

#include <optional>

// What a menu path names. A path is the ParentMenu of a layer and the captions below it joined by ":";
// layer 0's holds the number of its top button (controls/TopButtons.h).
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The top button that the first element of a path names; none for a text that is not a button's number.
std::optional<short> TopButtonOfPath(const QString& First);

// The content table of a catalogue theme as the menu path names it ("" for an unknown one).
QString ThemeOfPath(const QString& PathTheme);

// The caption of the current user's entry at the end of the "user" list.
QString CurrentUserCaption(const QString& CurrentUser);

} // namespace mdlMenu
