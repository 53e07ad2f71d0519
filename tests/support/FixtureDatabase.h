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

// The same, opened read-only as the program opens its content file.
std::unique_ptr<platform::Database> OpenFixture(const QString& sql);

} // namespace testsupport
