#pragma once

#include <QList>

#include "navigation/ScreenSwitch.h"

namespace StartUp {

// One screen the menus open by an exercise's layout, under the name the screen switch loads it by.
struct NamedScreen {
    const char* Name;
    mdlMenu::ScreenFactory Factory;
};

// Every screen of the program that the screen switch loads, as the start registers them.
QList<NamedScreen> ProgramScreens();

} // namespace StartUp
