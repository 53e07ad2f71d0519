/*
 * Turns one word-games row into a find-the-letter item, putting an error text with the row's ID in
 * place of a Null word or letter.
 */
#include "games/FindLetterRows.h"

namespace FindLetterRows {

Item ReadItem(const platform::Recordset& Row) {
    const QString id = Row.Fields("ID").ToString();
    const platform::FieldValue word = Row.Fields("Quest");
    const platform::FieldValue letter = Row.Fields("Solution");
    return {word.IsNull() ? "ErrorID: vg." + id : word.ToString().trimmed(),
            letter.IsNull() ? "Error ID: " + id : letter.ToString()};
}

} // namespace FindLetterRows
