#pragma once

#include <QString>

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace platform {

// Points `function` at the symbol `name` of a library opened with dlopen; false when the library lacks it.
template <class Function>
bool ResolveSymbol(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// A library the program cannot do without once it needs it, opened by its fixed system name on first use
// and kept loaded for the rest of the run. Raises AppError from `source` ("The <kind> library <name> cannot
// be used: ...") when the library or one of its functions is missing.
class RequiredLibrary {
public:
    RequiredLibrary(const char* name, QString source, QString kind);

    template <class Function>
    void Resolve(Function& function, const char* symbol) const {
        if (!ResolveSymbol(handle_, function, symbol)) fail(QStringLiteral("%1 is missing").arg(QLatin1String(symbol)));
    }

private:
    [[noreturn]] void fail(const QString& what) const;

    const char* name_;
    QString source_;
    QString kind_;
    void* handle_;
};

// The functions a load answers, loaded by the first Get from any thread; after a failure a later Get tries
// again.
template <class Api>
class LoadedOnce {
public:
    explicit LoadedOnce(Api (*load)()) : load_(load) {}

    const Api& Get() {
        const std::lock_guard lock(mutex_);
        if (!api_) api_ = load_();
        return *api_;
    }

private:
    Api (*load_)();
    std::mutex mutex_;
    std::optional<Api> api_;
};

} // namespace platform
