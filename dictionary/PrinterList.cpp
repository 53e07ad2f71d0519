#include "dictionary/PrinterList.h"

#include <QPrinterInfo>

#include <utility>

namespace mdlPrint {

namespace {

PrinterListSource& InstalledSource() {
    static PrinterListSource source;
    return source;
}

InstalledPrinters SystemPrinters() {
    InstalledPrinters printers;
    printers.DeviceNames = QPrinterInfo::availablePrinterNames();
    printers.Current = QPrinterInfo::defaultPrinterName();
    return printers;
}

} // namespace

InstalledPrinters Printers() {
    const PrinterListSource& source = InstalledSource();
    return source ? source() : SystemPrinters();
}

PrinterListSource SetPrinterListSource(PrinterListSource Source) {
    return std::exchange(InstalledSource(), std::move(Source));
}

ScopedPrinterList::ScopedPrinterList(InstalledPrinters Fixed)
    : previous_(SetPrinterListSource([Fixed = std::move(Fixed)] { return Fixed; })) {}

ScopedPrinterList::~ScopedPrinterList() { SetPrinterListSource(std::move(previous_)); }

} // namespace mdlPrint
