/*
 * Shows ALSA's simple mixer elements as Mixer lines. libasound is opened with dlopen on the first
 * mixer request, and its functions are resolved once. OpenAlsaMixer opens a mixer on a device with
 * ALSA's messages silenced, and AlsaMixer maps each line to an element by name. A line's control
 * id is its index plus one, and VolumeControl must be asked for a line before its id works with
 * ControlValue and SetControlValue. AlsaToShown and ShownToAlsa scale levels between each
 * element's raw range and the shown range.
 */
#include "platform/MixerAlsa.h"

// ALSA's header declares snd_lib_error_set_local outside its C block.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <optional>

#include "platform/LoadedLibrary.h"

namespace platform {

namespace {

// The sound library is opened with the mixer, not at start: a run that never opens the sound settings
// never maps it.
struct AlsaMixerApi {
    decltype(&snd_mixer_open) open;
    decltype(&snd_mixer_attach) attach;
    decltype(&snd_mixer_selem_register) selemRegister;
    decltype(&snd_mixer_load) load;
    decltype(&snd_mixer_close) close;
    decltype(&snd_mixer_handle_events) handleEvents;
    decltype(&snd_mixer_find_selem) findSelem;
    decltype(&snd_mixer_selem_id_malloc) idMalloc;
    decltype(&snd_mixer_selem_id_free) idFree;
    decltype(&snd_mixer_selem_id_set_index) idSetIndex;
    decltype(&snd_mixer_selem_id_set_name) idSetName;
    decltype(&snd_mixer_selem_has_playback_volume) hasPlaybackVolume;
    decltype(&snd_mixer_selem_get_playback_volume_range) playbackVolumeRange;
    decltype(&snd_mixer_selem_get_playback_volume) playbackVolume;
    decltype(&snd_mixer_selem_set_playback_volume_all) setPlaybackVolumeAll;
    decltype(&snd_lib_error_set_local) errorSetLocal;
};

// The library's functions, or nullptr when it or one of them is missing (then there is no mixer).
const AlsaMixerApi* alsaMixerApi() {
    // A function-local static, so the library is opened and searched once, and later calls reuse
    // that answer, including a failed one.
    static const std::optional<AlsaMixerApi> api = []() -> std::optional<AlsaMixerApi> {
        // Kept loaded for the rest of the run, as the mixers it hands out live on.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        AlsaMixerApi found{};
        const bool complete =
            ResolveSymbol(library, found.open, "snd_mixer_open") &&
            ResolveSymbol(library, found.attach, "snd_mixer_attach") &&
            ResolveSymbol(library, found.selemRegister, "snd_mixer_selem_register") &&
            ResolveSymbol(library, found.load, "snd_mixer_load") &&
            ResolveSymbol(library, found.close, "snd_mixer_close") &&
            ResolveSymbol(library, found.handleEvents, "snd_mixer_handle_events") &&
            ResolveSymbol(library, found.findSelem, "snd_mixer_find_selem") &&
            ResolveSymbol(library, found.idMalloc, "snd_mixer_selem_id_malloc") &&
            ResolveSymbol(library, found.idFree, "snd_mixer_selem_id_free") &&
            ResolveSymbol(library, found.idSetIndex, "snd_mixer_selem_id_set_index") &&
            ResolveSymbol(library, found.idSetName, "snd_mixer_selem_id_set_name") &&
            ResolveSymbol(library, found.hasPlaybackVolume, "snd_mixer_selem_has_playback_volume") &&
            ResolveSymbol(library, found.playbackVolumeRange, "snd_mixer_selem_get_playback_volume_range") &&
            ResolveSymbol(library, found.playbackVolume, "snd_mixer_selem_get_playback_volume") &&
            ResolveSymbol(library, found.setPlaybackVolumeAll, "snd_mixer_selem_set_playback_volume_all") &&
            ResolveSymbol(library, found.errorSetLocal, "snd_lib_error_set_local");
        if (!complete) return std::nullopt;
        return found;
    }();
    return api ? &*api : nullptr;
}

// Drops ALSA's error messages; it is installed only while a device is attached and loaded.
void Quiet(const char*, int, const char*, int, const char*, va_list) {}

struct Element {
    snd_mixer_elem_t* elem = nullptr;
    long min = 0;
    long max = 0;
    // The level last written and what ALSA made of it: a coarse range cannot hold every shown level, and a
    // level read back unchanged should read as it was written.
    std::optional<std::pair<qint32, long>> written;
};

class AlsaMixer final : public Mixer {
public:
    AlsaMixer(const AlsaMixerApi& alsa, snd_mixer_t* handle) : alsa_(alsa), handle_(handle) {}
    ~AlsaMixer() override { alsa_.close(handle_); }

