#pragma once

#include <functional>

// Qt ends the process (qFatal, then abort) when the application it makes can reach no display: the start's
// threads would be cut off in their writes and its lock left behind. While an object of this class lives,
// around the making of the application, that end is the program's own: onNoDisplay runs instead, and must
// end the process. Qt's lines meanwhile are held back, so that those of a failed attempt are never written;
// once the object goes, the application being made, they are written in their order. Made on the thread that
// makes the application; one at a time.
class NoDisplayEnd {
public:
    explicit NoDisplayEnd(std::function<void()> onNoDisplay);
    ~NoDisplayEnd();
    NoDisplayEnd(const NoDisplayEnd&) = delete;
    NoDisplayEnd& operator=(const NoDisplayEnd&) = delete;

private:
    std::function<void()> onNoDisplay_;
};
