/*
 * Prints learning cards, kRows by kColumns per page, at most MaxPages pages. PrintFront draws each
 * word's first text, with a heading, a page number and cut marks. PrintReverse draws the second
 * text in the same row but the mirrored column. GridOf gives the card geometry both sides share,
 * and FrontPlace puts entry i on its page, row and column.
 */
#include "dictionary/LearningCardsLayout.h"

#include <algorithm>
#include <utility>

#include "dictionary/PrintText.h"
#include "platform/PrintSurface.h"

namespace LearningCardsLayout {

namespace {

constexpr int kCardSize = 10;
constexpr int kFirstPageSize = 12;
constexpr int kHeadingSize = 6;
constexpr int kMarkSize = 10;
constexpr double kReverseInset = 8;
constexpr double kMarkReach = 2;
const QString kTop = QStringLiteral("Top");
const QString kMark = QStringLiteral("^^");

// "Top" between two upward marks, and on the front the page number at the left margin. MeasureSize is the
// size "Top" is centred by: the size in force as the page begins.
void PrintHeading(platform::PrintSurface& Printer, const mdlPrint::PageMargins& m, double MeasureSize, int Page) {
    Printer.SetFontSize(MeasureSize);
    // Half the width left beside "Top" within the margins, measured at MeasureSize though "Top" is
    // drawn at the heading size.
    const double tx = (Printer.ScaleWidth() - Printer.TextWidth(kTop) - m.Left - m.Right) / 2;
    const double y = m.Top;
    Printer.SetFontSize(kHeadingSize);
    Printer.DrawText(tx, y, kTop);
    Printer.SetFontSize(kMarkSize);
    const double markWidth = Printer.TextWidth(kMark);
    // The marks stand 6 units out from "Top"; the right one is placed by the width of "Top" at the
    // mark size.
    Printer.DrawText(tx - 6 - markWidth, y, kMark);
    Printer.DrawText(tx + 6 + Printer.TextWidth(kTop), y, kMark);
    // Page 0 prints no number; the reverse passes it.
    if (Page > 0) {
        Printer.SetFontSize(kHeadingSize);
        Printer.DrawText(m.Left, y, QStringLiteral("Page %1").arg(Page));
    }
    Printer.SetFontSize(kCardSize);
}

void PrintCutMarks(platform::PrintSurface& Printer, const Geometry& g, const mdlPrint::PageMargins& m) {
    const double right = Printer.ScaleWidth() - m.Right;
    // Each of the kRows + 1 horizontal lines gets a tick at all four edges, a cross of reach 2 at
    // the two inner ones and a half mark pointing inward at each outer one.
    const double columns[] = {g.CardLeft(0), g.CardLeft(1), g.CardLeft(2), right};
    for (int r = 0; r <= kRows; ++r) {
        const double y = g.CardTop(r);
        Printer.DrawLine(columns[0], y, columns[0] + kMarkReach, y);
        Printer.DrawLine(columns[1] - kMarkReach, y, columns[1] + kMarkReach, y);
        Printer.DrawLine(columns[2] - kMarkReach, y, columns[2] + kMarkReach, y);
        Printer.DrawLine(right - kMarkReach, y, right, y);
        for (const double x : columns) Printer.DrawLine(x, y - kMarkReach, x, y + kMarkReach);
    }
}

// One card's text, wrapped at WrapWidth and centred as a block in the box of the card.
void PrintCard(platform::PrintSurface& Printer, const QString& Text, double WrapWidth, double Left, double Top,
               double Width, double Height) {
    Printer.SetFontSize(kCardSize);
    const mdlPrint::WrappedText s = mdlPrint::splitText(Printer, Text, WrapWidth, true, kCardSize);
    QStringList lines{s.Text};
    if (s.Wrapped) lines = s.Lines.mid(0, s.Lines.size() - 1);
    // An overlong word keeps inside the width it was wrapped at, and the block inside the card.
    const double inset = (Width - WrapWidth) / 2;
    mdlPrint::PrintCentredBlock(Printer, lines, Left + inset, Top, Width - 2 * inset, Height);
    // Bold is cleared after every card, so it never carries over.
    Printer.SetBold(false);
}

// The first of Count entries whose card stands on page Page (from 1), and the one after its last.
std::pair<std::size_t, std::size_t> EntriesOnPage(int Page, std::size_t Count) {
    // Page 2 begins at entry kCardsPerPage; the last page ends at Count.
    const std::size_t first = std::size_t(Page - 1) * kCardsPerPage;
    return {first, std::min(first + kCardsPerPage, Count)};
}

platform::PrintFont StartFont() {
    return {QStringLiteral("Verdana"), kFirstPageSize, false, platform::kCharsetDefault};
}

} // namespace

Geometry GridOf(double ScaleWidth, double ScaleHeight, const mdlPrint::PageMargins& Margins) {
    Geometry g;
    g.GridTop = Margins.Top + 3;
    g.CardHeight = (ScaleHeight - g.GridTop - Margins.Bottom) / kRows;
    g.CardWidth = (ScaleWidth - Margins.Left - Margins.Right) / kColumns;
    g.Left = Margins.Left;
    return g;
}

int PageCount(long Count, int MaxPages) {
    // A partly filled page counts as a whole one; the result lies from 0 to MaxPages, and is 0
    // when MaxPages is negative.
    const long needed = Count / kCardsPerPage + (Count % kCardsPerPage ? 1 : 0);
    return int(std::clamp<long>(needed, 0, std::max(MaxPages, 0)));
}

CardPlace FrontPlace(long Index) {
    const long onPage = Index % kCardsPerPage;
    return {int(Index / kCardsPerPage) + 1, int(onPage / kColumns), int(onPage % kColumns)};
}

int ReverseColumn(int FrontColumn) { return kColumns - 1 - FrontColumn; }

int PrintFront(platform::PrintSurface& Printer, const Document& Doc) {
    const auto& words = *Doc.Words;
    const auto& m = Doc.Margins;
    const Geometry g = GridOf(Printer.ScaleWidth(), Printer.ScaleHeight(), m);
    const int pages = PageCount(long(words.size()), Doc.MaxPages);
    Printer.SetFont(StartFont());
    Printer.SetFontSize(kHeadingSize);
    // A strip of two heading lines plus 2 units is kept free at the foot of each front card; the
    // word is centred in the space above it.
    const double strip = 2 + 2 * Printer.TextHeight();
    const double wordArea = g.CardHeight - strip;
    for (int p = 1; p <= pages; ++p) {
        if (p != 1) Printer.NewPage();
        PrintHeading(Printer, m, p == 1 ? kFirstPageSize : kCardSize, p);
        PrintCutMarks(Printer, g, m);
        const auto [first, end] = EntriesOnPage(p, words.size());
        for (std::size_t i = first; i < end; ++i) {
            const CardPlace place = FrontPlace(long(i));
            PrintCard(Printer, words[i][0], g.CardWidth, g.CardLeft(place.Column), g.CardTop(place.Row), g.CardWidth,
                      wordArea);
        }
    }
    // When MaxPages caps the pages, the words past the last page are not printed.
    return pages;
}

int PrintReverse(platform::PrintSurface& Printer, const Document& Doc) {
    const auto& words = *Doc.Words;
    const auto& m = Doc.Margins;
    const Geometry g = GridOf(Printer.ScaleWidth(), Printer.ScaleHeight(), m);
    const int pages = PageCount(long(words.size()), Doc.MaxPages);
    Printer.SetFont(StartFont());
    Printer.SetFontSize(kCardSize);
    const int charset = mdlPrint::TranslationCharset(Doc.Language);
    for (int p = 1; p <= pages; ++p) {
        if (p != 1) Printer.NewPage();
        // Set at the start of every page, before the heading is drawn.
        Printer.SetCharset(charset);
        PrintHeading(Printer, m, kCardSize, 0);
        const auto [first, end] = EntriesOnPage(p, words.size());
        for (std::size_t i = first; i < end; ++i) {
            const CardPlace place = FrontPlace(long(i));
            PrintCard(Printer, words[i][1], g.CardWidth - kReverseInset, g.CardLeft(ReverseColumn(place.Column)),
                      g.CardTop(place.Row), g.CardWidth, g.CardHeight);
        }
    }
    // The default charset is restored for whatever prints next.
    Printer.SetCharset(platform::kCharsetDefault);
    return pages;
}

} // namespace LearningCardsLayout
