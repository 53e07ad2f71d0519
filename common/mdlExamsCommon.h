#pragma once

#include <QString>
#include <QtGlobal>

// The five papers of the examination: their numbers (1 to 5), names and numbers of parts.
namespace mdlExamsCommon {

// The paper's name; "" for a number outside 1 to 5.
QString PaperName(int PaperNr);
// The number of the paper whose name equals Name without regard to letter case; 0 when none does.
qint16 PaperNumber(const QString& Name);
// The paper's number of parts; 0 for a number outside 1 to 5.
qint16 PaperPartCount(int PaperNr);

} // namespace mdlExamsCommon
