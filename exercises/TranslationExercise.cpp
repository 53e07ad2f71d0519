/*
 * Hands control from the translation settings to the started exercise screen; a null Owner only
 * starts the screen.
 */
#include "exercises/TranslationExercise.h"

#include "app/Forms.h"
#include "exercises/frmDicoTransEx.h"

namespace TranslationExercise {

void ShowTranslationExercise(QWidget* Owner, const QString& Kind, frmDicoTransEx& Screen) {
    if (Kind != QLatin1String("DicoTrans")) return;
    Screen.Start();
    if (Owner) Forms::Unload(Owner);
}

} // namespace TranslationExercise
