#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {

// Reads an Ogg Vorbis file as interleaved signed 16-bit samples in the machine's byte order.
class OggDecoder {
public:
    // Opens and checks the file. A file that is missing, unreadable or not Ogg Vorbis throws AppError
    // (number ObjectErrorBase + 1, source "OggDecoder") whose description names the file.
    explicit OggDecoder(const QString& path);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }

    // Fills out with up to maxFrames frames (Channels() samples each) and returns how many it wrote;
    // 0 at the end. Damaged data after the headers, or a chained section in another format, ends the sound.
    int Read(qint16* out, int maxFrames);

private:
    struct File;
    std::unique_ptr<File> file_;
    int channels_ = 0;
    int rate_ = 0;
    bool ended_ = false;
};

} // namespace platform
