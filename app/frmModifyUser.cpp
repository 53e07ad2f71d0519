#include "app/frmModifyUser.h"

#include "app/LearnersFile.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"

using mdlGlobalConst::gCurrentUser;

namespace {

// Any Mode but "" reads the stored preference as it stands, the English-only mode included.
const QString kStoredPreference = QStringLiteral("stored");

} // namespace

frmModifyUser::frmModifyUser(QWidget* parent)
    : UserDialog(parent, QStringLiteral("frmModifyUser"), QStringLiteral("Tolvane - User settings"),
                 QStringLiteral("Modify user settings for user ") + gCurrentUser, 528) {
    mdlError::GuardedLoad(objectName(), [this] { Form_Load(); });
}

void frmModifyUser::Form_Load() {
    const double frameBottom = AddLanguageChoices(72);
    PlaceButtons(frameBottom + 12);
    // The language stored for the user, not the run's: the run reads the English-only mode as German, and
    // saving that back would lose the stored choice.
    QString stored;
    storedLanguageRead_ = LearnersFile::Telling(
        parentWidget(), [&stored] { stored = mdlDictionary::ReadDicoLanguage(kStoredPreference); });
    if (storedLanguageRead_) SelectLanguage(mdlDictionary::LanguageChoiceOf(stored));
}

void frmModifyUser::Save() {
    const QString notSaved =
        QStringLiteral("Your settings could not be saved. The language you chose is used until Tolvane is closed.");
    bool saved = false;
    if (!LearnersFile::Telling(
            this, notSaved, [this, &saved] { saved = mdlUser::SetUserLanguage(gCurrentUser, SelectedLanguage()); })) {
        return;
    }
    if (!saved) {
        Tell(notSaved);
        return;
    }
    Tell(QStringLiteral("Your settings have been saved"));
    accept();
}
