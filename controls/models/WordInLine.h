#pragma once

#include <QString>

#include <optional>

// Where the error-correction line strikes its word through: the word must stand in the line as a word of
// its own, in the letter case it is stored in. A word the line does not hold (the formed word of a gap,
// a list of alternatives, the word in another case, or only the start of a longer word) gets no mark,
// since a mark anywhere else would hide the text it lies over. And what the line asks for: a line with a
// gap asks for a word to fill it, any other line for a word that stands in it.
namespace WordInLine {

// The length of the text before Word in Line: the first place where it follows a blank and is followed
// by a blank; else the first where it follows a blank and ends the line or is followed by a mark (not a
// letter, digit, apostrophe or hyphen); else 0 when the line starts with it so. None when Word does not
// stand in Line or is blank. Word is taken without its outer blanks.
std::optional<qsizetype> PrefixLength(const QString& Line, const QString& Word);

// The dots that stand for a gap to fill in a line, as in "(3) .....".
inline constexpr auto GapMark = ".....";

// Whether Line shows a gap to fill: its answer is then a word of the learner's own (the missing word, the
// formed word), not a word that stands in the line.
bool ShowsGap(const QString& Line);

} // namespace WordInLine
