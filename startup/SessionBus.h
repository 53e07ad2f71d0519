#pragma once

#include <functional>
#include <string>

// Qt's accessibility layer connects to the desktop's session bus while the first window is built. Where no
// session bus runs and none can be started, libdbus still forks the whole program to run dbus-launch, which
// is not installed; in a process of this size the fork and the copy-on-write faults after it cost more than
// building the rest of the window. A start in such a session tells libdbus at once that there is no bus: the
// outcome is the one the failed fork had (no session bus, so no accessibility bridge), without the fork.
namespace SessionBus {

struct Environment {
    std::string Address;       // DBUS_SESSION_BUS_ADDRESS
    std::string RuntimeFolder; // XDG_RUNTIME_DIR
    std::string SearchPath;    // PATH
};

// Whether libdbus could reach or start a session bus: an address is given, the session's bus socket is
// there, or dbus-launch is where libdbus looks for it (the system's program folder, then the search path).
bool Reachable(const Environment& Env, const std::function<bool(const std::string& Path)>& Exists);

// Sets DBUS_SESSION_BUS_ADDRESS to "disabled:" when no session bus can be reached. Call it while the
// program has one thread, before anything connects.
void DeclareWhenMissing();

} // namespace SessionBus
