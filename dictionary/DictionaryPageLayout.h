#pragma once

#include <QDate>
#include <QString>

#include "dictionary/PrintText.h"

namespace platform {
class PrintSurface;
}

// One dictionary entry on a page in 12-point Verdana: a title line with the word, its type and the date,
// a rule, then the English word, the type, the translation (when there is one), the definition and the
// example, each under its heading. An entry too long for the page goes on over further pages.
namespace DictionaryPageLayout {

struct Entry {
    QString Type;
    QString Word;
    QString Definition;
    QString Example;
    QString Translation; // "" prints no translation block (the English-only dictionary)
    QString Heading;     // the heading over the translation
    bool Greek = false;  // the translation is printed as Greek
};

// Prints Entry; returns the number of pages printed.
int Print(platform::PrintSurface& Printer, const Entry& Entry, const mdlPrint::PageMargins& Margins,
          const QDate& Today);

} // namespace DictionaryPageLayout
