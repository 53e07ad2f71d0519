#pragma once

#include <QString>

#include "dictionary/PrintText.h"

namespace platform {
class PrintSurface;
}

// Two-sided learning cards, 3 across and 7 down on each page: a front document with the English words
// and cut marks on the grid lines, and a reverse document with each translation in the mirrored column,
// so that a sheet turned over about its long side brings every translation behind its word.
namespace LearningCardsLayout {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 7;
inline constexpr int kCardsPerPage = kColumns * kRows;

struct Geometry {
    double GridTop = 0;
    double CardWidth = 0;
    double CardHeight = 0;
    double Left = 0;

    double CardLeft(int Column) const { return Left + Column * CardWidth; }
    double CardTop(int Row) const { return GridTop + Row * CardHeight; }
};

Geometry GridOf(double ScaleWidth, double ScaleHeight, const mdlPrint::PageMargins& Margins);

// Pages for Count cards, never more than MaxPages (none below 1).
int PageCount(long Count, int MaxPages);

// Where the card of entry Index stands: its page (from 1), row and column on the front side; on the
// reverse side the row is the same and the column is mirrored.
struct CardPlace {
    int Page = 1;
    int Row = 0;
    int Column = 0;
};
CardPlace FrontPlace(long Index);
int ReverseColumn(int FrontColumn);

struct Document {
    const mdlPrint::PrintWordList* Words = nullptr;
    int MaxPages = 1;
    mdlPrint::PageMargins Margins;
    QString Language; // the dictionary language; "GREEK" prints the reverse side as Greek
};

// Each prints its side on Printer and returns the number of pages printed.
int PrintFront(platform::PrintSurface& Printer, const Document& Doc);
int PrintReverse(platform::PrintSurface& Printer, const Document& Doc);

} // namespace LearningCardsLayout
