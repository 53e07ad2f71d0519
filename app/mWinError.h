#pragma once

#include <QString>

namespace mWinError {

// The system's text for the system error code `Code` (an errno value), ending in "\r\n" as the platform
// gives its message texts; "" for a code the system has no text for, 0 ("no error") included.
QString WinErrorText(long Code);

} // namespace mWinError
