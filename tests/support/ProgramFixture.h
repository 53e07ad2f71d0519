#pragma once

// For tests of the program's own modules: gives the program a fresh program folder whose content file is
// built from a small SQL text (or the real built content), opens the connection, and puts every global
// back on destruction. Header-only because only the program's test executables link the program.

#include <QDir>
#include <QFile>

#include "app/mdlGlobalConst.h"
#include "support/FixtureDatabase.h"
#include "support/TestEnvironment.h"

namespace testsupport {

class ProgramFixture {
public:
    // contentSql empty: use the content database the build made.
    explicit ProgramFixture(const QString& contentSql = {}, bool open = true) {
        const QString folder = MakeTempDir("program");
        QDir().mkpath(folder + "/db");
        if (contentSql.isEmpty()) {
            QFile::copy(ProgramDir() + "/db/tvdb.sqlite", folder + "/db/tvdb.sqlite");
        } else {
            QFile::rename(MakeFixtureFile(contentSql, "content"), folder + "/db/tvdb.sqlite");
        }
        mdlGlobalConst::CloseDB();
        QFile::remove(mdlGlobalConst::LearnersDatabasePath());
        mdlGlobalConst::SetAppPathForTesting(folder);
        mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;
        mdlGlobalConst::gDicoLanguage = "GERMAN";
        if (open) mdlGlobalConst::EnsureDBOpen();
        folder_ = folder;
    }
    ~ProgramFixture() {
        mdlGlobalConst::CloseDB();
        QFile::remove(mdlGlobalConst::LearnersDatabasePath());
        mdlGlobalConst::SetAppPathForTesting({});
        mdlGlobalConst::gCurrentUser = mdlGlobalConst::kDefaultUser;
        mdlGlobalConst::gDicoLanguage = "GERMAN";
    }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    // The program folder (with a trailing "/" as AppPath gives it).
    QString Folder() const { return folder_ + "/"; }
    platform::Database& Db() const { return *mdlGlobalConst::gDatabase; }

private:
    QString folder_;
};

} // namespace testsupport
