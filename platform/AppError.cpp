#include "platform/AppError.h"

namespace platform {

AppError::AppError(long number, QString source, QString description, long lastSystemError, int engineCode,
                   DataFile file)
    : std::runtime_error(description.toStdString()),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      lastSystemError_(lastSystemError),
      engineCode_(engineCode),
      file_(std::move(file)) {}

} // namespace platform
