#pragma once

#include <QString>
#include <memory>

#include "platform/Database.h"

namespace testsupport {

// Writes a fresh SQLite file under the test's private folder from a small SQL text and returns its path.
QString MakeFixtureFile(const QString& sql, const QString& name = "fixture");

// The content schema the build makes the content database from, as SQL.
QString ContentSchema();

// The content schema followed by Rows: a fixture of a few rows in the program's own tables.
QString ContentSchemaWith(const QString& Rows);

// The SQL text the build makes the shipped content database from: the schema, then every content file in
// name order. A fixture of it lets a test open the shipped exercises on a screen.
QString ShippedContentSql();

// Writes a learners' file at Path (its folder made) as versions before results belonged to accounts wrote
// it, with Rows in its tables: results are kept under the learner's full name alone.
void MakeOlderLearnersFile(const QString& Path, const QString& Rows);

// Damages the last leaf page of the table or index `tree` in the SQLite file at path, as a failing disk may:
// the page's header is overwritten, so that a read of that page fails as damaged while the file's other
// pages read well. False when the page could not be found or written.
bool DamageLastPageOf(const QString& path, const QString& tree);

// A content file and a learner data file of some pages each, opened on one connection as the program opens
// its data: the content file read-only, with a table Words, the learner data file attached beside it as
// "learners", with a table Notes; both named by their real paths.
struct DataFiles {
    QString content;
    QString learners;
    std::unique_ptr<platform::Database> db;
};
DataFiles OpenDataFiles();

// The same, opened read-only as the program opens its content file.
std::unique_ptr<platform::Database> OpenFixture(const QString& sql);

} // namespace testsupport
