#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace platform {

// A sound's format as its file keeps it. The devices always play and record 16-bit samples; Bits is what
// the file holds, which positions in bytes count in and which a saved recording is written in.
struct MciFormat {
    int Rate = 0;
    int Channels = 0;
    int Bits = 16;

    int BlockAlign() const { return Channels * Bits / 8; }
    bool operator==(const MciFormat&) const = default;
};

// A sound an MCI device plays: interleaved signed 16-bit samples in the machine's byte order, read from a
// read position.
class MciSound {
public:
    explicit MciSound(MciFormat format) : format_(format) {}
    virtual ~MciSound() = default;
    MciSound(const MciSound&) = delete;
    MciSound& operator=(const MciSound&) = delete;

    const MciFormat& Format() const { return format_; }
    virtual qint64 Frames() const = 0;
    // Moves the read position to frame (0 to Frames()).
    virtual void Seek(qint64 frame) = 0;
    // Reads up to maxFrames frames and moves on; fewer at the end, or where damaged data ends the sound.
    virtual int Read(qint16* out, int maxFrames) = 0;

protected:
    MciFormat format_;
};

// A sound held in memory: a wave file's samples, or a recording.
class MciPcmSound : public MciSound {
public:
    explicit MciPcmSound(MciFormat format, std::vector<qint16> samples = {});

    qint64 Frames() const override;
    void Seek(qint64 frame) override;
    int Read(qint16* out, int maxFrames) override;

    // The format of a recording that holds no sound yet.
    void SetFormat(const MciFormat& format) { format_ = format; }
    // Puts frames in at frame `at` (at most Frames()): over the frames there, or pushing them on.
    void Put(qint64 at, const std::vector<qint16>& frames, bool insert);
    // Writes the sound as a PCM wave file, 8-bit when its format says so and 16-bit otherwise. The file
    // appears whole or not at all; false when it cannot be written.
    bool SaveWave(const QString& path) const;

private:
    std::vector<qint16> samples_;
    qint64 read_ = 0;
};

// Opens a sound file, keeping the case of its path. Nullptr with error set to the MCI error when it cannot
// be played: FileNotFound, FileRead, InvalidFile (empty, damaged, not that kind of sound, more channels
// than the devices take), or CannotLoadDriver when the sound library is missing (wave files).
std::unique_ptr<MciSound> OpenOggSound(const QString& path, unsigned long& error);
std::unique_ptr<MciPcmSound> OpenWaveSound(const QString& path, unsigned long& error);

// The most channels a device plays or records.
inline constexpr int MciMaxChannels = 8;

} // namespace platform
