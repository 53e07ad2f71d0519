#pragma once

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "controls/MenuPanelModel.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/FrameScreen.h"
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
    mdlMenuHide::OpenTopMenu(*caller, Top);
    for (int layer = 0; layer < Captions.size(); ++layer) {
        const std::vector<MenuEntry>& entries = caller->mnTV(layer)->Model().PendingEntries();
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& entry) {
            return entry.caption.compare(Captions[layer], Qt::CaseInsensitive) == 0;
        });
        if (found == entries.end()) {
            ADD_FAILURE() << "no entry " << Captions[layer].toStdString() << " in layer " << layer;
            return nullptr;
        }
        const int row = int(found - entries.begin());
        const bool leaf = layer == Captions.size() - 1;
        mdlMenu::MenuClick(caller, layer, row, found->caption, !leaf, 13 * 15,
                           float((row * MenuPanelModel::RowHeight + 2) * 15));
    }
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    auto* screen = qobject_cast<Screen*>(Forms::Find(Name));
    if (screen) screen->tmrClear()->stop();
    return screen;
}

} // namespace gamestest
