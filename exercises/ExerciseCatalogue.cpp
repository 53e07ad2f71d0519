/*
 * Reads the content database for an exercise screen: a demo exercise's catalogue row, kept only
 * when it is of the theme, a unit's title, and the content rows from the theme's own table,
 * ordered by Key.
 */
#include "exercises/ExerciseCatalogue.h"

#include "app/mdlCommon.h"
#include "platform/DataStore.h"

namespace ExerciseCatalogue {

std::optional<Exercise> FindExercise(platform::Database& Db, const QString& Theme, const QString& Name) {
    std::optional<Exercise> row = FindExerciseRow(Db, ExerciseTable::DemoExercises, Name);
    // The row is found by name alone; a row of another theme counts as none.
    if (row && !row->IsOfTheme(Theme)) return std::nullopt;
    return row;
}

QString UnitTitle(platform::Database& Db, const QString& Theme, short UnitID) {
    const platform::Recordset row =
        Db.OpenRecordset("SELECT Description_1 FROM Units WHERE Theme = ? AND UnitID = ?", {Theme, UnitID});
    // No unit row gives an empty title.
    return row.RecordCount() == 0 ? QString() : row.Fields(0).ToString();
}

platform::Recordset ContentRows(platform::Database& Db, const QString& Theme, short UnitID, short ExerciseID) {
    const QString table = platform::QuotedThemeTable(Theme);
    // An empty table name means the theme has no content table, and nothing is queried.
    if (table.isEmpty()) mdlCommon::RaiseError("InitializeRS", "No content table for the theme : " + Theme);
    return Db.OpenRecordset("SELECT * FROM " + table + " WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key",
                            {UnitID, ExerciseID});
}

} // namespace ExerciseCatalogue
