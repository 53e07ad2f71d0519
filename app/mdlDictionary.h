#pragma once

#include <QString>

#include <vector>

#include "app/DictionaryLanguages.h"

// The dictionary language of the run: the LanguageCode that names the translation column of the
// Dictionary table; and the language choices of the user dialogs with the codes they stand for.
namespace mdlDictionary {

inline const QString kInternational = QString::fromLatin1(DictionaryLanguages::International);
inline const QString kGreek = QString::fromLatin1(DictionaryLanguages::Greek);

// The current user's stored DicoPref, opening the connection first if need be. Default ("GERMAN") when the user has
// no row or a Null DicoPref; with Mode empty (the start-up read) "INTVER" also gives "GERMAN", with any
// other Mode it is returned as stored. A failure to read (no connection) reaches the caller.
QString ReadDicoLanguage(const QString& Mode);

// mdlGlobalConst::gDicoLanguage; Dummy is not read.
QString GetDicoLanguage(const QString& Dummy = {});

// A language choice of the user dialogs: its caption and the LanguageCode it stands for.
struct LanguageChoice {
    QString Caption;
    QString Code;
};

// The languages the list offers, in its order, then the English-only "International Version".
const std::vector<LanguageChoice>& LanguageChoices();

// The code of a caption; a text that is none of the captions exactly, letter case included, gives "INTVER".
QString LanguageCode(const QString& Caption);

// The index of the choice that shows a code: a code of the list that is not offered ("GERMAN") shows as
// the choice of its language's name; every code not in the list is the international version.
int LanguageChoiceOf(const QString& Code);

} // namespace mdlDictionary
