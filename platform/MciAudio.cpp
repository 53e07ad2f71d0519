/*
 * Implements MciAudio over SDL's audio devices. Each stream starts the audio subsystem, opens a
 * device for signed 16-bit samples in native byte order, and passes SDL's buffer callbacks on to
 * its stored Fill or Take, counting frames from bytes. A successful Open is matched by one
 * QuitSubSystem in the destructor, and a failed Open undoes its own start, so SDL's subsystem
 * count stays balanced. OpenOutput and OpenCapture answer nullptr when SDL cannot open the device.
 */
#include "platform/MciAudio.h"

#include "platform/SdlAudio.h"

namespace platform {

namespace {

class SdlStream final : public MciStream {
public:
    ~SdlStream() override {
        // A stream whose Open failed keeps id 0 and has already given back its subsystem start, so
        // there is nothing to close.
        if (!id_) return;
        SdlAudio().CloseAudioDevice(id_);
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False when SDL cannot open such a stream.
    bool Open(int rate, int channels, bool capture) {
        if (SdlAudio().InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = Uint8(channels);
        // Asks for 1024 frames per callback buffer; the callbacks work frames out from the byte
        // count rather than relying on this.
        wanted.samples = 1024;
        wanted.callback = capture ? &SdlStream::Captured : &SdlStream::Wanted;
        // SDL gets the stream's address, so the stream must not move while the device is open;
        // being held on the heap through unique_ptr keeps it in place.
        wanted.userdata = this;
        channels_ = channels;
        // The callback always gets the stream's own format; SDL converts for the hardware.
        id_ = SdlAudio().OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, nullptr, 0);
        if (id_) return true;
        // Undoes this call's InitSubSystem, so a failed open leaves SDL's subsystem count as it
        // was.
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    void SetRunning(bool running) override { SdlAudio().PauseAudioDevice(id_, running ? 0 : 1); }
    bool Lost() const override { return SdlAudio().GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

    MciAudio::Fill fill;
    MciAudio::Take take;

private:
    static void SDLCALL Wanted(void* self, Uint8* stream, int bytes) {
        auto* s = static_cast<SdlStream*>(self);
        // Frames = bytes / 2 / channels: a stereo buffer of 4096 bytes holds 2048 samples, so 1024
        // frames.
        s->fill(reinterpret_cast<qint16*>(stream), bytes / int(sizeof(qint16)) / s->channels_);
    }
    static void SDLCALL Captured(void* self, Uint8* stream, int bytes) {
        auto* s = static_cast<SdlStream*>(self);
        s->take(reinterpret_cast<const qint16*>(stream), bytes / int(sizeof(qint16)) / s->channels_);
    }

    SDL_AudioDeviceID id_ = 0;
    int channels_ = 1;
};

class SdlMciAudio final : public MciAudio {
public:
    std::unique_ptr<MciStream> OpenOutput(int rate, int channels, Fill fill) override {
        auto stream = std::make_unique<SdlStream>();
        // The callback is stored before Open, so it is already in place whenever the device first
        // calls it.
        stream->fill = std::move(fill);
        return stream->Open(rate, channels, false) ? std::move(stream) : nullptr;
    }
    std::unique_ptr<MciStream> OpenCapture(int rate, int channels, Take take) override {
        auto stream = std::make_unique<SdlStream>();
        stream->take = std::move(take);
        return stream->Open(rate, channels, true) ? std::move(stream) : nullptr;
    }
};

} // namespace

std::unique_ptr<MciAudio> MakeSdlMciAudio() { return std::make_unique<SdlMciAudio>(); }

} // namespace platform
