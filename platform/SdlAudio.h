#pragma once

#include <SDL.h>

namespace platform {

// The SDL audio functions the players and the MCI devices use, loaded from SDL's library on the first
// sound rather than at start: the library pulls in some forty sound-server, X and Wayland libraries that a
// run without sound never needs, and loading them at start costs start time and memory.
struct SdlAudioApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice; // output, and capture with iscapture 1
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_ResetHint) ResetHint;
    // Wave files: read into memory, then converted to the format the devices play.
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
};

// Loads the library once and answers its functions. Raises AppError naming the library when it, or one
// of the functions, cannot be found; a later call tries again.
const SdlAudioApi& SdlAudio();

} // namespace platform
