#pragma once

// The keys of a learner who works without a pointer: a key typed where the focus is, and a menu leaf chosen
// from the menu bar by F10, the arrows and Return.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "app/Forms.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScopedNavigation.h"

namespace keystest {

// A key typed where the focus is in the window in front (on the window itself when nothing in it has it).
inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* front = Forms::Front();
    QApplication::setActiveWindow(front);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == front ? focus : front, Qt::Key(key), modifiers);
}

// F10, the arrows to the top button, Down into its menu, then down each layer to the caption and Right
// into the next layer, Return on the last caption.
inline void ChooseByKeys(int topButton, const QStringList& captions) {
    auto* screen = dynamic_cast<ExerciseScreen*>(Forms::Front());
    ASSERT_NE(screen, nullptr);
    Key(Qt::Key_F10);
    ASSERT_TRUE(screen->Menu()->hasFocus()) << "F10 puts the focus on the menu bar";
    for (int k = 0; k < 6 && screen->Menu()->HoveredButton() != topButton; ++k) Key(Qt::Key_Right);
    ASSERT_EQ(screen->Menu()->HoveredButton(), topButton);
    Key(Qt::Key_Down);
    for (int layer = 0; layer < captions.size(); ++layer) {
        UcMenuTolvane* panel = screen->mnTV(layer);
        ASSERT_TRUE(panel->hasFocus()) << "layer " << layer << " has the focus";
        const auto shown = [panel] {
            const MenuPanelModel& model = panel->Model();
            const int row = panel->KeyRow();
            return row < 0 ? QString() : model.Entries()[std::size_t(model.Rows()[std::size_t(row)].entry)].caption;
        };
        for (int k = 0; k < 40 && shown().trimmed().compare(captions[layer], Qt::CaseInsensitive) != 0; ++k)
            Key(Qt::Key_Down);
        ASSERT_EQ(shown().trimmed().toLower(), captions[layer].toLower());
        Key(layer + 1 < captions.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    navtest::ScopedOpenWindows::RunDeferredDeletes();
}

} // namespace keystest
