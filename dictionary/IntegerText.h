#pragma once

#include <QString>

// The platform's conversion of a text to a 16-bit whole number, which the print settings and the vocabulary
// print dialog's pages field read their numbers with: blanks around the number are allowed, a fraction is
// rounded half to even, and the result must lie from -32768 to 32767. A text that is no number raises
// AppError TypeMismatch from Procedure; a number outside that range (an infinite one or none among them)
// raises Overflow.
namespace IntegerText {

short ToInteger16(const QString& Text, const QString& Procedure);

} // namespace IntegerText
