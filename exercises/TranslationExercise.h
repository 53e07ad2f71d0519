#pragma once

#include <QString>

class QWidget;
class frmDicoTransEx;

// The hand-over between the translation settings and the translation exercise, both ways. The settings'
// dialog makes the exercise's screen, and the screen goes back to the settings only through here, so
// neither includes the other; both ways are defined with the dialog (frmDicoSettingsTransl.cpp).
namespace TranslationExercise {

// Hands over from Owner to Screen (loaded, its statement set) when Kind is exactly "DicoTrans": starts
// Screen (frmDicoTransEx::Start) and unloads Owner. Any other Kind does nothing. A failure goes to the caller before
// Owner is unloaded.
void ShowTranslationExercise(QWidget* Owner, const QString& Kind, frmDicoTransEx& Screen);

// The way back from the exercise: loads fresh settings, lists them among the open windows and shows them.
void OpenSettings();

} // namespace TranslationExercise
