#pragma once

#include <QString>
#include <stdexcept>

#include "platform/ErrorNumbers.h"

namespace platform {

// The data file a failure of the data engine concerns: its path, and whether the connection only reads it.
struct DataFile {
    QString path;
    bool readOnly = false;
};

// The one exception type of the system: a number, the object or procedure that raised it, a description,
// the system error (errno) that was current when it was raised, if any, and, for a failure of the data
// engine, the engine's own result code (SQLite's extended code), which tells what kind of failure it was,
// and the data file it concerns when the engine could tell one.
class AppError : public std::runtime_error {
public:
    AppError(long number, QString source, QString description, long lastSystemError = 0, int engineCode = 0,
             DataFile file = {});

    long Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }
    long LastSystemError() const { return lastSystemError_; }
    int EngineCode() const { return engineCode_; }
    // Its path is "" when no one file is known.
    const DataFile& File() const { return file_; }

private:
    long number_;
    QString source_;
    QString description_;
    long lastSystemError_;
    int engineCode_;
    DataFile file_;
};

// A general failure (Err::Overflow, Err::SubscriptOutOfRange, Err::TypeMismatch, Err::PathFileAccess) raised
// by source, told in the one text of its number wherever it is met.
AppError GeneralFailure(long number, QString source);

} // namespace platform
