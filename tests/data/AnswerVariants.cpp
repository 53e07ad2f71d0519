/*
 * Reads the answer-variant tables from the source tree for the tests. Each .csv file in the
 * variants folder, in name order, is parsed with the dictionary CSV reader, and its fixed header
 * is checked. Each valid row becomes a Variant. Problems become lines in Faults rather than
 * exceptions, and a faulty file or row is skipped while the rest are still read.
 */
#include "AnswerVariants.h"

#include <QDir>

#include "DictionaryCsv.h"
#include "support/TestEnvironment.h"

namespace testsupport::variants {

const QStringList& Header() {
    // Built on the first call and compared whole against each file's first record.
    static const QStringList header = {"table", "item", "verdict", "typed"};
    return header;
}

QString Folder() { return testsupport::SourceDir() + "/data/variants"; }

std::vector<Variant> ReadAll(QStringList& Faults) {
    std::vector<Variant> variants;
    const QStringList names = QDir(Folder()).entryList({"*.csv"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) Faults << Folder() + ": no table files";
    for (const QString& name : names) {
        QString error;
        const std::vector<QStringList> records =
            dictionary::ParseCsv(dictionary::ReadText(Folder() + "/" + name), error);
        if (!error.isEmpty()) {
            Faults << name + ": " + error;
            continue;
        }
        if (records.empty() || records.front() != Header()) {
            Faults << name + ": the first line is not \"" + Header().join(',') + "\"";
            continue;
        }
        for (std::size_t i = 1; i < records.size(); ++i) {
            const QStringList& record = records[i];
            // The record index plus one names the row, so the header is 1 and the first data row
            // is 2.
            const QString where = name + ":" + QString::number(i + 1);
            if (record.size() != Header().size()) {
                Faults << where + ": " + QString::number(record.size()) + " fields";
                continue;
            }
            if (record[2] != "right" && record[2] != "wrong") {
                Faults << where + ": verdict \"" + record[2] + "\"";
                continue;
            }
            // Fields are taken in header order: table, item, verdict, then typed; only "right"
            // sets Right.
            variants.push_back({where, record[0], record[1], record[2] == "right", record[3]});
        }
    }
    return variants;
}

} // namespace testsupport::variants
