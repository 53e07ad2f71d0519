// The mixer members of the multimedia class.
#include "common/cMCI_Adv.h"

using platform::MixerLine;

// Stores the volume control the mixer reports for the line, or none, and says whether one was
// found. Needs mixer_ to be set, since it is used here without a check.
bool cMCI_Adv::GetMixerControl(MixerLine Line) {
    controls_[std::size_t(Line)] = mixer_->VolumeControl(Line);
    return controls_[std::size_t(Line)].has_value();
}

// A line without a volume control reads 0 and is never written: the mixer is not asked with an empty
// control identifier, which may well belong to another line's control.
qint32 cMCI_Adv::GetControlValue(MixerLine Line) const {
    const auto& control = controls_[std::size_t(Line)];
    if (!mixer_ || !control) return 0;
    // A value the mixer refuses to give reads as 0, the same as a line without a control.
    return mixer_->ControlValue(control->ControlId).value_or(0);
}

void cMCI_Adv::SetControlValue(MixerLine Line, qint32 Value) {
    const auto& control = controls_[std::size_t(Line)];
    if (mixer_ && control) mixer_->SetControlValue(control->ControlId, Value);
}

// Clamps the upper bound first, then the lower bound. With bounds 0 to 65535, 70000 becomes 65535
// and −5 becomes 0. A line without a control has bounds 0 to 0 and is then left unwritten by
// SetControlValue.
void cMCI_Adv::SetLevel(MixerLine Line, qint32 NewValue) {
    qint32 value = NewValue;
    if (value > Maximum(Line)) value = Maximum(Line);
    if (value < Minimum(Line)) value = Minimum(Line);
    SetControlValue(Line, value);
}

qint32 cMCI_Adv::Minimum(MixerLine Line) const {
    const auto& control = controls_[std::size_t(Line)];
    return control ? control->Minimum : 0;
}

qint32 cMCI_Adv::Maximum(MixerLine Line) const {
    const auto& control = controls_[std::size_t(Line)];
    return control ? control->Maximum : 0;
}

// The CD level is the CompactDisc line.
qint32 cMCI_Adv::MCIa_VolumeCD() const { return GetControlValue(MixerLine::CompactDisc); }
void cMCI_Adv::setMCIa_VolumeCD(qint32 NewValue) { SetLevel(MixerLine::CompactDisc, NewValue); }
qint32 cMCI_Adv::MCIa_VolumeCD_Max() const { return Maximum(MixerLine::CompactDisc); }
qint32 cMCI_Adv::MCIa_VolumeCD_Min() const { return Minimum(MixerLine::CompactDisc); }

// The MIDI level is the Synthesizer line.
qint32 cMCI_Adv::MCIa_VolumeMIDI() const { return GetControlValue(MixerLine::Synthesizer); }
void cMCI_Adv::setMCIa_VolumeMIDI(qint32 NewValue) { SetLevel(MixerLine::Synthesizer, NewValue); }
qint32 cMCI_Adv::MCIa_VolumeMIDI_Max() const { return Maximum(MixerLine::Synthesizer); }
qint32 cMCI_Adv::MCIa_VolumeMIDI_Min() const { return Minimum(MixerLine::Synthesizer); }

// The system level is the Speakers line.
qint32 cMCI_Adv::MCIa_VolumeSystem() const { return GetControlValue(MixerLine::Speakers); }
void cMCI_Adv::setMCIa_VolumeSystem(qint32 NewValue) { SetLevel(MixerLine::Speakers, NewValue); }
qint32 cMCI_Adv::MCIa_VolumeSystem_Max() const { return Maximum(MixerLine::Speakers); }
qint32 cMCI_Adv::MCIa_VolumeSystem_Min() const { return Minimum(MixerLine::Speakers); }

// The WAVE level is the WaveOut line.
qint32 cMCI_Adv::MCIa_VolumeWAVE() const { return GetControlValue(MixerLine::WaveOut); }
void cMCI_Adv::setMCIa_VolumeWAVE(qint32 NewValue) { SetLevel(MixerLine::WaveOut, NewValue); }
qint32 cMCI_Adv::MCIa_VolumeWAVE_Max() const { return Maximum(MixerLine::WaveOut); }
qint32 cMCI_Adv::MCIa_VolumeWAVE_Min() const { return Minimum(MixerLine::WaveOut); }
