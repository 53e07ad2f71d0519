#pragma once

#include <QString>

// The steps of the program's start that need no window: connection, current user, install folder,
// screen metrics, sound flag and dictionary language, in that order.
namespace StartUp {

struct Outcome {
    // Empty when the run can go on; otherwise the one message that explains why the program stops.
    QString Failure;
    // A notice to show once while the run goes on (a settings store that cannot be read or written).
    QString Notice;
};

Outcome PrepareRun();

// Whether a graphical display is there to show windows on.
bool HasDisplay();

} // namespace StartUp
