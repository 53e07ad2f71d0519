#include "app/mdlDictionary.h"

#include "app/mdlGlobalConst.h"

namespace mdlDictionary {

QString ReadDicoLanguage(const QString& Mode) {
    mdlGlobalConst::EnsureDBOpen();
    const platform::Recordset row = mdlGlobalConst::gDatabase->OpenRecordset(
        "SELECT * FROM Users WHERE Username = ?", {mdlGlobalConst::gCurrentUser});
    const QString german = QStringLiteral("GERMAN");
    if (row.RecordCount() == 0) return german;
    const platform::FieldValue pref = row.Fields("DicoPref");
    if (pref.IsNull()) return german;
    const QString code = pref.ToString();
    if (Mode.isEmpty() && code == QLatin1String("INTVER")) return german;
    return code;
}

QString GetDicoLanguage(const QString& /*Dummy*/) { return mdlGlobalConst::gDicoLanguage; }

} // namespace mdlDictionary
