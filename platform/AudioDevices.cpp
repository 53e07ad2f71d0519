#include "platform/AudioDevices.h"

#include <alsa/asoundlib.h>

namespace platform {

namespace {
std::function<int()>& counterRef() {
    static std::function<int()> counter;
    return counter;
}

int alsaCardCount() {
    int count = 0;
    int card = -1;
    while (snd_card_next(&card) == 0 && card >= 0) ++count;
    return count;
}
} // namespace

int WaveOutDeviceCount() { return counterRef() ? counterRef()() : alsaCardCount(); }

void SetWaveOutDeviceCounter(std::function<int()> counter) { counterRef() = std::move(counter); }

} // namespace platform
