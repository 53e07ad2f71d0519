#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"

// Clicking through the shipped menus as a person does, for the tests that reach a screen by its menu path.
namespace navtest {

// The captions layer Layer of Screen shows.
inline QStringList Captions(ExerciseScreen& Screen, int Layer) {
    QStringList captions;
    for (const MenuEntry& entry : Screen.mnTV(Layer)->Model().PendingEntries()) captions << entry.caption;
    return captions;
}

// Clicks the row of Caption (blanks at the ends and letter case aside) in layer Layer of Screen; Opens tells
// a row that opens the next layer from a leaf. Adds a test failure and returns false when the layer shows no
// such caption.
inline bool ClickCaption(ExerciseScreen& Screen, int Layer, const QString& Caption, bool Opens) {
    const std::vector<MenuEntry>& entries = Screen.mnTV(Layer)->Model().PendingEntries();
    int row = 0;
    while (row < int(entries.size()) &&
           entries[std::size_t(row)].caption.trimmed().compare(Caption.trimmed(), Qt::CaseInsensitive) != 0) {
        ++row;
    }
    if (row == int(entries.size())) {
        ADD_FAILURE() << "no entry " << Caption.toStdString() << " in layer " << Layer << ": "
                      << Captions(Screen, Layer).join(", ").toStdString();
        return false;
    }
    const QString shown = entries[std::size_t(row)].caption;
    mdlMenu::MenuClick(&Screen, Layer, row, shown, Opens, 13 * 15, float((row * MenuPanelModel::RowHeight + 2) * 15));
    return true;
}

// Opens top menu Top of Screen and clicks down Path, one caption a layer, the last one a leaf.
inline bool ClickDown(ExerciseScreen& Screen, int Top, const QStringList& Path) {
    mdlMenuHide::OpenTopMenu(Screen, Top);
    for (int layer = 0; layer < Path.size(); ++layer) {
        if (!ClickCaption(Screen, layer, Path[layer], layer < Path.size() - 1)) return false;
    }
    return true;
}

} // namespace navtest
