#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <optional>

// Watches the X server for top-level windows being mapped and tells which process owns each, by the
// _NET_WM_PID property that Qt sets on a window before it maps it; grabs the screen, and moves and clicks
// the pointer through the XTest extension, on the one connection, so that the server takes a click before
// any grab asked for after it.
class MapWatcher {
public:
    using Clock = std::chrono::steady_clock;

    struct Mapped {
        Clock::time_point at;
        int width = 0;
        int height = 0;
    };

    // Connects to $DISPLAY; throws std::runtime_error when there is no server to watch.
    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // Readable when the server has sent something; give it to poll().
    int Fd() const;
    // Handles what the server has sent so far; the first top-level window of `owner` among it, if any,
    // stamped with the moment its map was read.
    std::optional<Mapped> Read(pid_t owner);
    // Waits for the next top-level window of `owner` mapped no sooner than `after`; nothing when the time is
    // up or `endFd` (the process's pidfd) says that the process ended.
    std::optional<Mapped> Await(pid_t owner, Clock::time_point after, Clock::time_point deadline, int endFd);
    // Forgets every event that has arrived, so that a new run starts from a clean slate.
    void Discard();
    // A fingerprint of what the screen shows in the rectangle (a screen grab, hashed): equal pictures give
    // equal fingerprints.
    std::size_t Fingerprint(int x, int y, int width, int height);
    // The pointer moved to a point of the screen, and a click of the left button where it is, as a mouse
    // would send them; both are sent at once. Throws std::runtime_error when the server lacks XTest.
    void MovePointer(int x, int y);
    void Click();

private:
    pid_t ownerOf(xcb_window_t window);
    void fakeInput(uint8_t type, uint8_t detail, int x = 0, int y = 0);
    void size(xcb_window_t window, Mapped& mapped);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};
