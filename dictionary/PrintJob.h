#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

#include "dictionary/PrintSettings.h"

class QPainter;

// One printed document, from the choice of printer to the hand-over. The job takes its printer and four
// margins from the print settings when it opens: the chosen printer (Printers(getPrinterIndex())), or,
// when no printer is installed, a PDF file in the learner's documents folder. The page is portrait on the
// paper size asked for. Painting goes through Painter() between opening and End(); End() tells whether
// the document was handed over, and a job dropped without End() prints and writes nothing.
namespace mdlPrint {

struct PageMargins {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

// Margins that would leave the text too little room are brought back: a negative margin becomes 0, and two
// opposite margins that leave the text less than half the printable width (or height) between them shrink
// in proportion until they leave it that half. Each margin changed gets a note for the learner that says why.

struct FittedMargins {
    PageMargins Margins;
    QStringList Notes;
};

FittedMargins FitMarginsToPaper(const PageMargins& Stored, const QSizeF& PrintableMm);

struct PrintOutcome {
    bool Printed = false; // the document reached the printer, or its PDF file is complete on disk
    QString Message;      // what to tell the learner: the failure, or where the PDF went; margin notes first
    QString PdfPath;      // the file written when the document went to PDF
};

class PrintJob {
public:
    // DocumentName names the job for the print service and the PDF file. PaperSize is a paper size code
    // (kPaperA4, kPaperUSLetter); any other code prints on A4 with a note.
    explicit PrintJob(const QString& DocumentName, int PaperSize = kPaperA4);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // False when the job could not open: End() then gives the reason, and the members below are empty.
    bool IsOpen() const;

    // The painter on the job's page, in device units, with the origin at the top-left corner of the
    // printable area. DotsPerMm() converts millimetres to device units.
    QPainter* Painter() const;
    double DotsPerMm() const;

    // The printable area in millimetres (the page's ScaleWidth and ScaleHeight), the margins in use
    // (from the settings, fitted to the paper) and the area between them, measured from the printable
    // area's top-left corner.
    QSizeF PrintableSizeMm() const;
    PageMargins Margins() const;
    QRectF PageRectMm() const;

    // Ends the page and starts the next; false when the device refused.
    bool NewPage();

    // Ends the document and hands it over. Only the first call does; later calls repeat its outcome.
    PrintOutcome End();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The folder the PDF files go to: the learner's documents folder.
QString PdfFolder();

} // namespace mdlPrint
