/*
 * Counts the system's sound output devices and holds the flag that SoundCardPresent returns.
 */
#include "app/mdlAudio.h"

#include "platform/AudioDevices.h"

namespace mdlAudio {

bool gSoundCardPresent = false;

bool DetectSoundCard() {
    try {
        return platform::WaveOutDeviceCount() > 0;
    } catch (...) {
        return false;
    }
}

bool SoundCardPresent() { return gSoundCardPresent; }

} // namespace mdlAudio
