#pragma once

#include <QMap>
#include <QString>

namespace testsupport {

// The documents the help-data library is built from, as its resource script lists them: help number to
// the document's path in the source tree.
QMap<int, QString> HelpDocuments();

// The text a learner reads in the help document at Path; "" when its file cannot be read.
QString HelpDocumentText(const QString& Path);

} // namespace testsupport
