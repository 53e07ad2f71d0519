#pragma once

#include <utility>

#include "dictionary/PrinterList.h"

namespace mdlPrint {

// Answers with a fixed list of printers for its lifetime, then restores the source in place before, so
// that no test depends on, or prints to, a real printer.
class ScopedPrinterList {
public:
    explicit ScopedPrinterList(InstalledPrinters Fixed)
        : previous_(SetPrinterListSource([Fixed = std::move(Fixed)] { return Fixed; })) {}
    ~ScopedPrinterList() { SetPrinterListSource(std::move(previous_)); }
    ScopedPrinterList(const ScopedPrinterList&) = delete;
    ScopedPrinterList& operator=(const ScopedPrinterList&) = delete;

private:
    PrinterListSource previous_;
};

} // namespace mdlPrint
