#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPageSize;
class QPagedPaintDevice;

// What the program asks of the system's print service, as an interface of its own. Qt's print support is
// mapped only behind it: the print module (libtvprint.so, beside the program) implements it and is opened
// with the first print or the first look at the printers, so a start that never prints does not load it.
namespace printing {

// One document on a printer of the print service.
class PrinterDocument {
public:
    virtual ~PrinterDocument() = default;

    // The device the document's pages are painted on.
    virtual QPagedPaintDevice* Device() = 0;
    // Whether the printer reported an error.
    virtual bool Failed() const = 0;
    // Drops the document: nothing of it reaches the printer.
    virtual void Abort() = 0;
};

class PrintService {
public:
    // The names of the installed printers, in the order of the system's list.
    virtual QStringList PrinterNames() const = 0;
    // The system's default printer; "" when none is known.
    virtual QString DefaultPrinterName() const = 0;
    // A document named DocumentName on the printer Printer, portrait on PageSize; nullptr when the print
    // service does not know the printer.
    virtual std::unique_ptr<PrinterDocument> Open(const QString& Printer, const QString& DocumentName,
                                                  const QPageSize& PageSize) const = 0;

protected:
    ~PrintService() = default;
};

// The module's file, and its one function: it answers the service, which lives as long as the module is
// loaded.
inline constexpr char kPrintModuleFile[] = "libtvprint.so";
inline constexpr char kPrintServiceFunction[] = "tolvane_print_service";
using PrintServiceFunction = const PrintService* (*)();

} // namespace printing
