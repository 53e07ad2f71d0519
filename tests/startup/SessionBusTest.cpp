#include "startup/SessionBus.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A session bus is reachable when libdbus would find one or could start one; only when it can do neither
// is the fork to run dbus-launch spared.
TEST(SessionBus, ReachableWhenGivenFoundOrStartable) {
    const struct {
        const char* name;
        SessionBus::Environment env;
        std::set<std::string> files;
        bool reachable;
    } cases[] = {
        {"an address is given", {"unix:path=/run/user/1000/bus", "", ""}, {}, true},
        {"the session's bus socket", {"", "/run/user/1000", "/usr/bin"}, {"/run/user/1000/bus"}, true},
        {"no runtime folder, so no socket", {"", "", "/usr/bin"}, {"/bus"}, false},
        {"dbus-launch in the system's folder", {"", "/run/user/1000", "/opt/bin"}, {"/usr/bin/dbus-launch"}, true},
        {"dbus-launch on the search path",
         {"", "/run/user/1000", "/opt/bin:/home/a/bin"},
         {"/home/a/bin/dbus-launch"},
         true},
        {"dbus-launch in the current folder (empty path entry)", {"", "", "/opt/bin::"}, {"./dbus-launch"}, true},
        {"nothing anywhere", {"", "/run/user/1000", "/opt/bin:/usr/local/bin"}, {"/usr/bin/dbus-daemon"}, false},
        {"no search path at all", {"", "", ""}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SessionBus::Reachable(c.env, [&](const std::string& path) { return c.files.count(path) > 0; }),
                  c.reachable);
    }
}

} // namespace
