#include "app/mdlGlobalConst.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/DataStore.h"
#include "platform/RealPath.h"

namespace mdlGlobalConst {

std::unique_ptr<Workspace> gWorkspace;
platform::Database* gDatabase = nullptr;
QString gCurrentUser = kDefaultUser;
QString gDicoLanguage = QStringLiteral("GERMAN");

namespace {
QString& appPathOverride() {
    static QString folder;
    return folder;
}

// Known before the application exists: the start opens the data while the application is being made. Read
// once, so that a program file replaced during the run (an upgrade) does not move the folder.
QString programFolder() {
    static const QString folder = [] {
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        return self.exists() ? self.canonicalPath() : QCoreApplication::applicationDirPath();
    }();
    return folder;
}
} // namespace

std::unique_ptr<platform::Database> OpenDatabase() {
    return platform::OpenDataStore(ContentDatabasePath(), LearnersDatabasePath());
}

void EnsureDBOpen() {
    if (!gDatabase) UseDatabase(OpenDatabase());
}

void UseDatabase(std::unique_ptr<platform::Database> database) {
    auto workspace = std::make_unique<Workspace>();
    workspace->Name = "Tolvane";
    workspace->UserName = "Admin";
    workspace->Database = std::move(database);
    gWorkspace = std::move(workspace);
    gDatabase = gWorkspace->Database.get();
}

void CloseDB() {
    gDatabase = nullptr;
    gWorkspace.reset();
}

QString AppPath() {
    QString folder = appPathOverride().isEmpty() ? programFolder() : appPathOverride();
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

bool IsRuntimeLayout() { return true; }

QString ContentDatabasePath() { return AppPath() + "db/tvdb.sqlite"; }

QString LearnersDatabasePath() {
    // Its folder and the file itself may be links of the learner's (a synced folder): the program works beside
    // the real file, where the database engine keeps its journal.
    return platform::RealPath(LearnersFileAsNamed());
}

QString LearnersFileAsNamed() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kAppName + "/" + kSection +
           "/learners.sqlite";
}

QString InstallationSetting(const QString& key) {
    const QSettings settings(AppPath() + "Tolvane.ini", QSettings::IniFormat);
    return settings.value(key).toString();
}

void SetAppPathForTesting(const QString& folder) { appPathOverride() = folder; }

} // namespace mdlGlobalConst
