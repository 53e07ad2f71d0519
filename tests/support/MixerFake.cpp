/*
 * Fakes the system mixer with one State shared by the FakeMixer and every handle it opens. Through
 * that State a handle sees lines added later, its writes show in Writes(), and it stays usable
 * after the FakeMixer is gone. Tests set up lines and refusal on the FakeMixer, and
 * ScopedFakeMixer routes the program's mixer opening to FakeMixer::Open for its lifetime.
 */
#include "support/MixerFake.h"

namespace testsupport {

using platform::Mixer;
using platform::MixerControl;
using platform::MixerLine;
using platform::SetMixerOpener;

struct FakeMixer::State {
    struct Control {
        quint32 id;
        qint32 minimum;
        qint32 maximum;
        qint32 level;
    };
    // A line mapped to nullopt exists but has no volume control.
    std::map<MixerLine, std::optional<Control>> lines;
    quint32 nextId = 0;
    bool refusing = false;
    std::vector<Write> writes;
    int handles = 0;

    // Linear search over the lines; lines without a control are skipped, and the old id of a line
    // added again is no longer found.
    Control* Find(quint32 id) {
        for (auto& [line, control] : lines) {
            if (control && control->id == id) return &*control;
        }
        return nullptr;
    }
};

namespace {

class FakeHandle final : public Mixer {
public:
    // handles counts the live handles, so OpenHandles shows whether the program closed what it
    // opened.
    explicit FakeHandle(std::shared_ptr<FakeMixer::State> state) : state_(std::move(state)) { ++state_->handles; }
    ~FakeHandle() override { --state_->handles; }

    // Refusing does not apply here: the control's description is still given while reads and
    // writes of levels fail.
    std::optional<MixerControl> VolumeControl(MixerLine line) override {
        const auto found = state_->lines.find(line);
        if (found == state_->lines.end() || !found->second) return std::nullopt;
        return MixerControl{found->second->id, found->second->minimum, found->second->maximum};
    }

    std::optional<qint32> ControlValue(quint32 controlId) override {
        const auto* control = state_->Find(controlId);
        if (!control || state_->refusing) return std::nullopt;
        return control->level;
    }

    bool SetControlValue(quint32 controlId, qint32 value) override {
        auto* control = state_->Find(controlId);
        if (!control || state_->refusing) return false;
        control->level = value;
        // Only writes that succeeded are recorded.
        state_->writes.push_back({controlId, value});
        return true;
    }

private:
    std::shared_ptr<FakeMixer::State> state_;
};

} // namespace

FakeMixer::FakeMixer() : state_(std::make_shared<State>()) {}

void FakeMixer::AddLine(MixerLine line, qint32 minimum, qint32 maximum, qint32 level) {
    // Adding a line again replaces its control with a new id; ids run 0, 1, 2 in the order lines
    // are added.
    state_->lines[line] = State::Control{state_->nextId++, minimum, maximum, level};
}

void FakeMixer::AddLineWithoutVolume(MixerLine line) { state_->lines[line] = std::nullopt; }

void FakeMixer::SetRefusing(bool refusing) { state_->refusing = refusing; }

qint32 FakeMixer::Level(MixerLine line) const {
    const auto found = state_->lines.find(line);
    // 0 for a line never added or added without volume.
    return found != state_->lines.end() && found->second ? found->second->level : 0;
}

const std::vector<FakeMixer::Write>& FakeMixer::Writes() const { return state_->writes; }

int FakeMixer::OpenHandles() const { return state_->handles; }

std::unique_ptr<Mixer> FakeMixer::Open() { return std::make_unique<FakeHandle>(state_); }

ScopedFakeMixer::ScopedFakeMixer(FakeMixer* mixer)
    : previous_(SetMixerOpener([mixer]() -> std::unique_ptr<Mixer> { return mixer ? mixer->Open() : nullptr; })) {}

ScopedFakeMixer::~ScopedFakeMixer() { SetMixerOpener(std::move(previous_)); }

} // namespace testsupport
