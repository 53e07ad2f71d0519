#pragma once

#include <QString>

// The find-the-letter game's rules for one word. Pure functions.
namespace FindLetterWord {

// What stands in the word for each hidden letter.
inline constexpr auto Gap = " _ ";

// Word with every character that equals the whole Solution, in the same case, replaced by Gap. A
// character is what the reader sees as one (a letter with its accents, a letter outside the basic plane),
// so only a one-character Solution hides anything: "letter" with "t" reads "le _  _ er", and "T" stays.
QString WithGaps(const QString& Word, const QString& Solution);

// Whether the typed answer is the solution: both without blanks at their ends and in lower case, compared
// whole; no alternatives, no other evening out.
bool IsRight(const QString& Typed, const QString& Solution);

} // namespace FindLetterWord
