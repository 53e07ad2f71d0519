#pragma once

#include <QList>

#include "exams/CatalogueQuestions.h"
#include "navigation/ScreenSwitch.h"

namespace StartUp {

// One screen the menus open by an exercise's layout, under the name the screen switch loads it by, with its
// reading of an exam exercise's questions where it shows parts of papers.
struct NamedScreen {
    const char* Name;
    mdlMenu::ScreenFactory Factory;
    mdlExams::QuestionReader ExamQuestions = nullptr;
};

// Every screen of the program that the screen switch loads, as the start registers them.
QList<NamedScreen> ProgramScreens();

} // namespace StartUp
