#pragma once

#include "dictionary/PrintModule.h"

namespace mdlPrint {

// Makes the print jobs print through Service for its lifetime, then restores the service in place before.
class ScopedPrintService {
public:
    explicit ScopedPrintService(const printing::PrintService& Service) : previous_(SetPrintService(&Service)) {}
    ~ScopedPrintService() { SetPrintService(previous_); }
    ScopedPrintService(const ScopedPrintService&) = delete;
    ScopedPrintService& operator=(const ScopedPrintService&) = delete;

private:
    const printing::PrintService* previous_;
};

} // namespace mdlPrint
