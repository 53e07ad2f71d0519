#pragma once

#include <QString>

#include "platform/AppError.h"

namespace platform {

// What went wrong with a data file, in the terms a learner can act on. Each kind has its own words and its
// own remedy: a file in use waits for the other program, a full disk wants room, a file that may not be
// written wants its rights, only a damaged file is to be moved aside, and a file of a later version of the
// program wants that version.
enum class DataFault { Other, InUse, DiskFull, NotWritable, Damaged, Newer };

// The kind of failure an SQLite result code (primary or extended) and the system error under it report.
DataFault FaultOfEngine(int engineCode, long systemError);
// The kind of failure an AppError reports: an engine failure by its codes, a file or folder that could not
// be made by its system error, a file that is not a database of ours as damaged, a file of a later version
// as newer; Other for anything that
// is not a failure of a data file.
DataFault FaultOf(const AppError& e);

// The learner's words for a failure of the learner data file at path: what failed, with the file's path,
// and what to do about it. Never a statement or an engine message: those go into the error report alone.
QString LearnersFileMessage(DataFault fault, const QString& path);

} // namespace platform
