#pragma once

#include "platform/MciAudio.h"
#include "platform/MciBackend.h"

#include <memory>
#include <vector>

namespace platform {

class MciDevice;
struct MciCommand;

// Our MCI layer: carries out MCI command strings over our own audio engine. It knows two devices:
// "waveaudio" (wave files, and new recordings) and "mpegvideo" (Ogg Vorbis and wave files; it shows no
// picture, so window options have no effect and window commands answer NoWindow). A file opened without
// a type chooses its device by extension: .wav waveaudio, .ogg and .oga mpegvideo. The other classic
// device types (cdaudio, sequencer, vcr, videodisc, overlay, avivideo, digitalvideo) do not exist here and
// answer DeviceNotInstalled.
//
// Commands: open, close (an alias or "all"), play (from, to, repeat, fullscreen), stop, pause, resume,
// seek (to a position, start or end), set (time format milliseconds, ms, samples or bytes; door; the wave
// format of a new recording), status (mode, position, length, ready, time format, media present, device
// type, start position, and for waveaudio samplespersec, channels, bitspersample, alignment, bytespersec,
// format tag), record (from, to, insert, overwrite) and save for waveaudio. "wait" and "notify" may stand
// anywhere after the device; "wait" makes play and record return when they end, and is refused where it
// could never return (play ... repeat wait, record without to). Notifications are meant for windows,
// which this layer has none of: "notify" is accepted and nothing is sent.
//
// Paths keep their case and are quoted when they hold blanks or quotes; no command ever reaches a shell.
class MciSession final : public MciBackend {
public:
    explicit MciSession(std::unique_ptr<MciAudio> audio, QObject* parent = nullptr);
    ~MciSession() override;

    unsigned long SendString(const QString& command, QString* answer, qint32 callbackWindow) override;
    std::optional<QString> ErrorString(unsigned long code) override;

    // The devices open now.
    int DeviceCount() const { return int(devices_.size()); }

private:
    unsigned long Open(const MciCommand& command);
    unsigned long Close(const MciCommand& command);
    unsigned long Command(MciDevice& device, const MciCommand& command, QString& answer);
    std::vector<std::unique_ptr<MciDevice>>::iterator Find(const QString& name);
    void DeviceEnded();

    std::unique_ptr<MciAudio> audio_;
    std::vector<std::unique_ptr<MciDevice>> devices_;
};

} // namespace platform
