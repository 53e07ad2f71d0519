#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The printers installed on the computer as the print settings and the print jobs see them. The list
// comes from the system's print service unless a source is installed in its place (tests install a fixed
// list, so that no test depends on, or prints to, a real printer).
namespace mdlPrint {

struct InstalledPrinters {
    QStringList DeviceNames; // in the order of the system's list
    QString Current;         // the application's current printer: the system default; "" when none is known
};

InstalledPrinters Printers();

// Makes Printers() answer from Source and returns the source it replaces; an empty source restores the
// system's list.
using PrinterListSource = std::function<InstalledPrinters()>;
PrinterListSource SetPrinterListSource(PrinterListSource Source);

} // namespace mdlPrint
