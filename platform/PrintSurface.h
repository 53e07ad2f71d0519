#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <tuple>

namespace platform {

// The font a printout writes in: a family name, a size in points, the bold flag and the character set
// (161 Greek, 0 default). The text itself is Unicode, so the character set chooses nothing on its own; it
// is kept so that a printout can say which texts it printed as Greek.
struct PrintFont {
    QString Name = QStringLiteral("Verdana");
    double Size = 12;
    bool Bold = false;
    int Charset = 0;

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

inline constexpr double kMmPerInch = 25.4;

inline constexpr int kCharsetDefault = 0;
inline constexpr int kCharsetGreek = 161;

// The pen of the lines: a width in the device's dots and a solid or dotted stroke.
enum class PenStyle { Solid, Dotted };
struct PrintPen {
    int WidthDots = 1;
    PenStyle Style = PenStyle::Solid;

    friend bool operator==(const PrintPen&, const PrintPen&) = default;
};

// A page surface in millimetres, measured from the top-left corner of the printable area, x to the right
// and y downwards, in portrait. Text is placed by the top of its line. Every surface measures text the
// same way (PrintTextMetrics), so a layout puts its texts at the same places whatever it prints on.
class PrintSurface {
public:
    virtual ~PrintSurface();

    // The printable width and height.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    const PrintFont& Font() const { return font_; }
    void SetFont(const PrintFont& font) { font_ = font; }
    void SetFontSize(double size) { font_.Size = size; }
    void SetBold(bool bold) { font_.Bold = bold; }
    void SetCharset(int charset) { font_.Charset = charset; }

    const PrintPen& Pen() const { return pen_; }
    void SetPen(const PrintPen& pen) { pen_ = pen; }

    // Width of Text and the height of a line in the current font.
    double TextWidth(const QString& Text) const;
    double TextHeight() const;

    // Writes Text in the current font with the top of its line at (x, y).
    virtual void DrawText(double x, double y, const QString& Text) = 0;
    // A straight black line in the current pen.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;

private:
    PrintFont font_;
    PrintPen pen_;
};

// Text measures in millimetres for a print font: the same on every surface and every device, taken from
// the installed font at a fine reference resolution. Keeps the metrics of the fonts it was asked for.
class PrintTextMetrics {
public:
    static PrintTextMetrics& Shared();

    // The Qt font of a print font; its point size is scaled by the device it is drawn on.
    static QFont QtFont(const PrintFont& font);

    double Width(const PrintFont& font, const QString& Text);
    double LineHeight(const PrintFont& font);
    double Ascent(const PrintFont& font);

private:
    const QFontMetricsF& For(const PrintFont& font);
    std::map<std::tuple<QString, double, bool>, QFontMetricsF> measures_;
};

} // namespace platform
