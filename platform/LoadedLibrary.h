#pragma once

#include <dlfcn.h>

namespace platform {

// Points `function` at the symbol `name` of a library opened with dlopen; false when the library lacks it.
template <class Function>
bool ResolveSymbol(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace platform
