/*
 * Opens the library in the constructor, resolving all its symbols at once, and turns a dlopen
 * failure into an AppError naming the kind, the library and dlerror's text.
 */
#include "platform/LoadedLibrary.h"

#include "platform/AppError.h"

namespace platform {

RequiredLibrary::RequiredLibrary(const char* name, QString source, QString kind)
    : name_(name), source_(std::move(source)), kind_(std::move(kind)), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) fail(QString::fromLocal8Bit(dlerror()));
}

void RequiredLibrary::fail(const QString& what) const {
    throw AppError(Err::ObjectError, source_,
                   QStringLiteral("The %1 library %2 cannot be used: %3").arg(kind_, QLatin1String(name_), what));
}

} // namespace platform
