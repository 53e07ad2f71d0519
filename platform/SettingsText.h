#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

namespace platform {

// The values of one settings file by their whole key ("group/subgroup/key"), as QSettings reads them.
using SettingsValues = QHash<QString, QVariant>;

// The text of an INI file that QSettings reads back as exactly these values: the settings store writes it
// itself, in one write and one sync, where QSettings would lock, write and sync twice. Texts are UTF-8 as a
// person would write them; what QSettings keeps in its own forms (bytes, other types, lists of one or none)
// is written in those forms.
QByteArray SettingsText(const SettingsValues& values);

// Whether two files hold the same settings. A list of texts is the same list whether QSettings reads it as
// a list of strings or of variants, which depends only on how its items were spelled.
bool SameSettings(const SettingsValues& a, const SettingsValues& b);

} // namespace platform
