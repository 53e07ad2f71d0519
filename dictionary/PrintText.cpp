/*
 * Measures and fits text for the printouts on a PrintSurface. splitText keeps a text that fits its
 * width and hands any other text to Wrap. FittingSize and PrintCentredBlock shrink the font so
 * that a line or a block fits its space. PrintDate and TranslationCharset give the date line and
 * the translations' character set. Whatever changes the surface's size here sets it back before
 * returning.
 */
#include "dictionary/PrintText.h"

#include <algorithm>
#include <cmath>

#include "app/mdlDictionary.h"
#include "common/mdlError.h"
#include "platform/AppError.h"
#include "platform/PrintSurface.h"

namespace mdlPrint {

namespace {

constexpr int kMostLines = 11;
constexpr int kWrapStep = 110;
const QString kSplitProcedure = QStringLiteral("Tolvane.mdlPrint.splitText");

QStringList Wrap(const platform::PrintSurface& Printer, const QString& text, double width) {
    std::array<QString, kMostLines> lines;
    int n = 0;
    auto place = [&](const QString& piece) {
        if (Printer.TextWidth(lines[std::size_t(n)] + piece) > width) {
            if (++n >= kMostLines) {
                throw platform::GeneralFailure(platform::Err::SubscriptOutOfRange, kSplitProcedure);
            }
            lines[std::size_t(n)] = piece;
        } else {
            lines[std::size_t(n)] += u' ' + piece;
        }
    };
    QString rest = text;
    for (qsizetype blank = rest.indexOf(u' '); blank >= 0; blank = rest.indexOf(u' ')) {
        place(rest.left(blank + 1));
        rest.remove(0, blank + 1);
    }
    place(rest);
    QStringList result;
    for (int i = 0; i <= n; ++i) result << lines[std::size_t(i)].trimmed();
    result << QString();
    return result;
}

// A size a little below Size, on a grid of twentieths of a point, so that the texts printed smaller share a
// few font sizes between them rather than each having its own.
double Reduced(double Size) {
    // For 12 points, 12 × 0.98 × 20 = 235.2, floored to 235, gives 11.75. A size that the grid
    // floors to 0 keeps the plain 98 % instead.
    const double stepped = std::floor(Size * 0.98 * 20) / 20;
    return stepped > 0 ? stepped : Size * 0.98;
}

} // namespace

WrappedText splitText(platform::PrintSurface& Printer, const QString& text, double width, bool bold, int size) {
    Printer.SetBold(bold);
    const double remembered = Printer.Font().Size;
    // The ratio is measured at the caller's size, before size is set. A width of zero or less fits
    // only an empty text.
    const double ratio = width > 0 ? Printer.TextWidth(text) / width : (text.isEmpty() ? 0 : 2);
    Printer.SetFontSize(size);
    WrappedText result;
    if (ratio <= 1) {
        result.Text = text;
    } else {
        try {
            result.Lines = Wrap(Printer, text, width);
            result.Wrapped = true;
        } catch (...) {
            mdlError::ReportError(kSplitProcedure, mdlError::LineDetail(kWrapStep));
        }
    }
    Printer.SetFontSize(remembered);
    return result;
}

QString PrintDate(const QDate& Today) {
    return QStringLiteral("%1.%2.%3").arg(Today.day()).arg(Today.month()).arg(Today.year(), 4, 10, QLatin1Char('0'));
}

double FittingSize(const platform::PrintSurface& Printer, const QString& Text, double Width) {
    const double size = Printer.Font().Size;
    const double wide = Printer.TextWidth(Text);
    // At size 12, a text 120 mm wide in a 100 mm width gives Reduced(10) = 9.8. A negative width
    // gives 0.
    if (wide <= Width || wide <= 0) return size;
    // Widths grow with the size, all but a little rounding; the margin keeps the text inside.
    return Reduced(size * std::max(Width, 0.0) / wide);
}

void PrintCentredBlock(platform::PrintSurface& Printer, const QStringList& Lines, double Left, double Top, double Width,
                       double Height) {
    if (Lines.isEmpty()) return;
    const double size = Printer.Font().Size;
    double widest = 0;
    for (const QString& line : Lines) widest = std::max(widest, Printer.TextWidth(line));
    double scale = 1;
    if (widest > Width && widest > 0) scale = Width / widest;
    const double tall = Lines.size() * Printer.TextHeight();
    // This can only lower the scale, because it runs only when the height needs less than the
    // width allowed.
    if (tall * scale > Height && tall > 0) scale = std::max(Height, 0.0) / tall;
    if (scale < 1) Printer.SetFontSize(Reduced(size * scale));
    const double lineHeight = Printer.TextHeight();
    double y = Top + (Height - Lines.size() * lineHeight) / 2;
    for (const QString& line : Lines) {
        Printer.DrawText(Left + (Width - Printer.TextWidth(line)) / 2, y, line);
        y += lineHeight;
    }
    Printer.SetFontSize(size);
}

int TranslationCharset(const QString& Language) {
    return Language == mdlDictionary::kGreek ? platform::kCharsetGreek : platform::kCharsetDefault;
}

} // namespace mdlPrint
