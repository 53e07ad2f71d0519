#include "exercises/TranslationExercise.h"

#include <QLabel>

#include "app/Forms.h"
#include "common/DoEvents.h"
#include "exercises/frmDicoTransEx.h"

namespace TranslationExercise {

void ShowTranslationExercise(QWidget* Owner, const QString& Kind, frmDicoTransEx& Screen) {
    if (Kind != QLatin1String("DicoTrans")) return;
    Screen.frame()->hide();
    Screen.lblLoad()->show();
    Screen.LoadControls();
    DoEvents();
    Screen.showFullScreen();
    DoEvents();
    Screen.sfirstoff();
    if (Owner) Forms::Unload(Owner);
}

} // namespace TranslationExercise
