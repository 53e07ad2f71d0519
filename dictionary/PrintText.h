#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "dictionary/PrintJob.h"

namespace platform {
class PrintSurface;
}

// What the printouts share: the words they are handed, the date line, the word wrapper
// and the fitting of a text into its box.
namespace mdlPrint {

// The words handed to the vocabulary list and the learning cards: the English word and its translation.
using PrintWordList = std::vector<std::array<QString, 2>>;

// A text fitted into a width: the text itself when it fits, else its wrapped lines followed by one
// empty line.
struct WrappedText {
    bool Wrapped = false;
    QString Text;
    QStringList Lines;
};

// Fits text into width millimetres at size points, bold or not: the text itself, untouched, when it is not
// wider than width in the surface's current size; otherwise the words wrapped greedily into at most 11 lines,
// the words of a line two blanks apart, each line trimmed, then one empty line. A word wider than width
// stands alone on its line; when the first word alone is too wide, the first line is empty. Leaves the
// surface's bold flag at bold and its size as it was. A text that needs a twelfth line is reported and gives
// an empty text.
WrappedText splitText(platform::PrintSurface& Printer, const QString& text, double width, bool bold, int size);

// The character set of the translations of a dictionary language: Greek for Greek, else the default.
int TranslationCharset(const QString& Language);

// Today's date as the printouts write it: day, month and four-digit year, dot-separated, no leading zeros.
QString PrintDate(const QDate& Today);

// The font size at which Text is no wider than Width: the current size when it fits, else a smaller one.
double FittingSize(const platform::PrintSurface& Printer, const QString& Text, double Width);

// Prints Lines as one block centred in the box (Left, Top, Width, Height), each line centred across the
// box, one line height apart. A block wider or taller than the box is printed smaller so that it stays
// inside; the surface's size is put back afterwards.
void PrintCentredBlock(platform::PrintSurface& Printer, const QStringList& Lines, double Left, double Top, double Width,
                       double Height);

} // namespace mdlPrint
