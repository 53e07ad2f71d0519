#include "platform/SdlAudio.h"

#include <mutex>
#include <optional>

#include "platform/AppError.h"
#include "platform/LoadedLibrary.h"

namespace platform {

namespace {

constexpr const char* LibraryName = "libSDL2-2.0.so.0";

[[noreturn]] void fail(const QString& what) {
    throw AppError(Err::ObjectError, QStringLiteral("OggPlayer"),
                   QStringLiteral("The sound library %1 cannot be used: %2").arg(QLatin1String(LibraryName), what));
}

template <class Function>
void resolve(void* library, Function& function, const char* name) {
    if (!ResolveSymbol(library, function, name)) fail(QStringLiteral("%1 is missing").arg(QLatin1String(name)));
}

SdlAudioApi load() {
    // Kept loaded for the rest of the run: SDL's audio thread may still be inside it at exit.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) fail(QString::fromLocal8Bit(dlerror()));
    SdlAudioApi api{};
    resolve(library, api.InitSubSystem, "SDL_InitSubSystem");
    resolve(library, api.QuitSubSystem, "SDL_QuitSubSystem");
    resolve(library, api.OpenAudioDevice, "SDL_OpenAudioDevice");
    resolve(library, api.CloseAudioDevice, "SDL_CloseAudioDevice");
    resolve(library, api.PauseAudioDevice, "SDL_PauseAudioDevice");
    resolve(library, api.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    resolve(library, api.GetError, "SDL_GetError");
    resolve(library, api.SetHintWithPriority, "SDL_SetHintWithPriority");
    resolve(library, api.ResetHint, "SDL_ResetHint");
    resolve(library, api.RWFromFile, "SDL_RWFromFile");
    resolve(library, api.LoadWAV_RW, "SDL_LoadWAV_RW");
    resolve(library, api.FreeWAV, "SDL_FreeWAV");
    resolve(library, api.BuildAudioCVT, "SDL_BuildAudioCVT");
    resolve(library, api.ConvertAudio, "SDL_ConvertAudio");
    return api;
}

} // namespace

const SdlAudioApi& SdlAudio() {
    static std::mutex mutex;
    static std::optional<SdlAudioApi> api;
    const std::lock_guard lock(mutex);
    if (!api) api = load();
    return *api;
}

} // namespace platform
