#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The dictionary's CSV source as the tests read it, independently of the build's own import.
namespace testsupport::dictionary {

// The header every dictionary CSV file starts with: the Dictionary table's columns, with the one German
// translation that fills both German columns.
const QStringList& CsvHeader();

// The folder of the dictionary's CSV files and their load scripts in the source tree.
QString Folder();

// Reads CSV text as RFC 4180 describes it: fields separated by ",", records by a line break; a field in
// double quotes may hold commas, line breaks and doubled quotes. A quote left open, a quote inside an
// unquoted field or text after a closing quote sets `error` and gives no records.
std::vector<QStringList> ParseCsv(const QString& text, QString& error);

struct CsvFile {
    QString name;
    std::vector<QStringList> records; // the header first
};

// Every letter CSV file of Folder() ("a.csv" to "z.csv"), by name; a file that does not parse fails the
// calling test.
std::vector<CsvFile> CsvFiles();

QString ReadText(const QString& path);

} // namespace testsupport::dictionary
