/*
 * Opens an Ogg Vorbis file through the vorbisfile functions held in a private File and records the
 * channel count and rate of its first section. Read then decodes on demand until the caller's
 * buffer is full or the sound ends. Once ended_ is set, every later Read returns 0 without
 * touching the decoder.
 */
#include "platform/OggDecoder.h"

#include "platform/AppError.h"
#include "platform/VorbisFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

struct OggDecoder::File {
    const VorbisFileApi& vorbis = VorbisFile();
    OggVorbis_File vf{};
    ~File() { vorbis.Clear(&vf); }
};

namespace {

// Marked noreturn, so the constructor needs no return path after a failed step.
[[noreturn]] void fail(const QString& path, const QString& why, long systemError = 0) {
    throw AppError(Err::ObjectError, QStringLiteral("OggDecoder"),
                   QStringLiteral("The sound file \"%1\" cannot be played: %2").arg(path, why), systemError);
}

QString openErrorText(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return QStringLiteral("it is not an Ogg Vorbis file");
    case OV_EREAD:
        return QStringLiteral("it cannot be read");
    case OV_EVERSION:
        return QStringLiteral("its Vorbis version is not supported");
    case OV_EBADHEADER:
        return QStringLiteral("its Vorbis headers are damaged");
    default:
        return QStringLiteral("it cannot be decoded (error %1)").arg(code);
    }
}

} // namespace

OggDecoder::OggDecoder(const QString& path) : file_(std::make_unique<File>()) {
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f) {
        // errno is saved before strerror and the QString conversion run, since either may change
        // it.
        const int error = errno;
        fail(path, QString::fromLocal8Bit(std::strerror(error)), error);
    }
    // On success vorbisfile owns the FILE and closes it in ov_clear; on failure it stays ours.
    const int opened = file_->vorbis.OpenCallbacks(f, &file_->vf, nullptr, 0, OV_CALLBACKS_DEFAULT);
    if (opened < 0) {
        std::fclose(f);
        fail(path, openErrorText(opened));
    }
    // Index -1 asks for the section in play, which just after opening is the first; its format
    // becomes the one every later section must match.
    const vorbis_info* info = file_->vorbis.Info(&file_->vf, -1);
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
}

OggDecoder::~OggDecoder() = default;

int OggDecoder::Read(qint16* out, int maxFrames) {
    // Worked example: stereo gives 4-byte frames, so maxFrames 1024 asks for 4096 bytes.
    const int frameBytes = channels_ * int(sizeof(qint16));
    char* bytes = reinterpret_cast<char*>(out);
    const int wanted = maxFrames * frameBytes;
    int filled = 0;
    while (!ended_ && filled < wanted) {
        int section = 0;
        // The arguments ask for 2-byte signed words in the host's byte order. This matches the
        // qint16 buffer without any swapping.
        const long got = file_->vorbis.Read(&file_->vf, bytes + filled, wanted - filled,
                                            QSysInfo::ByteOrder == QSysInfo::BigEndian ? 1 : 0, 2, 1, &section);
        // A hole is a gap in the data that decoding can step over, so the loop simply asks again.
        if (got == OV_HOLE) continue;
        if (got <= 0) {
            ended_ = true;
            break;
        }
        const vorbis_info* info = file_->vorbis.Info(&file_->vf, section);
        // A chained section with another channel count or rate would put mismatched samples in the
        // buffer, so the sound stops there.
        if (info->channels != channels_ || info->rate != rate_) {
            ended_ = true;
            break;
        }
        filled += int(got);
    }
    // Integer division turns the bytes into whole frames and drops any partial one.
    return filled / frameBytes;
}

} // namespace platform
