/*
 * Finds an exercise's catalogue row by its Description_1 text, in either Exercises or
 * DemoExercises, and copies the fields the screens need into an ExerciseRow.
 */
#include "navigation/ExerciseRow.h"

bool ExerciseRow::IsOfTheme(const QString& OtherTheme) const {
    // Compared without regard to case, so "reading" matches "Reading".
    return Theme.compare(OtherTheme, Qt::CaseInsensitive) == 0;
}

std::optional<ExerciseRow> FindExerciseRow(platform::Database& Db, ExerciseTable Table, const QString& Name) {
    const QString table =
        Table == ExerciseTable::Exercises ? QStringLiteral("Exercises") : QStringLiteral("DemoExercises");
    const platform::Recordset row = Db.OpenRecordset(
        "SELECT Theme, UnitID, ExerciseID, Description_2, Layout FROM " + table + " WHERE Description_1 = ?", {Name});
    // No matching name gives none instead of a row of empty fields.
    if (row.RecordCount() == 0) return std::nullopt;
    // UnitID and ExerciseID are narrowed from int to short.
    return ExerciseRow{row.Fields("Theme").ToString(), short(row.Fields("UnitID").ToInt()),
                       short(row.Fields("ExerciseID").ToInt()), row.Fields("Description_2").ToString(),
                       row.Fields("Layout").ToString()};
}
