/*
 * Picks the mixer source: an opener tests put in a function-local static, otherwise ALSA's default
 * mixer.
 */
#include "platform/Mixer.h"

#include "platform/MixerAlsa.h"

namespace platform {

namespace {
MixerOpener& Opener() {
    static MixerOpener opener;
    return opener;
}
} // namespace

std::unique_ptr<Mixer> OpenMixer() { return Opener() ? Opener()() : OpenAlsaMixer(); }

MixerOpener SetMixerOpener(MixerOpener opener) { return std::exchange(Opener(), std::move(opener)); }

} // namespace platform
