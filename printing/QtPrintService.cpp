/*
 * Implements the print service on Qt's print support and hands it out through the one exported
 * function the module is opened for. Open builds a QPrinter for each document and checks the
 * printer's name before it describes the document. It gives the document to the caller only when
 * Qt knows that printer, and nullptr otherwise. The service itself is a single static object,
 * returned by every call.
 */
#include "printing/PrintService.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

namespace {

class QtPrinterDocument final : public PrinterDocument {
public:
    // HighResolution paints at the printer's own resolution instead of the screen's.
    QtPrinterDocument() : printer_(QPrinter::HighResolution) {}

    // False when the print service does not know the printer: QPrinter then turns into a PDF writer
    // without a file.
    bool Choose(const QString& name) {
        printer_.setPrinterName(name);
        return printer_.outputFormat() == QPrinter::NativeFormat && printer_.isValid();
    }

    void Describe(const QString& documentName, const QPageSize& pageSize) {
        printer_.setDocName(documentName);
        printer_.setPageSize(pageSize);
        printer_.setPageOrientation(QPageLayout::Portrait);
    }

    QPagedPaintDevice* Device() override { return &printer_; }
    bool Failed() const override { return printer_.printerState() == QPrinter::Error; }
    void Abort() override { printer_.abort(); }

private:
    QPrinter printer_;
};

class QtPrintService final : public PrintService {
public:
    QStringList PrinterNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString DefaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }

    std::unique_ptr<PrinterDocument> Open(const QString& Printer, const QString& DocumentName,
                                          const QPageSize& PageSize) const override {
        auto document = std::make_unique<QtPrinterDocument>();
        if (!document->Choose(Printer)) return nullptr;
        document->Describe(DocumentName, PageSize);
        return document;
    }
};

} // namespace

} // namespace printing

// extern "C" keeps the name unmangled, so the loader finds it spelled as kPrintServiceFunction;
// the static service lives as long as the module stays loaded.
extern "C" Q_DECL_EXPORT const printing::PrintService* tolvane_print_service() {
    static const printing::QtPrintService service;
    return &service;
}
