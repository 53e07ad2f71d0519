#pragma once

#include <functional>

namespace platform {

// The number of sound output devices the system reports. It only asks the sound system which cards
// exist; it opens no audio stream.
int WaveOutDeviceCount();

// Replaces the device count (tests); an empty function restores the system's.
void SetWaveOutDeviceCounter(std::function<int()> counter);

} // namespace platform
