#include "app/mdlGlobalConst.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/DataStore.h"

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

// Known before the application exists: the start opens the data while the application is being made.
QString programFolder() {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalPath() : QCoreApplication::applicationDirPath();
}
} // namespace

void EnsureDBOpen() {
    if (!gDatabase) UseDatabase(platform::OpenDataStore(ContentDatabasePath(), LearnersDatabasePath()));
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kAppName + "/" + kSection +
           "/learners.sqlite";
}

QString InstallationSetting(const QString& key) {
    const QSettings settings(AppPath() + "Tolvane.ini", QSettings::IniFormat);
    return settings.value(key).toString();
}

void SetAppPathForTesting(const QString& folder) { appPathOverride() = folder; }

} // namespace mdlGlobalConst
