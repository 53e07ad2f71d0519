/*
 * Loads SDL's shared library when first needed and fills a table of its audio function pointers,
 * which every caller shares through SdlAudio(). The load function resolves each entry by its SDL
 * symbol name, and SdlAudio keeps the table in a function-local static.
 */
#include "platform/SdlAudio.h"

#include "platform/LoadedLibrary.h"

namespace platform {

namespace {

SdlAudioApi load() {
    // Kept loaded for the rest of the run: SDL's audio thread may still be inside it at exit.
    const RequiredLibrary library("libSDL2-2.0.so.0", QStringLiteral("OggPlayer"), QStringLiteral("sound"));
    // Value-initialised, so every pointer starts null until Resolve fills it.
    SdlAudioApi api{};
    library.Resolve(api.InitSubSystem, "SDL_InitSubSystem");
    library.Resolve(api.QuitSubSystem, "SDL_QuitSubSystem");
    library.Resolve(api.OpenAudioDevice, "SDL_OpenAudioDevice");
    library.Resolve(api.CloseAudioDevice, "SDL_CloseAudioDevice");
    library.Resolve(api.PauseAudioDevice, "SDL_PauseAudioDevice");
    library.Resolve(api.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    library.Resolve(api.GetError, "SDL_GetError");
    library.Resolve(api.SetHintWithPriority, "SDL_SetHintWithPriority");
    library.Resolve(api.ResetHint, "SDL_ResetHint");
    library.Resolve(api.RWFromFile, "SDL_RWFromFile");
    library.Resolve(api.LoadWAV_RW, "SDL_LoadWAV_RW");
    library.Resolve(api.FreeWAV, "SDL_FreeWAV");
    library.Resolve(api.BuildAudioCVT, "SDL_BuildAudioCVT");
    library.Resolve(api.ConvertAudio, "SDL_ConvertAudio");
    return api;
}

} // namespace

const SdlAudioApi& SdlAudio() {
    // The language initialises this static once, even when several threads call at the same time.
    static LoadedOnce<SdlAudioApi> api(load);
    return api.Get();
}

} // namespace platform
