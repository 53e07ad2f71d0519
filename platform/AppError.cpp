/*
 * Builds the program's single exception type, passing the description to std::runtime_error so
 * what() returns it. GeneralFailure gives each known general number its fixed text.
 */
#include "platform/AppError.h"

#include <utility>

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

AppError GeneralFailure(long number, QString source) {
    static constexpr struct {
        long number;
        const char* text;
    } kTexts[] = {
        {Err::Overflow, "Overflow"},
        {Err::SubscriptOutOfRange, "Subscript out of range"},
        {Err::TypeMismatch, "Type mismatch"},
        {Err::PathFileAccess, "Path/File access error"},
    };
    QString text;
    // The whole table is scanned; a number not in it leaves the description empty.
    for (const auto& known : kTexts) {
        if (known.number == number) text = QString::fromLatin1(known.text);
    }
    return AppError(number, std::move(source), text);
}

} // namespace platform
