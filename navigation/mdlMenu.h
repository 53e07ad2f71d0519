#pragma once

#include "app/RecordLookup.h"
#include "navigation/MenuEntryList.h"

// The menu lists of table Menu and of the catalogue tables, read through the record lookups.
namespace mdlMenu {

// The entries of one menu of table Menu in key order. Menu "3" (the exams) hides its entry with key 0
// outside an exam; while a paper runs it lists only the running exam's entry and the entry with key 0,
// highest key first. A menu without rows, or a failing read, raises AppError.
platform::Recordset GetMenuRecordset(const QString& MenuID);

// The entry list of a submenu. With Kind not empty, Kind names the list and Param is its value: a theme,
// a unit number, a list of unit numbers (GetField's QStringList) or a caption. With Kind empty, Param
// (a text) names the list. Names compare exactly. An empty result gives the one entry "No entry found"
// (a leaf); a Null caption or has-submenu value shows as "Error ID Menu " and the row's ID.
// Failures raise AppError, and so does a Kind that names no list; a Param that names no list gives an
// empty MenuEntryList (Count 0, no slots).
MenuEntryList GetMenuEntries(const QVariant& Param, const QString& Kind);

// The entries of top-bar button Index (0 to 5): each row's caption and has-submenu value as stored.
// Opens the connection when needed; a menu without rows, or a failing read, raises AppError.
MenuEntryList GetTopMenuEntries(int Index);

} // namespace mdlMenu
