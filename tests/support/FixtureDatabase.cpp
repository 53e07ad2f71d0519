#include "support/FixtureDatabase.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testsupport {

QString MakeFixtureFile(const QString& sql, const QString& name) {
    const QString path = MakeTempDir(name) + "/" + name + ".sqlite";
    auto db = platform::Database::Open(path, platform::Database::Mode::ReadWriteCreate);
    db->ExecuteScript(sql);
    return path;
}

std::unique_ptr<platform::Database> OpenFixture(const QString& sql) {
    return platform::Database::Open(MakeFixtureFile(sql), platform::Database::Mode::ReadOnly);
}

void MakeOlderLearnersFile(const QString& Path, const QString& Rows) {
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

namespace {

QString ContentFolder() { return SourceDir() + "/data/db/"; }

QString ReadSql(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString ContentSchema() { return ReadSql(ContentFolder() + "schema.sql"); }

QString ContentSchemaWith(const QString& Rows) { return ContentSchema() + Rows; }

QString ShippedContentSql() {
    QString sql = ContentSchema() + "\n";
    for (const QString& name : QDir(ContentFolder() + "content").entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        sql += ReadSql(ContentFolder() + "content/" + name) + "\n";
    }
    return sql;
}

} // namespace testsupport
