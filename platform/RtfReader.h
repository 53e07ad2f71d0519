#pragma once

#include <QByteArray>

class QTextDocument;

namespace platform {

// Error number raised for input that is not RTF at all (the rich-text box's "Invalid file format").
inline constexpr long RtfInvalidFileFormat = 321;

// A font's name is kept to this many bytes: far more than any real family name has, and a bound on the
// work a crafted document can cause per font.
inline constexpr qsizetype RtfMaxFontNameBytes = 256;

// Replaces the content of `into` with the RTF document `rtf`. Reads a tolerant subset: fonts with their
// character sets (Windows-1252, or Windows-1253 for Greek), colours, bold, italic, underline, strike-through,
// sizes, paragraph indents and alignment, \'hh and \uN characters; destinations it does not show are skipped.
// Malformed input (unbalanced braces, truncation, huge numbers, deep nesting) is read as far as it makes sense.
// Raises AppError RtfInvalidFileFormat, leaving `into` untouched, only when `rtf` does not begin with "{\rtf".
void ReadRtf(const QByteArray& rtf, QTextDocument& into);

} // namespace platform
