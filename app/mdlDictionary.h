#pragma once

#include <QString>

// The dictionary language of the run: the LanguageCode that names the translation column of the
// Dictionary table.
namespace mdlDictionary {

// The current user's stored DicoPref, opening the connection first if need be. "GERMAN" when the user has
// no row or a Null DicoPref; with Mode empty (the start-up read) "INTVER" also gives "GERMAN", with any
// other Mode it is returned as stored. A failure to read (no connection) reaches the caller.
QString ReadDicoLanguage(const QString& Mode);

// mdlGlobalConst::gDicoLanguage; Dummy is not read.
QString GetDicoLanguage(const QString& Dummy = {});

} // namespace mdlDictionary
