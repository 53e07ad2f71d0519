/*
 * Watches one X connection for top-level windows being mapped, and drives the pointer through
 * XTest on that same connection. The constructor connects, selects substructure notifications on
 * the root and looks up the _NET_WM_PID atom. Read drains queued events and picks out the first
 * map owned by a given process; Await repeats Read while polling the connection and an end
 * descriptor until a deadline.
 */
#include "MapWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <xcb/xtest.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Owns an xcb reply, which xcb hands over as malloc'd memory that must be released with free; a
// null reply frees nothing.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

} // namespace

MapWatcher::MapWatcher() {
    int screenNumber = 0;
    // xcb_connect reports the default screen of $DISPLAY in screenNumber, which picks the root
    // below.
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display (is DISPLAY set to a running server?)");
    }
    // The programs started for measuring must not inherit the watcher's connection.
    fcntl(Fd(), F_SETFD, FD_CLOEXEC);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    screenWidth_ = screens.data->width_in_pixels;
    screenHeight_ = screens.data->height_in_pixels;

    // Substructure notify on the root delivers a MapNotify for every child of the root, that is
    // for each top-level window.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    auto atom =
        own(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    if (!atom) throw std::runtime_error("the X server did not answer");
    pidAtom_ = atom->atom;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!xtest || !xtest->present) throw std::runtime_error("the X server has no XTest extension to click with");
}

MapWatcher::~MapWatcher() { xcb_disconnect(connection_); }

int MapWatcher::Fd() const { return xcb_get_file_descriptor(connection_); }

std::optional<MapWatcher::Mapped> MapWatcher::Read(pid_t owner) {
    std::optional<Mapped> first;
    while (auto event = own(xcb_poll_for_event(connection_))) {
        // The top bit of response_type marks events sent by another client, so masking it lets
        // those count too; once a match is found, the rest of the queue is still drained but
        // ignored.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY || first) continue;
        // The time is taken before ownerOf and size, so their round trips to the server are not
        // counted in it.
        const Mapped mapped{Clock::now()};
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // With the root's substructure selected, `event` is the root exactly for its own children.
        if (map->event != root_ || ownerOf(map->window) != owner) continue;
        first = mapped;
        size(map->window, *first);
    }
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("lost the connection to the X display");
    return first;
}

std::optional<MapWatcher::Mapped> MapWatcher::Await(pid_t owner, Clock::time_point after, Clock::time_point deadline,
                                                    int endFd) {
    for (;;) {
        while (const std::optional<Mapped> mapped = Read(owner)) {
            if (mapped->at >= after) return mapped;
        }
        // Whole milliseconds left; with 0.4 ms remaining this is 0 and the wait ends without
        // another poll.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd ready[2]{{Fd(), POLLIN, 0}, {endFd, POLLIN, 0}};
        if (poll(ready, 2, int(left)) < 0 && errno != EINTR) throw std::runtime_error(std::strerror(errno));
        // Any event on endFd, including an error or hangup, ends the wait; an interrupted poll
        // just loops.
        if (ready[1].revents != 0) return std::nullopt;
    }
}

void MapWatcher::Discard() {
    // A round trip, so that everything the server sent before it has arrived.
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (auto event = own(xcb_poll_for_event(connection_))) {}
}

std::size_t MapWatcher::Fingerprint(int x, int y, int width, int height) {
    // Plane mask ~0u takes every bit plane, so the hash covers the whole pixel value in the
    // server's Z-pixmap layout.
    auto reply = own(xcb_get_image_reply(connection_,
                                         xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(x),
                                                       int16_t(y), uint16_t(width), uint16_t(height), ~0u),
                                         nullptr));
    if (!reply) throw std::runtime_error("the X server gave no screen grab");
    const auto* data = reinterpret_cast<const char*>(xcb_get_image_data(reply.get()));
    return std::hash<std::string_view>()(std::string_view(data, std::size_t(xcb_get_image_data_length(reply.get()))));
}

void MapWatcher::MovePointer(int x, int y) { fakeInput(XCB_MOTION_NOTIFY, 0, x, y); }

void MapWatcher::Click() {
    constexpr uint8_t kLeftButton = 1;
    fakeInput(XCB_BUTTON_PRESS, kLeftButton);
    fakeInput(XCB_BUTTON_RELEASE, kLeftButton);
}

void MapWatcher::fakeInput(uint8_t type, uint8_t detail, int x, int y) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), XCB_NONE);
    // Flushing sends the request at once instead of leaving it in xcb's output buffer.
    xcb_flush(connection_);
}

pid_t MapWatcher::ownerOf(xcb_window_t window) {
    auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without a single 32-bit PID value yields -1, which matches no real owner.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return -1;
    return pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

void MapWatcher::size(xcb_window_t window, Mapped& mapped) {
    auto reply = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // If the server gives no geometry, for example because the window is already gone, the size
    // stays 0 by 0.
    if (!reply) return;
    mapped.width = reply->width;
    mapped.height = reply->height;
}
