#pragma once

// Connection probe and the orderly end of the process.
namespace mdlDB {

// Probes the connection with a read of the user table; on failure opens the connection again and
// answers False (a failure of that opening reaches the caller).
bool CheckConnection();

// Closes the database, ignoring failures, and ends the process with exit code 0 once control returns to
// the event loop.
void CloseDBAndEnd();

} // namespace mdlDB
