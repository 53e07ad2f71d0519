/*
 * Tests two print surfaces. One is a recording surface that keeps each page's texts and lines,
 * each with the font and pen in force when it was drawn. The other is a painter surface that draws
 * into a QPdfWriter. Font and pen setters change state that applies to every later draw call,
 * including calls after NewPage. Both surfaces measure text in millimetres from the font alone, so
 * the painter's widths are checked to be exactly equal to the recorder's. A painter surface is
 * finished with End. An unwritable target gives an inactive surface that still takes draw calls
 * but cannot End.
 */
#include "platform/PrintSurfacePainter.h"
#include "support/PrintSurfaceRecorder.h"

#include <QFile>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

namespace {

using platform::PenStyle;
using platform::PrintFont;
using platform::RecordingPrintSurface;

// Counts page dictionaries in the raw PDF bytes. The marker must be followed by a newline or a
// space, so the page tree's "/Type /Pages" is not counted; three painted pages give 3.
int PdfPageCount(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ")); }

TEST(PrintSurface, RecordsTextsLinesAndPagesInOrderWithTheirFontAndPen) {
    // The 200 by 280 given here is what ScaleWidth and ScaleHeight report below.
    RecordingPrintSurface surface(200, 280);
    surface.SetFont({"Verdana", 10, true, platform::kCharsetGreek});
    surface.DrawText(5, 6, "first");
    surface.SetPen({2, PenStyle::Dotted});
    surface.DrawLine(1, 2, 3, 4);
    surface.NewPage();
    // Each setter changes one field of the current font, so the second text keeps the family set
    // on page one; the expectation writes kCharsetDefault as 0.
    surface.SetFontSize(6);
    surface.SetBold(false);
    surface.SetCharset(platform::kCharsetDefault);
    surface.DrawText(7, 8, "second");

    ASSERT_EQ(surface.Pages().size(), 2u);
    const auto& first = surface.Pages()[0];
    ASSERT_EQ(first.texts.size(), 1u);
    EXPECT_EQ(first.texts[0].text, "first");
    EXPECT_DOUBLE_EQ(first.texts[0].x, 5);
    EXPECT_DOUBLE_EQ(first.texts[0].y, 6);
    EXPECT_EQ(first.texts[0].font, (PrintFont{"Verdana", 10, true, platform::kCharsetGreek}));
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(first.lines[0].pen, (platform::PrintPen{2, PenStyle::Dotted}));
    EXPECT_DOUBLE_EQ(first.lines[0].x2, 3);
    EXPECT_DOUBLE_EQ(first.lines[0].y2, 4);
    ASSERT_EQ(surface.Pages()[1].texts.size(), 1u);
    EXPECT_EQ(surface.Pages()[1].texts[0].font, (PrintFont{"Verdana", 6, false, 0}));
    // A surface that has been drawn on reports Printed, while a fresh default surface does not.
    EXPECT_TRUE(surface.Printed());
    EXPECT_FALSE(RecordingPrintSurface().Printed());
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 280);
}

TEST(PrintSurface, MeasuresTextInMillimetresByItsFont) {
    RecordingPrintSurface surface;
    surface.SetFont({"Verdana", 12, false, 0});
    const double at12 = surface.TextWidth("Vocabulary");
    const double line12 = surface.TextHeight();
    // A 12-point line is a little over 4 mm; ten letters of it some 20 to 30 mm.
    EXPECT_GT(line12, 4.0);
    EXPECT_LT(line12, 6.5);
    EXPECT_GT(at12, 18.0);
    EXPECT_LT(at12, 32.0);
    EXPECT_DOUBLE_EQ(surface.TextWidth(""), 0);

    surface.SetFontSize(6);
    // Halving the point size halves the width within 2% and the line height within 5%; a 25 mm
    // word at 12 points should measure about 12.5 mm at 6.
    EXPECT_NEAR(surface.TextWidth("Vocabulary"), at12 / 2, at12 * 0.02);
    EXPECT_NEAR(surface.TextHeight(), line12 / 2, line12 * 0.05);
    surface.SetFontSize(12);
    surface.SetBold(true);
    EXPECT_GT(surface.TextWidth("Vocabulary"), at12);
    // The character set does not change a measure.
    surface.SetBold(false);
    surface.SetCharset(platform::kCharsetGreek);
    EXPECT_DOUBLE_EQ(surface.TextWidth("Vocabulary"), at12);
}

TEST(PrintSurface, PaintsOnAPdfPageByPageInItsPrintableArea) {
    const QString file = testsupport::TestRoot() + "/surface.pdf";
    {
        QPdfWriter writer(file);
        // 600 dpi, A4 and zero margins make the printable area the whole sheet, so the scale is
        // about 210 by 297 mm.
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        platform::PainterPrintSurface surface(writer);
        ASSERT_TRUE(surface.IsActive());
        EXPECT_NEAR(surface.ScaleWidth(), 210, 0.5);
        EXPECT_NEAR(surface.ScaleHeight(), 297, 0.5);
        // The same measures as any other surface.
        surface.SetFont({"Verdana", 10, true, 0});
        RecordingPrintSurface recorder;
        // The recorder copies the painter's current font so that both measure with the same
        // settings.
        recorder.SetFont(surface.Font());
        EXPECT_DOUBLE_EQ(surface.TextWidth("Zebra crossing"), recorder.TextWidth("Zebra crossing"));

        surface.DrawText(10, 10, "Page one");
        surface.SetPen({3, PenStyle::Solid});
        surface.DrawLine(10, 20, 100, 20);
        surface.NewPage();
        surface.SetPen({2, PenStyle::Dotted});
        surface.DrawLine(10, 20, 100, 20);
        // Text with characters outside ASCII on the second page; only the page count is checked
        // afterwards.
        surface.DrawText(10, 10, QString::fromUtf8("Straße, élève, λέξη"));
        surface.NewPage();
        surface.DrawText(10, 10, "Page three");
        // End finishes the PDF only once, so a second call returns false.
        EXPECT_TRUE(surface.End());
        EXPECT_FALSE(surface.End());
    }
    // The writer's scope has closed, so the file is complete before it is read; two NewPage calls
    // give three pages.
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(pdf.readAll()), 3);
}

TEST(PrintSurface, AFileThatCannotBeWrittenIsNoActiveSurface) {
    // The folder does not exist, so the writer cannot open its output file.
    QPdfWriter writer(testsupport::TestRoot() + "/no-such-folder/out.pdf");
    platform::PainterPrintSurface surface(writer);
    EXPECT_FALSE(surface.IsActive());
    surface.DrawText(1, 1, "lost");
    surface.NewPage();
    EXPECT_FALSE(surface.End());
}

} // namespace
