#include "support/FixtureDatabase.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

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

QString ContentSchemaWith(const QString& Rows) {
    QFile schema(SourceDir() + "/data/db/schema.sql");
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
    return QString::fromUtf8(schema.readAll()) + Rows;
}

QString ShippedContentSql() {
    const QString folder = SourceDir() + "/data/db/";
    QStringList files{folder + "schema.sql"};
    for (const QString& name : QDir(folder + "content").entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        files << folder + "content/" + name;
    }
    QString sql;
    for (const QString& path : files) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        sql += QString::fromUtf8(file.readAll()) + "\n";
    }
    return sql;
}

} // namespace testsupport
