#include "app/mdlDictionary.h"

#include "app/mdlGlobalConst.h"

namespace mdlDictionary {

namespace {

// The translation column a user without a stored choice reads.
const QString kFallback = QStringLiteral("GERMAN");

} // namespace

QString ReadDicoLanguage(const QString& Mode) {
    mdlGlobalConst::EnsureDBOpen();
    const platform::Recordset row = mdlGlobalConst::gDatabase->OpenRecordset("SELECT * FROM Users WHERE Username = ?",
                                                                             {mdlGlobalConst::gCurrentUser});
    if (row.RecordCount() == 0) return kFallback;
    const platform::FieldValue pref = row.Fields("DicoPref");
    if (pref.IsNull()) return kFallback;
    const QString code = pref.ToString();
    if (Mode.isEmpty() && code == kInternational) return kFallback;
    return code;
}

QString GetDicoLanguage(const QString& /*Dummy*/) { return mdlGlobalConst::gDicoLanguage; }

const std::vector<LanguageChoice>& LanguageChoices() {
    static const std::vector<LanguageChoice> choices{
        {QStringLiteral("German"), QStringLiteral("GERMAN (HUMAN)")},
        {QStringLiteral("French"), QStringLiteral("FRENCH")},
        {QStringLiteral("Portuguese"), QStringLiteral("PORTUGUES")},
        {QStringLiteral("Italian"), QStringLiteral("ITALIAN")},
        {QStringLiteral("Greek"), QStringLiteral("GREEK")},
        {QStringLiteral("Spanish"), QStringLiteral("SPANISH")},
        {QStringLiteral("International Version"), kInternational},
    };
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
    // The fallback column is that of the first choice.
    const QString code = Code == kFallback ? choices.front().Code : Code;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].Code == code) return int(i);
    }
    return int(choices.size()) - 1;
}

} // namespace mdlDictionary
