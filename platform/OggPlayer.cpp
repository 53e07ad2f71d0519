/*
 * Runs one decoder at a time for either an SDL device or a caller that pulls samples. PlayFile
 * builds the decoder outside the lock, fixes the output format, swaps the decoder in under mutex_
 * and unpauses the device. SDL's audio thread reaches Render through feedDevice. Any decoder
 * leaving play is moved into a local, so its file closes after the lock is released. Each
 * successful audio InitSubSystem is paired with QuitSubSystem when the device closes or the open
 * fails.
 */
#include "platform/OggPlayer.h"

#include "platform/AppError.h"
#include "platform/OggDecoder.h"
#include "platform/SdlAudio.h"

#include <algorithm>

namespace platform {

namespace {

// SDL's device conversion handles up to eight channels.
constexpr int MaxChannels = 8;

// SDL passes a byte count. For example, 4096 bytes of stereo give 4096 / 2 / 2 = 1024 frames.
void SDLCALL feedDevice(void* player, Uint8* stream, int bytes) {
    auto* self = static_cast<OggPlayer*>(player);
    self->Render(reinterpret_cast<qint16*>(stream), bytes / int(sizeof(qint16)) / self->OutputChannels());
}

} // namespace

OggPlayer::OggPlayer(Output output, QObject* parent) : QObject(parent), output_(output) {}

OggPlayer::~OggPlayer() {
    // Pausing through CancelPlayback stops the callback from pulling before the device is closed.
    CancelPlayback();
    if (device_) {
        SdlAudio().CloseAudioDevice(device_);
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void OggPlayer::PlayFile(const QString& path) {
    // Cancelling first means a throw from the decoder or the device leaves nothing in play.
    CancelPlayback();
    auto sound = std::make_unique<OggDecoder>(path);
    // This check runs before any device is opened, so an unplayable file never reopens the device.
    if (sound->Channels() > MaxChannels) {
        throw AppError(Err::ObjectError, QStringLiteral("OggPlayer"),
                       QStringLiteral("The sound file \"%1\" cannot be played: it has %2 channels, more than %3")
                           .arg(path, QString::number(sound->Channels()), QString::number(MaxChannels)));
    }
    if (output_ == Output::Device) {
        openDevice(sound->Rate(), sound->Channels());
    } else {
        // Without a device, Render still needs the format to know how many samples make a frame.
        outputRate_ = sound->Rate();
        outputChannels_ = sound->Channels();
    }
    {
        const std::lock_guard lock(mutex_);
        sound_ = std::move(sound);
    }
    // Unpausing comes only after sound_ is set, so the first callback already finds the sound.
    if (device_) SdlAudio().PauseAudioDevice(device_, 0);
}

QString OggPlayer::GetStatus() const {
    const std::lock_guard lock(mutex_);
    return sound_ ? QStringLiteral("play") : QStringLiteral("stop");
}

void OggPlayer::CancelPlayback() {
    std::unique_ptr<OggDecoder> stopped; // closed after the lock is let go
    {
        const std::lock_guard lock(mutex_);
        stopped = std::move(sound_);
    }
    if (device_) SdlAudio().PauseAudioDevice(device_, 1);
}

int OggPlayer::Render(qint16* out, int frames) {
    int done = 0;
    std::unique_ptr<OggDecoder> finished; // closed after the lock is let go
    {
        const std::lock_guard lock(mutex_);
        if (sound_) {
            done = sound_->Read(out, frames);
            // A short read means the end was reached. For example, asking for 1024 frames and
            // getting 300 frees the decoder, so the status turns to "stop".
            if (done < frames) finished = std::move(sound_);
        }
    }
    // Offsets are in samples; with 2 channels, done = 300 starts the silence at sample 600.
    std::fill(out + done * outputChannels_, out + frames * outputChannels_, qint16(0));
    return done;
}

void OggPlayer::openDevice(int rate, int channels) {
    // A device already open in this format is kept as it is.
    if (device_ && rate == outputRate_ && channels == outputChannels_) return;
    if (device_) {
        SdlAudio().CloseAudioDevice(device_);
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
    device_ = tryOpenDevice(rate, channels);
    if (device_) return;
    // The error is saved now because the dummy attempt would overwrite SDL's message.
    const QString firstError = QString::fromUtf8(SdlAudio().GetError());
    SdlAudio().SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    device_ = tryOpenDevice(rate, channels);
    // Resetting the hint lets the next open try the real driver again.
    SdlAudio().ResetHint(SDL_HINT_AUDIODRIVER);
    if (!device_) {
        throw AppError(Err::ObjectError, QStringLiteral("OggPlayer"),
                       QStringLiteral("No audio output is available: %1; %2")
                           .arg(firstError, QString::fromUtf8(SdlAudio().GetError())));
    }
}

std::uint32_t OggPlayer::tryOpenDevice(int rate, int channels) {
    if (SdlAudio().InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(channels);
    wanted.samples = 1024;
    wanted.callback = feedDevice;
    wanted.userdata = this;
    // The callback always gets the sound's own format; SDL converts for the hardware.
    const SDL_AudioDeviceID id = SdlAudio().OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        SdlAudio().QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // The output format changes only once a device has actually opened.
    outputRate_ = rate;
    outputChannels_ = channels;
    return id;
}

OggPlayer& SharedOggPlayer() {
    // A function-local static is built on the first call, with Device output.
    static OggPlayer player;
    return player;
}

} // namespace platform
