#include "app/frmModifyUser.h"

#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"

using mdlGlobalConst::gCurrentUser;

namespace {

constexpr int InternationalVersion = 6;

// The choice that shows a LanguageCode; every code without a choice of its own, "INTVER" included, is the
// international version.
int ChoiceOfCode(const QString& code) {
    if (code == QLatin1String("GERMAN (HUMAN)") || code == QLatin1String("GERMAN")) return 0;
    if (code == QLatin1String("FRENCH")) return 1;
    if (code == QLatin1String("PORTUGUES")) return 2;
    if (code == QLatin1String("ITALIAN")) return 3;
    if (code == QLatin1String("GREEK")) return 4;
    if (code == QLatin1String("SPANISH")) return 5;
    return InternationalVersion;
}

} // namespace

frmModifyUser::frmModifyUser(QWidget* parent)
    : UserDialog(parent, QStringLiteral("frmModifyUser"), QStringLiteral("Tolvane - User settings"),
                 QStringLiteral("Modify user settings for user ") + gCurrentUser, 528) {
    mdlError::Guarded(QStringLiteral("Form_Load"), mdlError::FormDetail(objectName()), [this] { Form_Load(); });
}

void frmModifyUser::Form_Load() {
    const double frameBottom = AddLanguageChoices(72);
    PlaceButtons(frameBottom + 12);
    SelectLanguage(ChoiceOfCode(mdlDictionary::GetDicoLanguage()));
}

void frmModifyUser::Save() {
    if (!mdlUser::SetUserLanguage(gCurrentUser, SelectedLanguage())) {
        Tell(QStringLiteral("Your settings could not be saved. The language you chose is used until Tolvane "
                            "is closed."));
        return;
    }
    Tell(QStringLiteral("Your settings have been saved"));
    accept();
}
