/*
 * Gives the tests their own reading of the dictionary CSV files. ParseCsv turns text into records
 * with a small state machine that tracks whether it is inside a quoted field or just past one.
 * ReadText loads a file as UTF-8. CsvFiles lists the single-letter .csv files of Folder() in name
 * order and parses each one. A file that does not parse still appears in the list, with no
 * records, and fails the calling test.
 */
#include "DictionaryCsv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

namespace testsupport::dictionary {

const QStringList& CsvHeader() {
    static const QStringList header = {"ENGLISH", "TYPE",      "WDESC",   "Example", "RecKey", "GERMAN",
                                       "FRENCH",  "PORTUGUES", "ITALIAN", "GREEK",   "SPANISH"};
    return header;
}

QString Folder() { return testsupport::SourceDir() + "/data/dictionary"; }

std::vector<QStringList> ParseCsv(const QString& text, QString& error) {
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Set once a quoted field's closing quote is read; until the next comma or line break nothing
    // else may follow.
    bool closed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
                closed = true;
            }
        } else if (c == ',') {
            record << field;
            field.clear();
            closed = false;
        } else if (c == '\n' || c == '\r') {
            // A CRLF pair ends one record, not two; a lone CR also ends a record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            closed = false;
        } else if (closed) {
            // records.size() + 1 numbers the record being read, counting the header as record 1.
            error = QString("text after a closing quote in record %1").arg(records.size() + 1);
            return {};
        } else if (c == '"') {
            if (!field.isEmpty()) {
                error = QString("a quote inside an unquoted field in record %1").arg(records.size() + 1);
                return {};
            }
            quoted = true;
        } else {
            field += c;
        }
    }
    if (quoted) {
        error = "a quoted field is not closed";
        return {};
    }
    // Text with no final line break still yields its last record; closed keeps a last field
    // written as "" even though it is empty, while text ending in a line break adds nothing more.
    if (!field.isEmpty() || !record.isEmpty() || closed) {
        record << field;
        records.push_back(record);
    }
    return records;
}

std::vector<CsvFile> CsvFiles() {
    std::vector<CsvFile> files;
    for (const QString& name : QDir(Folder()).entryList({"[a-z].csv"}, QDir::Files, QDir::Name)) {
        QString error;
        files.push_back({name, ParseCsv(ReadText(Folder() + "/" + name), error)});
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
    }
    return files;
}

QString ReadText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace testsupport::dictionary
