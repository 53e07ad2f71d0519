#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The table of answer variants beside the content (data/variants/*.csv, described in data/README.md): for
// each item, what a learner may give and whether the item must take it as right.
namespace testsupport::variants {

// The header every table file starts with.
const QStringList& Header();

// The folder of the table files in the source tree.
QString Folder();

struct Variant {
    QString Where; // file and line, for messages
    QString Table; // the content table as the catalogue's Theme names it
    QString Item;  // the row's ID, or unit/exercise/number
    bool Right = false;
    QString Given; // what the learner types, chooses or drops
};

// Every row of every table file. A file that does not parse, lacks the header, or holds a row without its
// four fields or with a verdict other than "right" and "wrong" adds a line to Faults.
std::vector<Variant> ReadAll(QStringList& Faults);

} // namespace testsupport::variants
