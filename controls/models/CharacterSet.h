#pragma once

#include <QString>

// The character set of a label's font, as the content's stored texts expect it. The Greek set draws the
// bytes of the Western code page (1252) as the Greek one (1253): a text stored that way shows Greek
// letters. Characters the Western code page lacks (Greek letters stored as such, for instance) are
// drawn as they are in either set.
namespace CharacterSet {

inline constexpr short Ansi = 0;
inline constexpr short Greek = 161;

// What a label whose font has the set charset draws for text; any set other than Greek draws it unchanged.
QString Drawn(short charset, const QString& text);

} // namespace CharacterSet
