#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {

// One sound output or capture stream of an MCI device. It opens paused. Destroying it closes it and waits
// for a callback in progress, so the callback's owner must outlive it.
class MciStream {
public:
    virtual ~MciStream() = default;
    // Starts or pauses the callbacks. May call the callback before it returns.
    virtual void SetRunning(bool running) = 0;
    // True once the system has taken the stream away (a card unplugged, the sound server gone).
    virtual bool Lost() const = 0;
};

// Where the MCI devices send and take their sound: signed 16-bit samples in the machine's byte order,
// `channels` to a frame. The callbacks run on the stream's own thread.
class MciAudio {
public:
    using Fill = std::function<void(qint16* out, int frames)>; // must write every frame (silence where none)
    using Take = std::function<void(const qint16* in, int frames)>;

    virtual ~MciAudio() = default;
    // Nullptr when no output (input) can be opened in that format.
    virtual std::unique_ptr<MciStream> OpenOutput(int rate, int channels, Fill fill) = 0;
    virtual std::unique_ptr<MciStream> OpenCapture(int rate, int channels, Take take) = 0;
};

// SDL's audio, loaded and started with the first stream; follows SDL_AUDIODRIVER. Opening a stream when
// the sound library is missing raises AppError.
std::unique_ptr<MciAudio> MakeSdlMciAudio();

} // namespace platform
