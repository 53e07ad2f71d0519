/*
 * Lays out the vocabulary list page by page on a PrintSurface. RowsPerPage and PageCount size the
 * job from the 12-point line height and the margins. Print then draws each page's header and rule,
 * rows of number, word, dotted leader and translation, and the dated footer. Rows are 8 mm apart
 * below the rule. Words and translations are shrunk to fit rather than wrapped, except that a long
 * translation takes two 8-point lines.
 */
#include "dictionary/VocabularyListLayout.h"

#include <algorithm>
#include <cmath>

#include "dictionary/PrintText.h"
#include "platform/PrintSurface.h"

namespace VocabularyListLayout {

namespace {

constexpr int kRowSize = 12;
constexpr int kFooterSize = 10;
constexpr int kTwoLineSize = 8;
constexpr double kRowPitch = 8;
constexpr double kTranslationWidth = 54;
constexpr double kTranslationFromRight = 50;
constexpr double kWordGap = 2;

platform::PrintFont RowFont() { return {QStringLiteral("Verdana"), kRowSize, false, platform::kCharsetDefault}; }

// Prints Text at (x, y), smaller where it would pass Width.
void PrintFitted(platform::PrintSurface& Printer, double x, double y, const QString& Text, double Width) {
    const double size = Printer.Font().Size;
    Printer.SetFontSize(mdlPrint::FittingSize(Printer, Text, Width));
    Printer.DrawText(x, y, Text);
    Printer.SetFontSize(size);
}

} // namespace

int RowsPerPage(double PrintableHeight, const mdlPrint::PageMargins& Margins, double LineHeight) {
    // With 277 mm, margins of 10 and 10 and a 5 mm line: 257 / 9 = 28.6, floored to 28, plus one
    // gives 29 rows.
    return int(std::floor((PrintableHeight - Margins.Top - Margins.Bottom) / (LineHeight + 4))) + 1;
}

int PageCount(long Count, int Rows, int MaxPages) {
    // This guards the division. 30 words at 29 a page need 2 pages, which MaxPages 1 cuts to 1.
    if (Rows <= 0) return 0;
    const long needed = Count / Rows + (Count % Rows ? 1 : 0);
    return int(std::clamp<long>(needed, 0, std::max(MaxPages, 0)));
}

int Print(platform::PrintSurface& Printer, const Document& Doc) {
    // Words must point to a list, because it is read here without a check.
    const mdlPrint::PrintWordList& words = *Doc.Words;
    const auto& m = Doc.Margins;
    const double W = Printer.ScaleWidth();
    Printer.SetFont(RowFont());
    const double h = Printer.TextHeight();
    const int rows = RowsPerPage(Printer.ScaleHeight(), m, h);
    const long count = long(words.size());
    const int pages = PageCount(count, rows, Doc.MaxPages);
    const int translationCharset = mdlPrint::TranslationCharset(Doc.Language);
    const double translationX = W - m.Right - kTranslationFromRight;
    const QString date = mdlPrint::PrintDate(Doc.Today);

    for (int p = 1; p <= pages; ++p) {
        if (p > 1) Printer.NewPage();
        Printer.SetFont(RowFont());
        // This is the width of the largest number the pages could show, so every row's number ends
        // at the same point and every word starts 4 mm after it.
        const double w = Printer.TextWidth(QString::number(long(rows) * pages));
        Printer.DrawText(m.Left, m.Top, QStringLiteral("Vocabulary Learning List for ") + Doc.UserFullName);
        const QString pageText = QStringLiteral("Page %1 of %2").arg(p).arg(pages);
        Printer.DrawText(W - m.Right - Printer.TextWidth(pageText), m.Top, pageText);
        Printer.SetPen({3, platform::PenStyle::Solid});
        double currentY = m.Top + h + 1;
        Printer.DrawLine(m.Left, currentY, W - m.Right, currentY);

        for (int i = 1; i <= rows; ++i) {
            // Numbers run on across pages: row 1 of page 2 is word rows + 1.
            const long k = i + long(rows) * (p - 1);
            if (k > count) break;
            const auto& entry = words[std::size_t(k - 1)];
            const double y = currentY + kRowPitch;
            Printer.SetFontSize(kRowSize);
            const QString number = QString::number(k);
            Printer.DrawText(m.Left + w - Printer.TextWidth(number), y, u' ' + number);
            const double wordX = m.Left + w + 4;
            PrintFitted(Printer, wordX, y, entry[0], translationX - kWordGap - wordX);
            Printer.SetPen({2, platform::PenStyle::Dotted});

            const mdlPrint::WrappedText s = mdlPrint::splitText(Printer, entry[1], kTranslationWidth, false, kRowSize);
            Printer.SetFontSize(kRowSize);
            Printer.SetCharset(translationCharset);
            // A translation may run up to 4 mm into the right margin, no further.
            const double room = kTranslationFromRight + 4;
            if (!s.Wrapped) {
                PrintFitted(Printer, translationX, y, s.Text, room);
            } else {
                Printer.SetFontSize(kTwoLineSize);
                // Only the first two wrapped lines are printed, 2 mm above and below the row. A
                // text that splitText failed to wrap comes back unwrapped and empty, and prints
                // nothing.
                PrintFitted(Printer, translationX, y - 2, s.Lines.value(0), room);
                PrintFitted(Printer, translationX, y + 2, s.Lines.value(1), room);
                Printer.SetFontSize(kRowSize);
            }
            Printer.SetCharset(platform::kCharsetDefault);
            // The leader uses the dotted pen set above and sits 6 mm below the row's text
            // position.
            Printer.DrawLine(m.Left + w + kTranslationWidth, y + 6, W - m.Right - kTranslationWidth, y + 6);
            currentY = y;
        }

        Printer.SetFontSize(kFooterSize);
        Printer.DrawText(W - Printer.TextWidth(date) - m.Right, Printer.ScaleHeight() - m.Bottom - h, date);
        Printer.SetFontSize(kRowSize);
    }
    return pages;
}

} // namespace VocabularyListLayout
