#pragma once

#include <QMetaObject>
#include <QTimer>

namespace controltest {

// Runs a control's QTimer on a virtual clock: a tick falls due one interval after the timer was last
// started or ticked, and the test moves the clock on. Call Restarted after an action of the test that
// (re)starts the timer at Now(); a tick that changes the interval restarts it by itself.
class VirtualTimer {
public:
    explicit VirtualTimer(QTimer* timer) : timer_(timer) {}

    int Now() const { return now_; }
    void Restarted() { due_ = now_ + timer_->interval(); }

    // Moves the clock to ms, delivering every tick that falls due on the way.
    void AdvanceTo(int ms) {
        while (timer_->isActive() && due_ <= ms) {
            now_ = due_;
            QMetaObject::invokeMethod(timer_, "timeout");
            due_ = now_ + timer_->interval();
        }
        now_ = ms;
    }
    void Advance(int ms) { AdvanceTo(now_ + ms); }

private:
    QTimer* timer_;
    int now_ = 0;
    int due_ = 0;
};

} // namespace controltest
