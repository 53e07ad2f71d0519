#pragma once

#include "app/RecordLookup.h"
#include "controls/models/MenuEntryList.h"

// The menu lists of table Menu and of the catalogue tables, read through the record lookups.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

// The entries of one menu of table Menu in key order. Menu "3" (the exams) hides its entry with key 0
// outside an exam; while a paper runs it lists only the running exam's entry and the entry with key 0,
// highest key first. A menu without rows, or a failing read, raises AppError.
platform::Recordset GetMenuRecordset(const QString& MenuID);

// The caption of the one entry (a leaf) of a list whose reading found nothing.
QString NoEntryCaption();

// The entry list of a submenu. With Kind not empty, Kind names the list and Param is its value: a theme,
// a unit number, a list of unit numbers (GetField's QStringList) or a caption. With Kind empty, Param
// (a text) names the list. Names compare exactly. An empty result gives the one entry NoEntryCaption
// (a leaf); a Null caption shows as "Error ID Menu " and the row's ID, and so does a Null has-submenu
// value, which marks an entry with children. The list of accounts holds its first page and reads the
// rest as its panel scrolls. Failures raise AppError, and so does a Kind that names no list; a Param
// that names no list gives an empty MenuEntryList.
MenuEntryList GetMenuEntries(const QVariant& Param, const QString& Kind);

// Whether the list GetMenuEntries(Param, Kind) gives is read from the learners' file.
bool ReadsLearnersFile(const QVariant& Param, const QString& Kind);

// The entries of top-bar button Index (0 to 5): each row's caption and has-submenu value as stored (a
// Null caption reads as an empty one, a Null has-submenu value as a leaf).
// Opens the connection when needed; a menu without rows, or a failing read, raises AppError.
MenuEntryList GetTopMenuEntries(int Index);

} // namespace mdlMenu
