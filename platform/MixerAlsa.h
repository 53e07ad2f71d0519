#pragma once

#include "platform/Mixer.h"

namespace platform {

// ALSA's simple mixer on `device`: the lines are the elements Master (speakers), PCM (wave output), Synth
// and CD, each with its playback volume; every range is shown as 0 to AlsaShownMaximum. Nullptr when the
// mixer cannot be opened (no card); ALSA's own complaints about that are kept off the terminal.
std::unique_ptr<Mixer> OpenAlsaMixer(const char* device = "default");

inline constexpr qint32 AlsaShownMaximum = 65535;

// Between a control's own range (min to max) and the range shown, rounded to the nearest step; values
// outside a range are taken to its nearer end.
qint32 AlsaToShown(long raw, long min, long max);
long ShownToAlsa(qint32 shown, long min, long max);

} // namespace platform
