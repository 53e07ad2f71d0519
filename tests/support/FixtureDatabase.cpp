/*
 * Builds SQLite fixture files for tests and opens them through platform::Database. MakeFixtureFile
 * is the base step, used by OpenFixture and OpenDataFiles, while MakeOlderLearnersFile opens the
 * path it is given itself. Every writing connection is a local that closes when its function
 * returns, so the file is complete before it is reopened read-only or written as raw bytes. The
 * content SQL is read file by file from the source tree's data/db folder.
 */
#include "support/FixtureDatabase.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testsupport {

QString MakeFixtureFile(const QString& sql, const QString& name) {
    // The file is named name + ".sqlite" inside the folder MakeTempDir(name) gives, so "content"
    // yields <that folder>/content.sqlite.
    const QString path = MakeTempDir(name) + "/" + name + ".sqlite";
    auto db = platform::Database::Open(path, platform::Database::Mode::ReadWriteCreate);
    db->ExecuteScript(sql);
    return path;
}

std::unique_ptr<platform::Database> OpenFixture(const QString& sql) {
    return platform::Database::Open(MakeFixtureFile(sql), platform::Database::Mode::ReadOnly);
}

void MakeOlderLearnersFile(const QString& Path, const QString& Rows) {
    // Only the folder is made here; the file itself is created by the ReadWriteCreate open below.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    auto db = platform::Database::Open(Path, platform::Database::Mode::ReadWriteCreate);
    db->ExecuteScript(R"sql(
CREATE TABLE Users (Username TEXT PRIMARY KEY COLLATE NOCASE, Password TEXT, FirstName TEXT COLLATE NOCASE,
                    LastName TEXT COLLATE NOCASE, DicoPref TEXT COLLATE NOCASE);
CREATE TABLE ExamResults (ID INTEGER PRIMARY KEY, Username TEXT COLLATE NOCASE, ExamNr INTEGER, ExamDate TEXT,
                          Paper1Result INTEGER, IsPaper2Done INTEGER NOT NULL DEFAULT 0, Paper3Result INTEGER,
                          Paper4Result INTEGER, IsPaper5Done INTEGER NOT NULL DEFAULT 0);
)sql" + Rows);
}

bool DamageLastPageOf(const QString& path, const QString& tree) {
    int page = 0;
    int pageSize = 0;
    {
        // Scoped so this read connection is closed before the file is opened for the raw write
        // below.
        auto db = platform::Database::Open(path, platform::Database::Mode::ReadOnly);
        // dbstat lists each page of the tree; sorting by path descending picks the leaf reached
        // last in tree order.
        page = db->OpenRecordset("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path DESC "
                                 "LIMIT 1",
                                 {tree})
                   .Fields(0)
                   .ToInt();
        pageSize = db->OpenRecordset("PRAGMA page_size").Fields(0).ToInt();
    }
    QFile file(path);
    // Pages are numbered from 1, so page n starts at (n - 1) * pageSize: page 5 of 4096-byte pages
    // starts at 16384. Below 2 is refused, since 0 names no page and page 1 opens with the file's
    // header.
    if (page < 2 || !file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * pageSize)) return false;
    return file.write(QByteArray(8, '\xff')) == 8;
}

DataFiles OpenDataFiles() {
    // Counts 1 to 2000 and inserts one row per number, a run of x characters followed by the
    // number, so each table fills many pages.
    const QString rows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO %1 (Text) SELECT printf('%.60c', 'x') || i FROM n;";
    // QString::arg replaces only %1 here; %.60c is not a numbered marker, so it reaches SQLite's
    // printf untouched.
    const auto make = [&rows](const QString& table, const QString& name) {
        return QFileInfo(MakeFixtureFile(
                             "CREATE TABLE " + table + " (ID INTEGER PRIMARY KEY, Text TEXT);" + rows.arg(table), name))
            .canonicalFilePath();
    };
    // Both paths are made canonical only after each file was written, because canonicalFilePath is
    // empty for a path that does not exist; db is opened afterwards.
    DataFiles files{make("Words", "content"), make("Notes", "learners"), nullptr};
    files.db = platform::Database::Open(files.content, platform::Database::Mode::ReadOnly);
    files.db->Attach(files.learners, "learners", false);
    return files;
}

namespace {

QString ContentFolder() { return SourceDir() + "/data/db/"; }

QString ReadSql(const QString& path) {
    QFile file(path);
    // EXPECT_TRUE marks the test failed but carries on, so an unreadable file gives an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString ContentSchema() { return ReadSql(ContentFolder() + "schema.sql"); }

QString ContentSchemaWith(const QString& Rows) { return ContentSchema() + Rows; }

QString ShippedContentSql() {
    // A newline after each file keeps the last statement of one file from running into the first
    // of the next.
    QString sql = ContentSchema() + "\n";
    // QDir::Name sorts the content files by name, so the SQL runs in the same order every time.
    for (const QString& name : QDir(ContentFolder() + "content").entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        sql += ReadSql(ContentFolder() + "content/" + name) + "\n";
    }
    return sql;
}

} // namespace testsupport
