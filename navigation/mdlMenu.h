#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "navigation/MenuEntryList.h"
#include "platform/Database.h"

// Reading the database for the menus, the screens and the exam answer model, through the one open
// connection (mdlGlobalConst::gDatabase). Every value that comes from a person or from content is passed
// in `Params` and bound to the statement's "?" placeholders in order; statements are never built by
// pasting values in.
namespace mdlMenu {

// One column of the rows of a statement:
// - "" (a QString) when the statement gives no row, FieldName is not a column of the result (compared
//   without regard to case), the statement fails or there is no connection; nothing is ever raised;
// - the column's value in the first row, keeping its database type, when ForceSingle is true or the
//   statement gives one row; a Null value gives "";
// - otherwise a QStringList with the column's value of every row as text, in the order of the result,
//   a Null value giving "".
QVariant GetField(const QString& Sql, const QString& FieldName, bool ForceSingle, const QVariantList& Params = {});

// The rows of the statement, positioned on the first. Failures (and a closed connection) raise AppError.
platform::Recordset OpenCountedRecordset(const QString& Sql, const QVariantList& Params = {});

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

} // namespace mdlMenu
