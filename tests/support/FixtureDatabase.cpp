#include "support/FixtureDatabase.h"

#include "support/TestEnvironment.h"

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

} // namespace testsupport
