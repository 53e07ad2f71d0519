#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/Database.h"

// Reading the database for the menus, the screens, the help lookups and the exam answer model, through the
// one open connection (mdlGlobalConst::gDatabase). Every value that comes from a person or from content is
// passed in `Params` and bound to the statement's "?" placeholders in order; statements are never built by
// pasting values in.
// mdlMenu keeps the name its callers know (mdlMenu::GetField); the rest of it, the menus, is in navigation/.
// The lookups are here because help/, below the menus, reads records as well.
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

} // namespace mdlMenu
