#pragma once

#include <QString>

#include "platform/Database.h"

// What find-the-letter makes of a content row of the word games. A pure function over a row.
namespace FindLetterRows {

// The words of one game; rows after these are not shown.
inline constexpr int ItemCount = 10;

struct Item {
    QString Word;     // Quest without blanks at its ends, or "ErrorID: vg." and the row's ID when Null
    QString Solution; // the missing letter as stored, or "Error ID: " and the row's ID when Null
};

Item ReadItem(const platform::Recordset& Row);

} // namespace FindLetterRows
