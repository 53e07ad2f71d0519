/*
 * Decides from the environment whether libdbus could find a session bus, and otherwise sets the
 * address to "disabled:" before anything connects. Reachable takes the variables and the file test
 * as arguments; DeclareWhenMissing feeds it the live environment and access().
 */
#include "startup/SessionBus.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace SessionBus {

namespace {

// An unset variable reads as empty, so Reachable treats unset and empty alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

} // namespace

bool Reachable(const Environment& Env, const std::function<bool(const std::string& Path)>& Exists) {
    if (!Env.Address.empty()) return true;
    if (!Env.RuntimeFolder.empty() && Exists(Env.RuntimeFolder + "/bus")) return true;
    // libdbus runs dbus-launch from the system's program folder, then as the search path finds it.
    std::istringstream folders("/usr/bin:/bin:" +
                               (Env.SearchPath.empty() ? std::string("/bin:/usr/bin") : Env.SearchPath));
    // With PATH ":/opt", the folders tried are /usr/bin, /bin, "." for the empty entry, and then
    // /opt.
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (Exists((folder.empty() ? std::string(".") : folder) + "/dbus-launch")) return true;
    }
    return false;
}

void DeclareWhenMissing() {
    const Environment env{Variable("DBUS_SESSION_BUS_ADDRESS"), Variable("XDG_RUNTIME_DIR"), Variable("PATH")};
    if (!Reachable(env, [](const std::string& path) { return ::access(path.c_str(), F_OK) == 0; })) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

} // namespace SessionBus
