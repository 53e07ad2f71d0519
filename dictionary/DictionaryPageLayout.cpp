/*
 * Prints one dictionary entry on a print surface. Print draws the title, the right-aligned date
 * and the rule itself, then hands every later line to Lines, which keeps the vertical position,
 * starts new pages and counts them. Each line is printed at the size mdlPrint::FittingSize gives
 * for the text width. The definition and the example come wrapped from mdlPrint::splitText.
 */
#include "dictionary/DictionaryPageLayout.h"

#include "platform/PrintSurface.h"

namespace DictionaryPageLayout {

namespace {

constexpr int kSize = 12;

// The print position: each line goes at the left margin and moves the position one line down; a line that
// would pass the bottom margin begins a new page.
class Lines {
public:
    Lines(platform::PrintSurface& Printer, const mdlPrint::PageMargins& Margins)
        : printer_(Printer), margins_(Margins), y_(Margins.Top) {}

    void Print(const QString& Text) {
        const double height = printer_.TextHeight();
        // The break is skipped at the top margin, so a line taller than the printable height is
        // printed there instead of leaving an empty page behind.
        if (y_ + height > printer_.ScaleHeight() - margins_.Bottom && y_ > margins_.Top) {
            printer_.NewPage();
            ++pages_;
            y_ = margins_.Top;
        }
        // The height was taken at the full size, so every line advances by the same step even when
        // FittingSize shrinks this one; the saved size is put back for the next line.
        const double size = printer_.Font().Size;
        printer_.SetFontSize(
            mdlPrint::FittingSize(printer_, Text, printer_.ScaleWidth() - margins_.Left - margins_.Right));
        printer_.DrawText(margins_.Left, y_, Text);
        printer_.SetFontSize(size);
        y_ += height;
    }
    void PrintBold(const QString& Text) {
        printer_.SetBold(true);
        Print(Text);
        printer_.SetBold(false);
    }
    double Y() const { return y_; }
    void MoveTo(double y) { y_ = y; }
    int Pages() const { return pages_; }

private:
    platform::PrintSurface& printer_;
    // Held by reference: Margins must outlive this object, as it does inside Print.
    const mdlPrint::PageMargins& margins_;
    double y_;
    // The page in use when printing starts counts as the first.
    int pages_ = 1;
};

} // namespace

int Print(platform::PrintSurface& Printer, const Entry& Entry, const mdlPrint::PageMargins& Margins,
          const QDate& Today) {
    const auto& m = Margins;
    const double W = Printer.ScaleWidth();
    const double textWidth = W - m.Left - m.Right;
    Printer.SetFont({QStringLiteral("Verdana"), kSize, false, platform::kCharsetDefault});

    // The title is not wrapped: one that reaches the date is overprinted by it, and only one wider than the
    // page is printed smaller.
    const QString title = QStringLiteral("Dictionary entry : ") + Entry.Word + QStringLiteral(" (") + Entry.Type + u')';
    Printer.SetFontSize(mdlPrint::FittingSize(Printer, title, textWidth));
    Printer.DrawText(m.Left, m.Top, title);
    Printer.SetFontSize(kSize);
    const QString date = mdlPrint::PrintDate(Today);
    // Right-aligned at the right margin: with W 200, Right 10 and a date 30 wide, the date starts
    // at 160.
    Printer.DrawText(W - m.Right - Printer.TextWidth(date), m.Top, date);
    const double ruleY = m.Top + Printer.TextHeight() + 1;
    Printer.SetPen({3, platform::PenStyle::Solid});
    Printer.DrawLine(m.Left, ruleY, W - m.Right, ruleY);

    Lines lines(Printer, m);
    // The body starts at the rule, and the empty line that follows leaves one line of space under
    // it.
    lines.MoveTo(ruleY);
    lines.Print({});
    lines.PrintBold(QStringLiteral("English:"));
    lines.Print(Entry.Word);
    lines.Print({});
    lines.PrintBold(QStringLiteral("Type:"));
    lines.Print(Entry.Type);
    if (!Entry.Translation.isEmpty()) {
        lines.Print({});
        lines.PrintBold(Entry.Heading);
        // Greek applies to the translation line only; the default charset is restored before
        // anything else prints.
        if (Entry.Greek) Printer.SetCharset(platform::kCharsetGreek);
        lines.Print(Entry.Translation);
        Printer.SetCharset(platform::kCharsetDefault);
    }
    lines.Print(QStringLiteral(" "));

    lines.PrintBold(QStringLiteral("Definition:"));
    const mdlPrint::WrappedText definition = mdlPrint::splitText(Printer, Entry.Definition, textWidth, false, kSize);
    if (definition.Wrapped) {
        for (const QString& line : definition.Lines) {
            // Whitespace-only lines of the definition are dropped, while those of the example
            // below are printed.
            if (!line.trimmed().isEmpty()) lines.Print(line);
        }
    } else {
        lines.Print(definition.Text);
    }
    lines.Print({});

    lines.PrintBold(QStringLiteral("Example:"));
    const mdlPrint::WrappedText example = mdlPrint::splitText(Printer, Entry.Example, textWidth, false, kSize);
    if (example.Wrapped) {
        for (const QString& line : example.Lines) lines.Print(line);
    } else {
        lines.Print(example.Text);
    }
    return lines.Pages();
}

} // namespace DictionaryPageLayout
