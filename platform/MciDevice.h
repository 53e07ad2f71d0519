#pragma once

#include "platform/MciAudio.h"
#include "platform/MciSound.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// One device of the MCI layer, open under its name: a sound played through an output stream, and for a
// wave device held in memory also recorded from an input stream. Commands come from one thread; the
// streams' callbacks run on their own threads, and one mutex guards what both touch. No stream is called
// with that mutex held, since closing or pausing a stream waits for its callback.
//
// Positions are given and answered in the device's time format (milliseconds unless set otherwise).
// Every member that answers unsigned long answers 0 or an MCI error.
class MciDevice {
public:
    enum class Type { WaveAudio, MpegVideo };
    enum class TimeFormat { Milliseconds, Samples, Bytes };

    // sound: what the device plays; a wave device whose sound is an MciPcmSound can also record into it.
    // changed: called, on a stream's thread, when a play or a recording ends by itself.
    MciDevice(Type type, QString name, std::unique_ptr<MciSound> sound, MciAudio& audio, std::function<void()> changed);
    ~MciDevice();
    MciDevice(const MciDevice&) = delete;
    MciDevice& operator=(const MciDevice&) = delete;

    const QString& Name() const { return name_; }
    Type DeviceType() const { return type_; }

    // Notices a stream the system took away: a play or recording it carried ends (what was recorded is
    // kept) and the device reads "not ready" until a play or record opens a stream again.
    void CheckLost();
    // Closes the streams a stopped device no longer needs.
    void Tidy();

    // From and to default to the present position and the end. With wait, returns once the play ends;
    // Hardware when the output was lost meanwhile.
    unsigned long Play(std::optional<qint64> from, std::optional<qint64> to, bool repeat, bool wait);
    // Records from the input at from (default: the present position), over the sound there or pushing it
    // on, until stopped or until the position reaches to.
    unsigned long Record(std::optional<qint64> from, std::optional<qint64> to, bool insert, bool wait);
    void Stop();
    void Pause();
    void Resume();
    // Stops and moves to position; nullopt position: the end.
    unsigned long Seek(std::optional<qint64> position);
    unsigned long Save(const QString& path);

    TimeFormat CurrentTimeFormat() const { return timeFormat_; }
    unsigned long SetTimeFormat(TimeFormat format);
    // The format a new recording is made in; only while the device holds no sound.
    unsigned long SetWaveFormat(const MciFormat& format);
    MciFormat Format() const;

    // "not ready", "paused", "playing", "recording" or "stopped".
    QString Mode() const;
    qint64 Position() const;
    qint64 Length() const;
    bool Ready() const;

private:
    enum class State { Stopped, Playing, Paused, Recording, NotReady };

    void Fill(qint16* out, int frames);
    void Take(const qint16* in, int frames);
    void EndRecordingLocked();
    bool IsRecordingLocked() const;
    qint64 FramesLocked() const;
    qint64 ToFrames(qint64 units) const;
    qint64 ToUnits(qint64 frames) const;
    // False when the stream was lost before the state left `state`.
    bool WaitWhile(State state);
    void Ended();

    const Type type_;
    const QString name_;
    MciAudio& audio_;
    const std::function<void()> changed_;
    TimeFormat timeFormat_ = TimeFormat::Milliseconds;
    MciFormat outputFormat_;

    mutable std::mutex mutex_;
    std::condition_variable stateChanged_;
    std::unique_ptr<MciSound> sound_; // guarded by mutex_
    MciPcmSound* pcm_ = nullptr;      // sound_ when it is held in memory
    State state_ = State::Stopped;    // guarded by mutex_, as is everything down to take_
    State pausedState_ = State::Stopped;
    qint64 position_ = 0;
    qint64 playFrom_ = 0;
    qint64 playEnd_ = 0;
    bool repeat_ = false;
    qint64 recordAt_ = 0;
    std::optional<qint64> recordEnd_;
    bool insert_ = false;
    std::vector<qint16> take_;

    // Touched by the command thread only; closed first on destruction.
    std::unique_ptr<MciStream> output_;
    std::unique_ptr<MciStream> capture_;
};

} // namespace platform
