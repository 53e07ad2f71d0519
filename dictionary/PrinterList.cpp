/*
 * Keeps one replaceable printer-list source in a function-local static. Printers() calls that
 * source when one is set and otherwise asks the print service, and SetPrinterListSource swaps the
 * source and hands back the old one.
 */
#include "dictionary/PrinterList.h"

#include <utility>

#include "dictionary/PrintModule.h"

namespace mdlPrint {

namespace {

PrinterListSource& InstalledSource() {
    static PrinterListSource source;
    return source;
}

InstalledPrinters SystemPrinters() {
    const printing::PrintService& service = PrintService();
    return {service.PrinterNames(), service.DefaultPrinterName()};
}

} // namespace

InstalledPrinters Printers() {
    const PrinterListSource& source = InstalledSource();
    return source ? source() : SystemPrinters();
}

PrinterListSource SetPrinterListSource(PrinterListSource Source) {
    return std::exchange(InstalledSource(), std::move(Source));
}

} // namespace mdlPrint
