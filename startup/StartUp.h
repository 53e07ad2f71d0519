#pragma once

#include <QString>

#include <future>
#include <memory>

#include "platform/Database.h"

// The steps of the program's start that need no window: connection, current user, install folder,
// screen metrics, sound flag and dictionary language, in that order.
namespace StartUp {

struct Outcome {
    // Empty when the run can go on; otherwise the one message that explains why the program stops.
    QString Failure;
    // A notice to show once while the run goes on (a settings store that cannot be read or written).
    QString Notice;
};

// Step 2: the database connection, its content file checked for the tables the screens read. Raises
// AppError.
std::unique_ptr<platform::Database> OpenData();

// Steps 2 to 7; the connection is `openedData`'s (OpenData run on a thread of its own) when given.
Outcome PrepareRun(std::future<std::unique_ptr<platform::Database>>* openedData = nullptr);

// Whether a graphical display is there to show windows on.
bool HasDisplay();

// The end a signal asks for (the session ends, the terminal goes): a running exam paper is ended as its
// clock would end it, its points stored, then the program ends as its "exit" command ends it.
void EndRun();

} // namespace StartUp
