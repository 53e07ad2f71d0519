#pragma once

#include <QString>
#include <stdexcept>

#include "platform/ErrorNumbers.h"

namespace platform {

// The one exception type of the system: a number, the object or procedure that raised it, a description,
// the system error (errno) that was current when it was raised, if any, and, for a failure of the data
// engine, the engine's own result code (SQLite's extended code), which tells what kind of failure it was.
class AppError : public std::runtime_error {
public:
    AppError(long number, QString source, QString description, long lastSystemError = 0, int engineCode = 0);

    long Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }
    long LastSystemError() const { return lastSystemError_; }
    int EngineCode() const { return engineCode_; }

private:
    long number_;
    QString source_;
    QString description_;
    long lastSystemError_;
    int engineCode_;
};

} // namespace platform
