#include "platform/DataStore.h"

#include <QDir>
#include <QFileInfo>

#include "platform/AppError.h"
#include "platform/LearnersSchema.h"

namespace platform {

namespace {

constexpr long ErrPathAccess = 75;

// Creates the learners' file (or brings an older one up to date) on a connection of its own, so the
// schema's unqualified table names land in that file.
void prepareLearnersFile(const QString& learnersPath) {
    const QFileInfo info(learnersPath);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        throw AppError(ErrPathAccess, "DataStore", "Could not create the folder for learner data '" + folder + "'.");
    }
    // Writing needs the file and, for its journal, the folder.
    if (!QFileInfo(folder).isWritable() || (info.exists() && !info.isWritable())) {
        throw AppError(ErrPathAccess, "DataStore", "The learner data file '" + learnersPath + "' cannot be written.");
    }
    try {
        auto learners = Database::Open(learnersPath, Database::Mode::ReadWriteCreate);
        learners->ExecuteScript(QString::fromUtf8(kLearnersSchemaSql));
    } catch (const AppError& e) {
        throw AppError(e.Number(), "DataStore",
                       "The learner data file '" + learnersPath + "' cannot be used: " + e.Description());
    }
}

} // namespace

std::unique_ptr<Database> OpenDataStore(const QString& contentPath, const QString& learnersPath) {
    auto db = Database::Open(contentPath, Database::Mode::ReadOnly);
    prepareLearnersFile(learnersPath);
    db->Attach(learnersPath, "learners", false);
    // A rollback journal with full syncs keeps the file consistent when the process dies mid-write.
    db->OpenRecordset("PRAGMA learners.journal_mode = DELETE");
    db->OpenRecordset("PRAGMA learners.synchronous = FULL");
    return db;
}

} // namespace platform
