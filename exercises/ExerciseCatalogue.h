#pragma once

#include <QString>

#include <optional>

#include "navigation/ExerciseRow.h"
#include "platform/Database.h"

// What an exercise screen reads of the content database to take an exercise: its catalogue row, the title
// of its unit and its content rows. Every name and key is bound to the statement; a theme reaches a
// statement as a table name only as one of the content tables.
namespace ExerciseCatalogue {

// The catalogue row of a demo exercise, as the menus read it too.
using Exercise = ExerciseRow;

// The row of DemoExercises with this Theme and Name (letter case ignored, as the catalogue compares them);
// nothing when there is none.
std::optional<Exercise> FindExercise(platform::Database& Db, const QString& Theme, const QString& Name);

// The title of unit UnitID of Theme as stored; "" when there is none.
QString UnitTitle(platform::Database& Db, const QString& Theme, short UnitID);

// The rows of exercise UnitID / ExerciseID in the theme's content table, in Key order, on the first row.
// A theme that names no content table raises AppError (source "InitializeRS").
platform::Recordset ContentRows(platform::Database& Db, const QString& Theme, short UnitID, short ExerciseID);

} // namespace ExerciseCatalogue
