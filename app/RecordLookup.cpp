/*
 * Reads rows through the one open connection. OpenCountedRecordset raises on a missing connection
 * or a failing statement. GetField catches every such failure and reduces it to an empty string.
 */
#include "app/RecordLookup.h"

#include <QStringList>

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"

namespace mdlMenu {

QVariant GetField(const QString& Sql, const QString& FieldName, bool ForceSingle, const QVariantList& Params) {
    try {
        platform::Recordset rs = OpenCountedRecordset(Sql, Params);
        // An empty QString rather than a null QVariant, so callers can always read the result as
        // text.
        if (rs.IsEOF() || !rs.HasField(FieldName)) return QString();
        // With no row excluded above, a count of 1 or less means a single row.
        if (ForceSingle || rs.RecordCount() <= 1) {
            const platform::FieldValue value = rs.Fields(FieldName);
            return value.IsNull() ? QVariant(QString()) : value.Value();
        }
        QStringList values;
        values.reserve(rs.RecordCount());
        // The list is filled row by row from the first, which the recordset is positioned on.
        for (; !rs.IsEOF(); rs.MoveNext()) values.append(rs.Fields(FieldName).ToString());
        return values;
    } catch (...) {
        // Catches every exception, including the AppError raised when the database is not open.
        return QString();
    }
}

platform::Recordset OpenCountedRecordset(const QString& Sql, const QVariantList& Params) {
    if (!mdlGlobalConst::gDatabase) mdlCommon::RaiseError("mdlMenu", "The database is not open.");
    return mdlGlobalConst::gDatabase->OpenRecordset(Sql, Params);
}

} // namespace mdlMenu
