#pragma once

#include <QMap>
#include <QString>

namespace testsupport {

// The documents the help-data library is built from, as its resource script lists them: help number to
// the document's path in the source tree.
QMap<int, QString> HelpDocuments();

} // namespace testsupport
