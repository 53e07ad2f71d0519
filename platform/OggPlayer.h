#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {

class OggDecoder;

// The program's Ogg Vorbis player: one sound at a time, started with PlayFile and left to run.
//
// With Output::Device the sound goes to an SDL audio device (no SDL window). Nothing of SDL's audio is
// initialised until the first PlayFile, so asking for the status or cancelling before any sound opens no
// audio stream. The device follows SDL_AUDIODRIVER; when it cannot be opened, SDL's "dummy" driver is
// used instead, so a machine without sound still runs every screen. The device is opened in the format
// of the sound (SDL converts for the hardware) and opened again only when a sound in another format
// comes. SDL's audio thread pulls the sound through Render, which decodes straight from the file into
// the device's buffer; one mutex guards the sound in play.
//
// With Output::Manual there is no device at all: the owner pulls the sound with Render (tests).
class OggPlayer : public QObject {
    Q_OBJECT

public:
    enum class Output { Device, Manual };

    explicit OggPlayer(Output output = Output::Device, QObject* parent = nullptr);
    ~OggPlayer() override; // stops the sound and closes the device

    // Stops the sound in play, then starts path from its beginning and returns at once. A file that is
    // missing or is not Ogg Vorbis throws AppError whose description names the file, as does a machine
    // where not even the dummy driver opens; the status is "stop" afterwards.
    void PlayFile(const QString& path);
    // "play" while a sound is in play, "stop" otherwise (never played, cancelled, or run to its end).
    QString GetStatus() const;
    void CancelPlayback();

    // The format Render writes, that of the last sound started: signed 16-bit samples in the machine's
    // byte order, OutputChannels() to a frame, OutputRate() frames a second.
    int OutputRate() const { return outputRate_; }
    int OutputChannels() const { return outputChannels_; }

    // Writes `frames` frames to out and returns how many of them carry the sound; the rest are silence.
    // The call that reaches the end of the sound turns the status to "stop".
    int Render(qint16* out, int frames);

private:
    void openDevice(int rate, int channels);
    std::uint32_t tryOpenDevice(int rate, int channels);

    const Output output_;
    std::uint32_t device_ = 0;
    int outputRate_ = 0;
    int outputChannels_ = 0;
    mutable std::mutex mutex_;
    std::unique_ptr<OggDecoder> sound_; // guarded by mutex_
};

// The one player of the program, created on first use.
OggPlayer& SharedOggPlayer();

} // namespace platform
