#pragma once

#include "navigation/MenuEntryList.h"

// Connection probe and the orderly end of the process.
namespace mdlDB {

// Probes the connection with a read of the user table; on failure opens the connection again and
// answers False (a failure of that opening reaches the caller).
bool CheckConnection();

// The entries of top-bar button Index (0 to 5): each row's caption and has-submenu value as stored.
// Opens the connection when needed; a menu without rows, or a failing read, raises AppError.
MenuEntryList GetTopMenuEntries(int Index);

// Closes the database, ignoring failures, and ends the process with exit code 0 once control returns to
// the event loop.
void CloseDBAndEnd();

} // namespace mdlDB
