#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "app/Forms.h"

namespace navtest {

// Starts and ends a test with no window listed as open: unloads every listed window and deletes what
// waits for its deletion, so that neither the list nor a late deletion reaches the next test.
class ScopedOpenWindows {
public:
    ScopedOpenWindows() { Clear(); }
    ~ScopedOpenWindows() { Clear(); }
    ScopedOpenWindows(const ScopedOpenWindows&) = delete;
    ScopedOpenWindows& operator=(const ScopedOpenWindows&) = delete;

    static void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    static void Clear() {
        Forms::UnloadAll();
        RunDeferredDeletes();
    }
};

} // namespace navtest
