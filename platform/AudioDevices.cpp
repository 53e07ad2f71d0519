#include "platform/AudioDevices.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace platform {

namespace {
std::function<int()>& counterRef() {
    static std::function<int()> counter;
    return counter;
}

// The cards the sound system offers are its control devices that can be opened, numbered from 0 up to its
// limit of 32; this is how the sound library itself finds them, so the check needs neither that library
// (loaded only when the mixer is opened) nor an audio stream.
int soundCardCount() {
    constexpr int kMostCards = 32;
    int count = 0;
    for (int card = 0; card < kMostCards; ++card) {
        const std::string control = "/dev/snd/controlC" + std::to_string(card);
        const int fd = open(control.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        close(fd);
        ++count;
    }
    return count;
}
} // namespace

int WaveOutDeviceCount() { return counterRef() ? counterRef()() : soundCardCount(); }

void SetWaveOutDeviceCounter(std::function<int()> counter) { counterRef() = std::move(counter); }

} // namespace platform
