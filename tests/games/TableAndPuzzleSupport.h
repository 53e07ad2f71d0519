#pragma once

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/FrameScreen.h"
#include "navigation/MenuClicks.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace gamestest {

// Clicks down the menus of top button Top as a user does, on a screen that shows only the menu frame:
// each caption (letter case ignored) in the layer under the one before, the last one a leaf. Returns the
// screen of name Name that the leaf opened in that screen's place, its timer stopped, or nullptr.
template <class Screen>
Screen* OpenFromMenu(const QString& Name, int Top, const QStringList& Captions) {
    auto* caller = new navtest::FrameScreen;
    Forms::Add(caller);
    if (!navtest::ClickDown(*caller, Top, Captions)) return nullptr;
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    auto* screen = qobject_cast<Screen*>(Forms::Find(Name));
    if (screen) screen->tmrClear()->stop();
    return screen;
}

} // namespace gamestest
