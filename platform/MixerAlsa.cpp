#include "platform/MixerAlsa.h"

// ALSA's header declares snd_lib_error_set_local outside its C block.
extern "C" {
#include <alsa/asoundlib.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>

namespace platform {

namespace {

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
    explicit AlsaMixer(snd_mixer_t* handle) : handle_(handle) {}
    ~AlsaMixer() override { snd_mixer_close(handle_); }

    std::optional<MixerControl> VolumeControl(MixerLine line) override {
        static constexpr std::array<const char*, 4> Names{"Master", "PCM", "Synth", "CD"};
        const auto index = std::size_t(line);
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, Names[index]);
        Element element;
        element.elem = snd_mixer_find_selem(handle_, id);
        if (!element.elem || !snd_mixer_selem_has_playback_volume(element.elem) ||
            snd_mixer_selem_get_playback_volume_range(element.elem, &element.min, &element.max) < 0) {
            return std::nullopt;
        }
        elements_[index] = element;
        return MixerControl{quint32(index + 1), 0, AlsaShownMaximum};
    }

    std::optional<qint32> ControlValue(quint32 controlId) override {
        Element* element = Find(controlId);
        long raw = 0;
        snd_mixer_handle_events(handle_);
        if (!element || snd_mixer_selem_get_playback_volume(element->elem, SND_MIXER_SCHN_FRONT_LEFT, &raw) < 0) {
            return std::nullopt;
        }
        if (element->written && element->written->second == raw) return element->written->first;
        return AlsaToShown(raw, element->min, element->max);
    }

    bool SetControlValue(quint32 controlId, qint32 value) override {
        Element* element = Find(controlId);
        if (!element) return false;
        const long raw = ShownToAlsa(value, element->min, element->max);
        if (snd_mixer_selem_set_playback_volume_all(element->elem, raw) < 0) return false;
        element->written = std::pair(std::clamp(value, 0, AlsaShownMaximum), raw);
        return true;
    }

private:
    Element* Find(quint32 controlId) {
        if (controlId < 1 || controlId > elements_.size() || !elements_[controlId - 1].elem) return nullptr;
        return &elements_[controlId - 1];
    }

    snd_mixer_t* handle_;
    std::array<Element, 4> elements_{};
};

} // namespace

std::unique_ptr<Mixer> OpenAlsaMixer(const char* device) {
    snd_mixer_t* handle = nullptr;
    if (snd_mixer_open(&handle, 0) < 0) return nullptr;
    const snd_local_error_handler_t previous = snd_lib_error_set_local(&Quiet);
    const bool opened = snd_mixer_attach(handle, device) >= 0 && snd_mixer_selem_register(handle, nullptr, nullptr) >= 0 &&
                        snd_mixer_load(handle) >= 0;
    snd_lib_error_set_local(previous);
    if (!opened) {
        snd_mixer_close(handle);
        return nullptr;
    }
    return std::make_unique<AlsaMixer>(handle);
}

qint32 AlsaToShown(long raw, long min, long max) {
    if (max <= min) return 0;
    const double share = double(std::clamp(raw, min, max) - min) / double(max - min);
    return qint32(std::lround(share * AlsaShownMaximum));
}

long ShownToAlsa(qint32 shown, long min, long max) {
    if (max <= min) return min;
    const double share = double(std::clamp(shown, 0, AlsaShownMaximum)) / AlsaShownMaximum;
    return min + std::lround(share * double(max - min));
}

} // namespace platform
