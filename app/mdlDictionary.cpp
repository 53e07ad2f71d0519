/*
 * Reads the current user's dictionary language from the Users row and maps between dialog
 * captions, language codes and choice indexes. ReadDicoLanguage opens the connection if needed;
 * LanguageChoices builds the offered list once, and LanguageCode and LanguageChoiceOf both search
 * that list. The international choice always comes last, which both fallbacks rely on.
 */
#include "app/mdlDictionary.h"

#include "app/DictionaryLanguages.h"
#include "app/mdlGlobalConst.h"

namespace mdlDictionary {

namespace {

const QString kFallback = QString::fromLatin1(DictionaryLanguages::Default);

} // namespace

QString ReadDicoLanguage(const QString& Mode) {
    mdlGlobalConst::EnsureDBOpen();
    const platform::Recordset row = mdlGlobalConst::gDatabase->OpenRecordset("SELECT * FROM Users WHERE Username = ?",
                                                                             {mdlGlobalConst::gCurrentUser});
    if (row.RecordCount() == 0) return kFallback;
    const platform::FieldValue pref = row.Fields("DicoPref");
    if (pref.IsNull()) return kFallback;
    const QString code = pref.ToString();
    // Only the start-up read (empty Mode) turns a stored "INTVER" into the default; SetCurrentUser
    // reads this way too.
    if (Mode.isEmpty() && code == kInternational) return kFallback;
    return code;
}

QString GetDicoLanguage(const QString& /*Dummy*/) { return mdlGlobalConst::gDicoLanguage; }

const std::vector<LanguageChoice>& LanguageChoices() {
    // Built on the first call only, following the order of DictionaryLanguages::Languages and
    // skipping languages that are not offered.
    static const std::vector<LanguageChoice> choices = [] {
        std::vector<LanguageChoice> offered;
        for (const DictionaryLanguages::Language& language : DictionaryLanguages::Languages) {
            if (language.Offered)
                offered.push_back({QString::fromLatin1(language.Name), QString::fromLatin1(language.Code)});
        }
        // Appended last, so its index is always choices.size() - 1.
        offered.push_back({QString::fromLatin1(DictionaryLanguages::InternationalName), kInternational});
        return offered;
    }();
    return choices;
}

QString LanguageCode(const QString& Caption) {
    for (const LanguageChoice& choice : LanguageChoices()) {
        if (choice.Caption == Caption) return choice.Code;
    }
    return kInternational;
}

int LanguageChoiceOf(const QString& Code) {
    const std::vector<LanguageChoice>& choices = LanguageChoices();
    // A code the dialogs do not offer (GERMAN) shows as the choice of its language's name.
    const std::optional<DictionaryLanguages::Language> language = DictionaryLanguages::Find(Code);
    // A code that Find does not know skips the search, so with three offered languages it falls
    // through to index 3, the international choice.
    for (std::size_t i = 0; language && i < choices.size(); ++i) {
        if (choices[i].Caption == QLatin1String(language->Name)) return int(i);
    }
    return int(choices.size()) - 1;
}

} // namespace mdlDictionary
