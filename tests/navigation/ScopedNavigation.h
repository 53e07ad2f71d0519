#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPair>
#include <QString>

#include <utility>

#include "app/Forms.h"
#include "navigation/ScreenSwitch.h"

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
    static void Clear() {
        Forms::UnloadAll();
        RunDeferredDeletes();
    }
};

// Makes screens loadable by the screen switch for one test and puts back what was registered before.
class ScopedScreens {
public:
    ScopedScreens() = default;
    ~ScopedScreens() {
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) mdlMenu::RegisterScreen(it->first, it->second);
    }
    ScopedScreens(const ScopedScreens&) = delete;
    ScopedScreens& operator=(const ScopedScreens&) = delete;

    void Register(const QString& name, mdlMenu::ScreenFactory factory) {
        replaced_.append({name, mdlMenu::RegisterScreen(name, std::move(factory))});
    }

private:
    QList<QPair<QString, mdlMenu::ScreenFactory>> replaced_;
};

} // namespace navtest
