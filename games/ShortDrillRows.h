#pragma once

#include <QString>

#include <optional>

#include "platform/Database.h"

// What the short drill makes of its theme and its content rows. Pure functions over a row.
namespace ShortDrillRows {

inline constexpr int ItemCount = 20;

// One item as the screen shows it.
struct Item {
    QString Reference; // the row's ID
    QString Prompt;
    QString Solution; // Solution, then SOL2, Sol3 and SOL4 that are not Null, as comma-separated alternatives
};

// The item of the current row. The spoken themes ("Listening", "writing" in any case) keep their prompt in
// Question, the others in Quest. A Null prompt or Solution shows "Error ID: " and the row's ID instead.
Item ReadItem(const platform::Recordset& Row, const QString& Theme);

// The top button that shows as current for the theme; nothing when the theme leaves the bar as it is.
std::optional<short> TopButton(const QString& Theme);

} // namespace ShortDrillRows
