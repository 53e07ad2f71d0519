#pragma once

#include <QString>

class QWidget;
class frmDicoTransEx;

namespace TranslationExercise {

// Hands over from Owner to Screen (loaded, its statement set) when Kind is exactly "DicoTrans": starts
// Screen (frmDicoTransEx::Start) and unloads Owner. Any other Kind does nothing. A failure goes to the caller before
// Owner is unloaded.
void ShowTranslationExercise(QWidget* Owner, const QString& Kind, frmDicoTransEx& Screen);

} // namespace TranslationExercise