    std::optional<MixerControl> VolumeControl(MixerLine line) override {
        // The ALSA element names for Speakers, WaveOut, Synthesizer and CompactDisc, in the enum's
        // order.
        static constexpr std::array<const char*, 4> Names{"Master", "PCM", "Synth", "CD"};
        const auto index = std::size_t(line);
        snd_mixer_selem_id_t* id = nullptr;
        if (alsa_.idMalloc(&id) < 0) return std::nullopt;
        alsa_.idSetIndex(id, 0);
        alsa_.idSetName(id, Names[index]);
        Element element;
        element.elem = alsa_.findSelem(handle_, id);
        alsa_.idFree(id);
        if (!element.elem || !alsa_.hasPlaybackVolume(element.elem) ||
            alsa_.playbackVolumeRange(element.elem, &element.min, &element.max) < 0) {
            return std::nullopt;
        }
        // Stored so that the id handed out resolves in Find. A new query replaces the element and
        // forgets its written level.
        elements_[index] = element;
        // Ids start at 1, so Speakers is 1 and CompactDisc 4, and 0 names no control.
        return MixerControl{quint32(index + 1), 0, AlsaShownMaximum};
    }

    std::optional<qint32> ControlValue(quint32 controlId) override {
        Element* element = Find(controlId);
        long raw = 0;
        // Takes in pending mixer events so that a change made elsewhere is seen.
        alsa_.handleEvents(handle_);
        // The front left channel stands for the whole control, since every channel is set
        // together.
        if (!element || alsa_.playbackVolume(element->elem, SND_MIXER_SCHN_FRONT_LEFT, &raw) < 0) {
            return std::nullopt;
        }
        // With a raw range of 0 to 31, writing 32768 stores raw 16, which would read back as
        // 33825. While raw stays 16, the read answers 32768.
        if (element->written && element->written->second == raw) return element->written->first;
        return AlsaToShown(raw, element->min, element->max);
    }

    bool SetControlValue(quint32 controlId, qint32 value) override {
        Element* element = Find(controlId);
        if (!element) return false;
        const long raw = ShownToAlsa(value, element->min, element->max);
        if (alsa_.setPlaybackVolumeAll(element->elem, raw) < 0) return false;
        // The shown level is stored clamped, as ShownToAlsa clamped it before scaling.
        element->written = std::pair(std::clamp(value, 0, AlsaShownMaximum), raw);
        return true;
    }

private:
    Element* Find(quint32 controlId) {
        // Ids outside 1 to 4, or of lines VolumeControl never found, give nullptr.
        if (controlId < 1 || controlId > elements_.size() || !elements_[controlId - 1].elem) return nullptr;
        return &elements_[controlId - 1];
    }

    const AlsaMixerApi& alsa_;
    snd_mixer_t* handle_;
    std::array<Element, 4> elements_{};
};

} // namespace

std::unique_ptr<Mixer> OpenAlsaMixer(const char* device) {
    const AlsaMixerApi* alsa = alsaMixerApi();
    if (!alsa) return nullptr;
    snd_mixer_t* handle = nullptr;
    if (alsa->open(&handle, 0) < 0) return nullptr;
    // Without this, ALSA would print its own messages when attach or load fails; the previous
    // handler is put back afterwards.
    const snd_local_error_handler_t previous = alsa->errorSetLocal(&Quiet);
    const bool opened = alsa->attach(handle, device) >= 0 && alsa->selemRegister(handle, nullptr, nullptr) >= 0 &&
                        alsa->load(handle) >= 0;
    alsa->errorSetLocal(previous);
    if (!opened) {
        // A handle that failed to attach or load is closed before reporting no mixer.
        alsa->close(handle);
        return nullptr;
    }
    return std::make_unique<AlsaMixer>(*alsa, handle);
}

qint32 AlsaToShown(long raw, long min, long max) {
    // An empty or inverted range has no level to show.
    if (max <= min) return 0;
    // Raw values outside the range are clamped first. With a range of 0 to 31, raw 16 is 16/31 of
    // the maximum, rounded to 33825.
    const double share = double(std::clamp(raw, min, max) - min) / double(max - min);
    return qint32(std::lround(share * AlsaShownMaximum));
}

long ShownToAlsa(qint32 shown, long min, long max) {
    // The inverse of AlsaToShown, rounded to the nearest raw step: shown 32768 in a range of 0 to
    // 31 gives raw 16.
    if (max <= min) return min;
    const double share = double(std::clamp(shown, 0, AlsaShownMaximum)) / AlsaShownMaximum;
    return min + std::lround(share * double(max - min));
}

} // namespace platform
