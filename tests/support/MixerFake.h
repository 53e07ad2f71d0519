#pragma once

#include "platform/Mixer.h"

#include <map>
#include <memory>
#include <vector>

namespace testsupport {

// A sound card's mixer for tests: lines with or without a volume control, their levels, and every write
// made. Control identifiers are given out from 0 in the order the lines are added, as a system mixer may
// do, so the empty identifier 0 belongs to a real control.
class FakeMixer {
public:
    struct Write {
        quint32 ControlId;
        qint32 Value;
    };

    FakeMixer();

    void AddLine(platform::MixerLine line, qint32 minimum, qint32 maximum, qint32 level);
    void AddLineWithoutVolume(platform::MixerLine line);
    // While set, every read and write of a level is refused.
    void SetRefusing(bool refusing);

    qint32 Level(platform::MixerLine line) const;
    const std::vector<Write>& Writes() const;
    // The handles open now.
    int OpenHandles() const;

    // A handle of its own onto this mixer; it stays usable after the FakeMixer is gone.
    std::unique_ptr<platform::Mixer> Open();

    struct State;

private:
    std::shared_ptr<State> state_;
};

// Puts a mixer in place of the system's for its lifetime: the fake's, or with nullptr none at all, so
// that opening the mixer fails.
class ScopedFakeMixer {
public:
    explicit ScopedFakeMixer(FakeMixer* mixer);
    ~ScopedFakeMixer();
    ScopedFakeMixer(const ScopedFakeMixer&) = delete;
    ScopedFakeMixer& operator=(const ScopedFakeMixer&) = delete;

private:
    platform::MixerOpener previous_;
};

} // namespace testsupport
