/*
 * Computes the box tops: with the translation shown, the definition sits at 251 and the example at
 * 327; IntVersion hides it, giving 192 and 268.
 */
#include "controls/models/EntryPanelLayout.h"

namespace EntryPanelLayout {

Tops For(bool IntVersion) {
    Tops tops{!IntVersion, FirstBoxTop, FirstBoxTop, 0};
    if (tops.translationShown) {
        tops.definition = tops.translation + TranslationHeight + BoxGap;
    }
    tops.example = tops.definition + TextBoxHeight + BoxGap;
    return tops;
}

} // namespace EntryPanelLayout
