/*
 * Carries out play, record, pause, seek and save on one open sound, and moves it between stopped,
 * playing, paused, recording and not ready. Command methods run on the command thread; they start,
 * pause or close the output and capture streams only after letting go of mutex_. Fill and Take run
 * as those streams' callbacks and move position_ under the same mutex; when they reach an end they
 * call Ended, which wakes WaitWhile and reports through changed_. A recording gathers samples in
 * take_ and is written into the sound only when it ends, so Position and Length count take_ until
 * then and Save refuses. Positions cross the interface in the time format and are kept inside in
 * frames.
 */
#include "platform/MciDevice.h"

#include "platform/AppError.h"
#include "platform/MciErrors.h"

#include <algorithm>
#include <chrono>
#include <new>

namespace platform {

namespace {

// How often a command waiting for a play or recording looks whether its stream was taken away; the
// stream's callbacks stop then and no longer wake the waiter.
constexpr std::chrono::milliseconds LostCheck{100};

} // namespace

// pcm_ is null when the sound is not held in memory; Record, Save and SetWaveFormat answer
// UnsupportedFunction then.
MciDevice::MciDevice(Type type, QString name, std::unique_ptr<MciSound> sound, MciAudio& audio,
                     std::function<void()> changed)
    : type_(type),
      name_(std::move(name)),
      audio_(audio),
      changed_(std::move(changed)),
      sound_(std::move(sound)),
      pcm_(dynamic_cast<MciPcmSound*>(sound_.get())) {}

MciDevice::~MciDevice() = default;

void MciDevice::CheckLost() {
    // The streams are reset outside the lock, because closing one waits for its callback, which
    // itself takes mutex_.
    if (output_ && output_->Lost()) {
        {
            const std::lock_guard lock(mutex_);
            // A play that was paused also ends here, so Resume has nothing to go back to.
            if (state_ == State::Playing || (state_ == State::Paused && pausedState_ == State::Playing)) {
                state_ = State::NotReady;
            }
        }
        output_.reset();
        // Wakes a WaitWhile on the command thread, which would otherwise only notice at its next
        // timed look.
        stateChanged_.notify_all();
    }
    if (capture_ && capture_->Lost()) {
        {
            const std::lock_guard lock(mutex_);
            if (IsRecordingLocked()) {
                // The samples taken so far are put into the sound before the state changes, so
                // they are kept.
                EndRecordingLocked();
                state_ = State::NotReady;
            }
        }
        capture_.reset();
        stateChanged_.notify_all();
    }
}

// Runs after a play or recording ended by itself. An idle output is paused rather than closed, so
// the next Play can reuse it when rate and channels match; a capture is closed unless a recording,
// paused or not, still holds it.
void MciDevice::Tidy() {
    bool idle = false;
    bool recording = false;
    {
        const std::lock_guard lock(mutex_);
        idle = state_ == State::Stopped || state_ == State::NotReady;
        recording = IsRecordingLocked();
    }
    if (idle && output_) output_->SetRunning(false);
    if (!recording) capture_.reset();
}

unsigned long MciDevice::Play(std::optional<qint64> from, std::optional<qint64> to, bool repeat, bool wait) {
    // A repeating play never ends by itself, so waiting for it would never return.
    if (repeat && wait) return MciErr::FlagsNotCompatible;
    qint64 first = 0;
    qint64 end = 0;
    MciFormat format;
    {
        const std::lock_guard lock(mutex_);
        // The range is checked in the caller's units. At 1000 ms long, "from 200 to 1200" is
        // OutOfRange, and so is "from 600 to 400".
        const qint64 length = ToUnits(sound_->Frames());
        if ((from && (*from < 0 || *from > length)) || (to && (*to < 0 || *to > length)) ||
            (from && to && *from > *to)) {
            return MciErr::OutOfRange;
        }
        format = sound_->Format();
        // Without from, the play starts at the present position, pulled back to the end if it lies
        // past it.
        first = from ? ToFrames(*from) : std::min(position_, sound_->Frames());
        end = to ? ToFrames(*to) : sound_->Frames();
        // Only reachable without from: a position of 800 ms with "to 500" would play backwards, so
        // it is refused.
        if (!from && first > end) return MciErr::OutOfRange;
    }
    // Ends any play or recording first; a recording is put into the sound here.
    Stop();
    // An open output is reused only while its rate and channel count match the sound; otherwise it
    // is closed and another is opened.
    if (!output_ || outputFormat_.Rate != format.Rate || outputFormat_.Channels != format.Channels) {
        output_.reset();
        unsigned long refused = MciErr::NoOutputDevice;
        try {
            output_ =
                audio_.OpenOutput(format.Rate, format.Channels, [this](qint16* out, int frames) { Fill(out, frames); });
        } catch (const AppError&) {
            // An AppError from opening answers CannotLoadDriver, a null stream NoOutputDevice;
            // either way the device reads "not ready".
            refused = MciErr::CannotLoadDriver;
        }
        if (!output_) {
            const std::lock_guard lock(mutex_);
            state_ = State::NotReady;
            return refused;
        }
        outputFormat_ = format;
    }
    {
        const std::lock_guard lock(mutex_);
        sound_->Seek(first);
        position_ = first;
        playFrom_ = first;
        playEnd_ = end;
        repeat_ = repeat;
        // The state is set before the stream runs, so the first Fill already sees Playing.
        state_ = State::Playing;
    }
    output_->SetRunning(true);
    if (wait && !WaitWhile(State::Playing)) return MciErr::Hardware;
    return MciErr::None;
}

unsigned long MciDevice::Record(std::optional<qint64> from, std::optional<qint64> to, bool insert, bool wait) {
    if (type_ != Type::WaveAudio || !pcm_) return MciErr::UnsupportedFunction;
    // Without to, only Stop ends a recording, so waiting for it would never return.
    if (wait && !to) return MciErr::FlagsNotCompatible;
    qint64 first = 0;
    MciFormat format;
    {
        const std::lock_guard lock(mutex_);
        const qint64 length = ToUnits(pcm_->Frames());
        // to may lie past the present length, because a recording makes the sound longer; it may
        // only not lie before the start.
        if ((from && (*from < 0 || *from > length)) || (to && *to < (from ? *from : ToUnits(position_)))) {
            return MciErr::OutOfRange;
        }
        first = from ? ToFrames(*from) : std::min(position_, pcm_->Frames());
        format = pcm_->Format();
    }
    Stop();
    try {
        // Stop closed any capture, so every recording opens a new one in the sound's own format.
        capture_ = audio_.OpenCapture(format.Rate, format.Channels,
                                      [this](const qint16* in, int frames) { Take(in, frames); });
    } catch (const AppError&) {
        return MciErr::CannotLoadDriver;
    }
    if (!capture_) return MciErr::NoInputDevice;
    {
        const std::lock_guard lock(mutex_);
        take_.clear();
        recordAt_ = first;
        // The max keeps the end from falling before the start: at 11025 Hz a position of 13 frames
        // reads as 1 ms, and "to 1" gives back only 12 frames.
        recordEnd_ = to ? std::optional<qint64>(std::max(first, ToFrames(*to))) : std::nullopt;
        insert_ = insert;
        position_ = first;
        state_ = State::Recording;
    }
    capture_->SetRunning(true);
    if (wait && !WaitWhile(State::Recording)) return MciErr::Hardware;
    return MciErr::None;
}

// The output is only paused, so a later Play can reuse it; the capture is closed.
void MciDevice::Stop() {
    {
        const std::lock_guard lock(mutex_);
        EndRecordingLocked();
        state_ = State::Stopped;
    }
    stateChanged_.notify_all();
    if (output_) output_->SetRunning(false);
    capture_.reset();
}

void MciDevice::Pause() {
    {
        const std::lock_guard lock(mutex_);
        // Pausing anything but a running play or recording changes nothing, and pausedState_ keeps
        // which of the two Resume restarts.
        if (state_ != State::Playing && state_ != State::Recording) return;
        pausedState_ = state_;
        state_ = State::Paused;
    }
    if (output_) output_->SetRunning(false);
    if (capture_) capture_->SetRunning(false);
}

void MciDevice::Resume() {
    State resumed = State::Stopped;
    {
        const std::lock_guard lock(mutex_);
        if (state_ != State::Paused) return;
        resumed = state_ = pausedState_;
    }
    MciStream* stream = resumed == State::Playing ? output_.get() : capture_.get();
    if (stream) stream->SetRunning(true);
}

unsigned long MciDevice::Seek(std::optional<qint64> position) {
    // Stop puts a running recording into the sound first, so the range checked below includes it.
    Stop();
    const std::lock_guard lock(mutex_);
    const qint64 frames = sound_->Frames();
    if (position && (*position < 0 || *position > ToUnits(frames))) return MciErr::OutOfRange;
    position_ = position ? ToFrames(*position) : frames;
    sound_->Seek(position_);
    return MciErr::None;
}

unsigned long MciDevice::Save(const QString& path) {
    if (type_ != Type::WaveAudio || !pcm_) return MciErr::UnsupportedFunction;
    const std::lock_guard lock(mutex_);
    // While recording, the new samples still sit in take_ and are not part of the sound yet.
    if (IsRecordingLocked()) return MciErr::NonapplicableFunction;
    return pcm_->SaveWave(path) ? MciErr::None : MciErr::FileNotSaved;
}

unsigned long MciDevice::SetTimeFormat(TimeFormat format) {
    if (format == TimeFormat::Bytes && type_ != Type::WaveAudio) return MciErr::BadTimeFormat;
    timeFormat_ = format;
    return MciErr::None;
}

unsigned long MciDevice::SetWaveFormat(const MciFormat& format) {
    if (type_ != Type::WaveAudio || !pcm_) return MciErr::UnsupportedFunction;
    const std::lock_guard lock(mutex_);
    // The format can change only while the sound is empty, since samples already held would be
    // read in the wrong format.
    if (pcm_->Frames() > 0 || IsRecordingLocked()) return MciErr::NonapplicableFunction;
    pcm_->SetFormat(format);
    return MciErr::None;
}

MciFormat MciDevice::Format() const {
    const std::lock_guard lock(mutex_);
    return sound_->Format();
}

QString MciDevice::Mode() const {
    const std::lock_guard lock(mutex_);
    switch (state_) {
    case State::Playing:
        return QStringLiteral("playing");
    case State::Paused:
        return QStringLiteral("paused");
    case State::Recording:
        return QStringLiteral("recording");
    case State::NotReady:
        return QStringLiteral("not ready");
    case State::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

qint64 MciDevice::Position() const {
    const std::lock_guard lock(mutex_);
    // take_ holds interleaved samples. A stereo take of 4410 samples is 2205 frames; from
    // recordAt_ 1000 that is frame 3205, or 72 ms at 44100 Hz.
    const qint64 taken = qint64(take_.size()) / sound_->Format().Channels;
    return ToUnits(IsRecordingLocked() ? recordAt_ + taken : position_);
}

qint64 MciDevice::Length() const {
    const std::lock_guard lock(mutex_);
    return ToUnits(FramesLocked());
}

bool MciDevice::Ready() const {
    const std::lock_guard lock(mutex_);
    return state_ != State::NotReady;
}

void MciDevice::Fill(qint16* out, int frames) {
    bool ended = false;
    int done = 0;
    int channels = 1;
    {
        const std::lock_guard lock(mutex_);
        channels = sound_->Format().Channels;
        while (state_ == State::Playing && done < frames) {
            // Reads no further than playEnd_. With 512 frames asked and 100 left, 100 are read; a
            // repeating play then seeks back to playFrom_ and fills the other 412.
            const int wanted = int(std::min<qint64>(frames - done, playEnd_ - position_));
            const int got = wanted > 0 ? sound_->Read(out + qint64(done) * channels, wanted) : 0;
            position_ += got;
            done += got;
            if (got == wanted && position_ < playEnd_) continue;
            // The end of the range, or damaged data: once more from the start of the range when repeating,
            // unless nothing at all could be read from there.
            if (repeat_ && playFrom_ < playEnd_ && (got > 0 || position_ != playFrom_)) {
                position_ = playFrom_;
                sound_->Seek(playFrom_);
                continue;
            }
            state_ = State::Stopped;
            ended = true;
        }
    }
    // Frames not filled after the end are silence, so the stream never plays stale data.
    std::fill(out + qint64(done) * channels, out + qint64(frames) * channels, qint16(0));
    // Ended runs outside the lock, since its notify and the changed_ callback must not hold
    // mutex_.
    if (ended) Ended();
}

void MciDevice::Take(const qint16* in, int frames) {
    bool ended = false;
    {
        const std::lock_guard lock(mutex_);
        // Input that comes while paused or stopped is dropped.
        if (state_ != State::Recording) return;
        const int channels = pcm_->Format().Channels;
        qint64 wanted = frames;
        if (recordEnd_)
            wanted = std::clamp<qint64>(*recordEnd_ - recordAt_ - qint64(take_.size()) / channels, 0, frames);
        try {
            take_.insert(take_.end(), in, in + wanted * channels);
        } catch (const std::bad_alloc&) {
            recordEnd_ = recordAt_ + qint64(take_.size()) / channels;
        }
        if (recordEnd_ && recordAt_ + qint64(take_.size()) / channels >= *recordEnd_) {
            // The take is put into the sound before the state leaves Recording, because
            // EndRecordingLocked acts only while recording.
            EndRecordingLocked();
            state_ = State::Stopped;
            ended = true;
        }
    }
    if (ended) Ended();
}

void MciDevice::Ended() {
    stateChanged_.notify_all();
    changed_();
}

void MciDevice::EndRecordingLocked() {
    if (!IsRecordingLocked()) return;
    // insert_ decides whether the take is put in before what lay at recordAt_ or written over it.
    pcm_->Put(recordAt_, take_, insert_);
    position_ = recordAt_ + qint64(take_.size()) / pcm_->Format().Channels;
    take_.clear();
    // shrink_to_fit gives back the memory of a long take, not just its contents.
    take_.shrink_to_fit();
}

bool MciDevice::IsRecordingLocked() const {
    return state_ == State::Recording || (state_ == State::Paused && pausedState_ == State::Recording);
}

// Counts a take not yet put into the sound. With 1000 frames, recordAt_ 800 and 500 frames taken,
// inserting gives 1500; writing over gives max(1000, 1300) = 1300.
qint64 MciDevice::FramesLocked() const {
    const qint64 frames = sound_->Frames();
    if (!IsRecordingLocked()) return frames;
    const qint64 taken = qint64(take_.size()) / pcm_->Format().Channels;
    return insert_ ? frames + taken : std::max(frames, recordAt_ + taken);
}

qint64 MciDevice::ToFrames(qint64 units) const {
    const MciFormat& format = sound_->Format();
    switch (timeFormat_) {
    case TimeFormat::Samples:
        return units;
    case TimeFormat::Bytes:
        // max keeps a format whose BlockAlign is 0 from dividing by zero.
        return units / std::max(format.BlockAlign(), 1);
    // At 11025 Hz, 1 ms gives (11025 + 999) / 1000 = 12 frames, and ToUnits(12) = 12000 / 11025 =
    // 1 ms again; truncating would give 11 frames, read back as 0 ms.
    case TimeFormat::Milliseconds:
        break;
    }
    // Rounded up, so that a position read back in milliseconds gives the same number.
    return (units * format.Rate + 999) / 1000;
}

qint64 MciDevice::ToUnits(qint64 frames) const {
    const MciFormat& format = sound_->Format();
    switch (timeFormat_) {
    case TimeFormat::Samples:
        return frames;
    case TimeFormat::Bytes:
        return frames * format.BlockAlign();
    case TimeFormat::Milliseconds:
        break;
    }
    // Truncated, so a position never reads later than the frame it stands for.
    return frames * 1000 / format.Rate;
}

bool MciDevice::WaitWhile(State state) {
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // Returns true as soon as the state has left the one waited on, whether by ending,
            // Stop or Pause.
            if (state_ != state) return true;
        }
        // The stream pointers are read without the lock, since only the command thread changes
        // them.
        const MciStream* stream = state == State::Playing ? output_.get() : capture_.get();
        if (!stream || stream->Lost()) {
            CheckLost();
            return false;
        }
        std::unique_lock lock(mutex_);
        // The timed wait looks again every LostCheck, because a lost stream stops calling back and
        // would never wake this waiter.
        stateChanged_.wait_for(lock, LostCheck, [&] { return state_ != state; });
    }
}

} // namespace platform
