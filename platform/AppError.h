#pragma once

#include <QString>
#include <stdexcept>

#include "platform/ErrorNumbers.h"

namespace platform {

// The one exception type of the system: a number, the object or procedure that raised it, a description,
// and the system error (errno) that was current when it was raised, if any.
class AppError : public std::runtime_error {
public:
    AppError(long number, QString source, QString description, long lastSystemError = 0);

    long Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }
    long LastSystemError() const { return lastSystemError_; }

private:
    long number_;
    QString source_;
    QString description_;
    long lastSystemError_;
};

} // namespace platform
