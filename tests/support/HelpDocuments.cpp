/*
 * Reads the help resource script in the source tree to map help numbers to document paths, and
 * turns one RTF help document into its plain text through platform::ReadRtf.
 */
#include "support/HelpDocuments.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "platform/RtfReader.h"
#include "support/TestEnvironment.h"

namespace testsupport {

QMap<int, QString> HelpDocuments() {
    const QString folder = SourceDir() + "/data/help/";
    QFile script(folder + "tvHlpDemo.rc");
    EXPECT_TRUE(script.open(QIODevice::ReadOnly)) << script.fileName().toStdString();
    // MultilineOption lets ^ match at every line start, so each line beginning HELPDOC(number,
    // "file") yields one entry; a repeated number keeps the last path.
    static const QRegularExpression entry(R"re(^HELPDOC\((\d+),\s*"([^"]+)"\))re", QRegularExpression::MultilineOption);
    QMap<int, QString> documents;
    for (auto it = entry.globalMatch(QString::fromUtf8(script.readAll())); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        documents.insert(match.captured(1).toInt(), folder + match.captured(2));
    }
    return documents;
}

QString HelpDocumentText(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    platform::ReadRtf(file.readAll(), document);
    return document.toPlainText();
}

} // namespace testsupport
