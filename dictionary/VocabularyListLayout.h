#pragma once

#include <QDate>
#include <QString>

#include "dictionary/PrintText.h"

namespace platform {
class PrintSurface;
}

// The vocabulary learning list: numbered English words, each with a dotted leader to its translation,
// headed with the learner's name and the page number and dated at the foot, in 12-point Verdana.
namespace VocabularyListLayout {

struct Document {
    const mdlPrint::PrintWordList* Words = nullptr;
    int MaxPages = 1;
    mdlPrint::PageMargins Margins;
    QString UserFullName;
    QString Language; // the dictionary language; "GREEK" prints the translations as Greek
    QDate Today;
};

// Rows on a page of PrintableHeight millimetres for a line LineHeight tall: one a line plus 4 mm, and one more.
int RowsPerPage(double PrintableHeight, const mdlPrint::PageMargins& Margins, double LineHeight);
// Pages for Count words at Rows a page, never more than MaxPages (none below 1).
int PageCount(long Count, int Rows, int MaxPages);

// Prints the list on Printer; returns the number of pages printed.
int Print(platform::PrintSurface& Printer, const Document& Doc);

} // namespace VocabularyListLayout
