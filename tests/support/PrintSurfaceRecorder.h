#pragma once

#include <QString>

#include <vector>

#include "platform/PrintSurface.h"

namespace platform {

// A surface that prints nothing and keeps everything it was asked to print, page by page, in order: for
// checking a printout's texts, fonts, positions, lines and page breaks.
class RecordingPrintSurface : public PrintSurface {
public:
    struct Text {
        double x = 0;
        double y = 0;
        QString text;
        PrintFont font;
    };
    struct Line {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        PrintPen pen;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<Line> lines;
    };

    // The printable area of A4 less no margins unless told otherwise.
    explicit RecordingPrintSurface(double ScaleWidth = 210, double ScaleHeight = 297);

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    void DrawText(double x, double y, const QString& Text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void NewPage() override;

    // Every page begun; a surface nothing was printed on holds one empty page.
    const std::vector<Page>& Pages() const { return pages_; }
    // False while nothing at all was printed.
    bool Printed() const;

private:
    double width_;
    double height_;
    std::vector<Page> pages_{1};
};

} // namespace platform
