#pragma once

#include <functional>

// Qt ends the process (qFatal, then abort) when the application it makes can reach no display: the start's
// threads would be cut off in their writes and its lock left behind. While an object of this class lives,
// around the making of the application, that end is the program's own: onEnd runs instead, and must end the
// process; noDisplay tells whether Qt could not connect to a display, for the caller to tell in its own words.
// Qt's lines meanwhile are held back, so that those of a failed attempt on a display are never written; at any
// other end they are written before onEnd runs, and once the object goes, the application being made, in
// their order. Made on the thread that makes the application; one at a time.
class NoDisplayEnd {
public:
    explicit NoDisplayEnd(std::function<void(bool noDisplay)> onEnd);
    ~NoDisplayEnd();
    NoDisplayEnd(const NoDisplayEnd&) = delete;
    NoDisplayEnd& operator=(const NoDisplayEnd&) = delete;

private:
    std::function<void(bool noDisplay)> onEnd_;
};
