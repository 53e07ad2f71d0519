#pragma once

#include <QString>
#include <memory>

#include "platform/Database.h"

namespace platform {

// Opens the read-only content file and attaches the learners' file (users and exam results), creating
// the learners' file and its folder with the reserved default user on first use. Both live on one
// connection, so unqualified table names resolve to whichever file holds the table.
// A missing or damaged content file, or a learners' file that cannot be created or written, raises
// AppError with a message that names the file; nothing is created in place of a missing content file.
std::unique_ptr<Database> OpenDataStore(const QString& contentPath, const QString& learnersPath);

} // namespace platform
