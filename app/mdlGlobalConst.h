#pragma once

#include <QString>
#include <memory>

#include "platform/Database.h"

// The process-wide values of the program: the one database connection, the current user, the dictionary
// language of the run, and where the program's files are.
namespace mdlGlobalConst {

inline const QString kAppName = QStringLiteral("Kelmor");
inline const QString kSection = QStringLiteral("TolvaneDemo");
inline const QString kDefaultUser = QStringLiteral("DefaultUser");

// The one workspace of the process: it owns the open database.
struct Workspace {
    QString Name;
    QString UserName;
    std::unique_ptr<platform::Database> Database;
};

extern std::unique_ptr<Workspace> gWorkspace;
// The open database of gWorkspace, or nullptr before the first EnsureDBOpen and after CloseDB.
extern platform::Database* gDatabase;

extern QString gCurrentUser;
extern QString gDicoLanguage;

// The content file opened read-only with the learners' file attached; failures raise AppError.
std::unique_ptr<platform::Database> OpenDatabase();
// Opens the connection (OpenDatabase) once; does nothing when it is already open. Failures raise AppError
// to the caller.
void EnsureDBOpen();
// Makes `database`, opened by OpenDatabase elsewhere (on a thread of the start), the process's connection
// in place of any other.
void UseDatabase(std::unique_ptr<platform::Database> database);
// Closes the connection; further EnsureDBOpen calls open it again.
void CloseDB();

// The program folder with a trailing "/", and the files the program finds there.
QString AppPath();
// The program always runs from its installed folder layout.
bool IsRuntimeLayout();
QString ContentDatabasePath();
// The learners' file in the per-user data folder, where it really lies (links resolved).
QString LearnersDatabasePath();
// The same file by the name the program gives it, before any link on the way is followed.
QString LearnersFileAsNamed();
// A setting of the installation, kept in "Tolvane.ini" beside the program ("Group/Key"); "" when missing.
QString InstallationSetting(const QString& key);

// Points the program folder somewhere else (tests and tools); an empty text restores the real one.
void SetAppPathForTesting(const QString& folder);

} // namespace mdlGlobalConst
