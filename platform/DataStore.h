#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/DataFault.h"
#include "platform/Database.h"

namespace platform {

// Opens the read-only content file and attaches the learners' file (users and exam results), creating
// the learners' file and its folder with the reserved default user on first use; both are made open to
// their owner only. Both files live on one connection, so unqualified table names resolve to whichever
// file holds the table.
// A missing or damaged content file, or a learners' file that cannot be created, written or read, raises
// AppError with a message that names the file; nothing is created in place of a missing content file. A
// failure of the learners' file is told as LearnersFileMessage tells its kind (in use, disk full, a size
// limit, not writable, damaged, what stands at its name) and keeps the engine's codes. What stands at the
// file's name and is no file of this account's (FaultAtTheName) is refused before anything is made. Every
// check that may refuse the learners' file (the engine's full check, whether the connection can hold it, its
// layout and tables) comes before anything is written to it, and a refused file is left as it is, with what
// lies beside it; a first start that fails leaves no learners' file behind. Any finding of the engine's full
// check refuses the file as damaged: it is never mended in place. An older file is brought up to today's
// layout in one transaction, so that a file refused on the way is left as it was. It is OpenContentFile,
// PrepareLearnersFile and AttachLearnersFile in turn.
std::unique_ptr<Database> OpenDataStore(const QString& contentPath, const QString& learnersPath);

// The steps of OpenDataStore, for a start that shows its first window while the learners' file is checked:
// the content file opened (read-only); the learners' file made, checked and brought up to today's layout
// on connections of its own, or refused, raising AppError; and the prepared file attached to the content
// file's connection. Nothing reads or writes the learners' file through the content file's connection
// before it is attached.
std::unique_ptr<Database> OpenContentFile(const QString& contentPath);
// learnersPath is where the learners' file really lies (RealPath); asNamed, when given, is the name the program
// gives it before links are followed, by which another account's file a link leads to is told.
void PrepareLearnersFile(const QString& contentPath, const QString& learnersPath, const QString& asNamed = {});
void AttachLearnersFile(Database& content, const QString& learnersPath);

// What stands at the learners' file's name that the program must not take for that file, found without
// opening or writing anything, a link at the name followed: a folder (DataFault::Folder), a pipe, a device or
// a socket (DataFault::NotAFile), a file of another account's (DataFault::OthersFile), as whatever a link leads
// to in a folder of another account's that this one may not enter is; DataFault::Other when nothing is there or
// a file of this account's is.
DataFault FaultAtTheName(const QString& learnersPath);

// The tables of the content file that the program reads.
const QStringList& ContentTables();
// The theme's table name, quoted for a statement; "" when the theme names none. Only these names ever
// reach a statement as a table name.
QString QuotedThemeTable(const QString& theme);

// Raises AppError naming the content file open on db when it lacks one of ContentTables(): it is then
// damaged or not a Tolvane content database, and the program would fail at every step.
void CheckContentTables(Database& db);

} // namespace platform
