#include "common/DoEvents.h"

#include <QCoreApplication>

namespace {

// Marks the pump as running for its lifetime, so that a handler that throws out of the pump still leaves
// it usable for every later call.
class PumpRunning {
public:
    PumpRunning() { running = true; }
    ~PumpRunning() { running = false; }
    PumpRunning(const PumpRunning&) = delete;
    PumpRunning& operator=(const PumpRunning&) = delete;

    static inline bool running = false;
};

} // namespace

void DoEvents() {
    if (PumpRunning::running) return;
    const PumpRunning pump;
    QCoreApplication::processEvents();
}
