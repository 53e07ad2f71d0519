#pragma once

#include <QString>

#include <optional>

#include "platform/Database.h"

// The catalogue row of an exercise, read once by whoever opens the exercise and handed to the screen that
// shows it, so the screen need not look it up again. Null texts read "".
struct ExerciseRow {
    QString Theme;
    short UnitID = 0;
    short ExerciseID = 0;
    QString Description2; // the task text
    QString Layout;

    // Whether the row is one of Theme's exercises (letter case ignored, as the catalogue compares themes).
    bool IsOfTheme(const QString& OtherTheme) const;
};

// The two catalogue tables: every exercise, and those the demonstration menus and the screens read.
enum class ExerciseTable { Exercises, DemoExercises };

// The row named Name in Table (letter case ignored, names are unique there); nothing when there is none.
std::optional<ExerciseRow> FindExerciseRow(platform::Database& Db, ExerciseTable Table, const QString& Name);
