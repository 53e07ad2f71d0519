#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The four lines of the system's audio mixer whose volume the program reads and sets.
enum class MixerLine { Speakers, WaveOut, Synthesizer, CompactDisc };

// The volume control of one line as the mixer describes it.
struct MixerControl {
    quint32 ControlId = 0;
    qint32 Minimum = 0;
    qint32 Maximum = 0;
};

// An open audio mixer. A level is the control's one value for all channels together.
class Mixer {
public:
    virtual ~Mixer() = default;
    // The volume control of a line; nullopt when the mixer has no such line or the line has no volume.
    virtual std::optional<MixerControl> VolumeControl(MixerLine line) = 0;
    // The control's level; nullopt when the mixer refuses.
    virtual std::optional<qint32> ControlValue(quint32 controlId) = 0;
    // Sets every channel of the control to value; false when the mixer refuses.
    virtual bool SetControlValue(quint32 controlId, qint32 value) = 0;
};

// Opens the first mixer of the system: ALSA's default mixer, with every line's range shown as 0 to 65535
// (or what SetMixerOpener put in its place). Each call opens a mixer of its own; nullptr when none opens,
// the usual case on a machine without a sound card.
std::unique_ptr<Mixer> OpenMixer();

using MixerOpener = std::function<std::unique_ptr<Mixer>()>;
// Replaces the system's mixer (tests); an empty function restores it. Returns the opener it replaces.
MixerOpener SetMixerOpener(MixerOpener opener);

} // namespace platform
