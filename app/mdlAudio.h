#pragma once

// Whether the machine can play sound, measured once at start.
namespace mdlAudio {

extern bool gSoundCardPresent;

// True when the system reports at least one sound output device; any failure gives False.
bool DetectSoundCard();
// The flag measured at start.
bool SoundCardPresent();

} // namespace mdlAudio
