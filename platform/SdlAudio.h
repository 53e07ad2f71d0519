#pragma once

#include <SDL.h>

namespace platform {

// The SDL audio functions the player uses, loaded from SDL's library on the first sound rather than at
// start: the library pulls in some forty sound-server, X and Wayland libraries that a run without sound
// never needs, and loading them at start costs start time and memory.
struct SdlAudioApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_ResetHint) ResetHint;
};

// Loads the library once and answers its functions. Raises AppError naming the library when it, or one
// of the functions, cannot be found; a later call tries again.
const SdlAudioApi& SdlAudio();

} // namespace platform
