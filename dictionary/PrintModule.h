#pragma once

#include <QString>

#include "printing/PrintService.h"

// The print module, opened from the program's folder by the first call that needs the print service and
// kept loaded for the rest of the run.
namespace mdlPrint {

// The print service of the module in the program's folder, or the one installed in its place. Raises
// AppError naming the module when it is missing, cannot be loaded or lacks its function; a later call tries
// again.
const printing::PrintService& PrintService();

// Makes PrintService() answer Service in place of the module's and returns the one it replaces; nullptr
// goes back to the module. Tests install a stand-in, so that the printer's roads run without a printer.
const printing::PrintService* SetPrintService(const printing::PrintService* Service);

// Loads the module from Folder (ending in "/") and answers its service, with the errors above.
const printing::PrintService& LoadPrintModule(const QString& Folder);

} // namespace mdlPrint
