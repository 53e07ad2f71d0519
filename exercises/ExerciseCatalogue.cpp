#include "exercises/ExerciseCatalogue.h"

#include "app/mdlCommon.h"
#include "platform/DataStore.h"

namespace ExerciseCatalogue {

std::optional<Exercise> FindExercise(platform::Database& Db, const QString& Theme, const QString& Name) {
    const platform::Recordset row = Db.OpenRecordset(
        "SELECT UnitID, ExerciseID, Description_2, Layout FROM DemoExercises WHERE Theme = ? AND Description_1 = ?",
        {Theme, Name});
    if (row.RecordCount() == 0) return std::nullopt;
    return Exercise{short(row.Fields("UnitID").ToInt()), short(row.Fields("ExerciseID").ToInt()),
                    row.Fields("Description_2").ToString(), row.Fields("Layout").ToString()};
}

QString UnitTitle(platform::Database& Db, const QString& Theme, short UnitID) {
    const platform::Recordset row =
        Db.OpenRecordset("SELECT Description_1 FROM Units WHERE Theme = ? AND UnitID = ?", {Theme, UnitID});
    return row.RecordCount() == 0 ? QString() : row.Fields(0).ToString();
}

platform::Recordset ContentRows(platform::Database& Db, const QString& Theme, short UnitID, short ExerciseID) {
    const QString table = platform::QuotedThemeTable(Theme);
    if (table.isEmpty()) mdlCommon::RaiseError("InitializeRS", "No content table for the theme : " + Theme);
    return Db.OpenRecordset("SELECT * FROM " + table + " WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key",
                            {UnitID, ExerciseID});
}

} // namespace ExerciseCatalogue
