/*
 * Turns sound files into MciSound objects that a device reads 16-bit frames from. Ogg Vorbis files
 * stay open, and OggSound decodes them on demand through vorbisfile. SDL loads wave files whole
 * and converts them to signed 16-bit samples in the machine's byte order. MciPcmSound holds those
 * samples, takes recorded frames through Put and writes them out with SaveWave. Each sound library
 * is loaded only when a file of its kind is opened, and one that cannot load gives
 * CannotLoadDriver.
 */
#include "platform/MciSound.h"

#include "platform/AppError.h"
#include "platform/MciErrors.h"
#include "platform/SdlAudio.h"
#include "platform/TempFile.h"
#include "platform/VorbisFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Why a file that exists or not cannot be opened for reading.
unsigned long OpenError(int systemError) {
    // ENOENT and ENOTDIR mean there is no such file; any other failure means it exists but cannot
    // be read.
    return systemError == ENOENT || systemError == ENOTDIR ? MciErr::FileNotFound : MciErr::FileRead;
}

// A sound library's functions, or null with CannotLoadDriver in error when the library cannot be loaded.
template <class Api>
const Api* LoadedDriver(const Api& (*load)(), unsigned long& error) {
    // The load functions report a missing library by throwing AppError, which becomes an error
    // code here.
    try {
        return &load();
    } catch (const AppError&) {
        error = MciErr::CannotLoadDriver;
        return nullptr;
    }
}

// Clearing a stream frees its decoder and closes the file vorbisfile took over when it opened.
struct VorbisClear {
    void operator()(OggVorbis_File* vf) const {
        VorbisFile().Clear(vf);
        delete vf;
    }
};
using VorbisStream = std::unique_ptr<OggVorbis_File, VorbisClear>;

struct FileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};

// The stream over file, which it then owns; null when the file is no Ogg Vorbis file (the file stays the
// caller's).
VorbisStream OpenVorbis(const VorbisFileApi& vorbis, FILE* file) {
    auto vf = std::make_unique<OggVorbis_File>();
    // A negative result means no stream took the file, so it is left to the caller's handle to
    // close.
    if (vorbis.OpenCallbacks(file, vf.get(), nullptr, 0, OV_CALLBACKS_DEFAULT) < 0) return nullptr;
    return VorbisStream(vf.release());
}

class OggSound final : public MciSound {
public:
    OggSound(const VorbisFileApi& vorbis, MciFormat format, VorbisStream stream, qint64 frames)
        : MciSound(format), vorbis_(vorbis), stream_(std::move(stream)), frames_(frames) {}

    qint64 Frames() const override { return frames_; }

    void Seek(qint64 frame) override {
        // The frame is clamped, so a seek to or past the end makes no decoder seek. A failed
        // decoder seek marks the stream damaged, and Read returns 0 until a later seek succeeds.
        read_ = std::clamp<qint64>(frame, 0, frames_);
        damaged_ = read_ < frames_ && vorbis_.PcmSeek(stream_.get(), read_) != 0;
    }

    int Read(qint16* out, int maxFrames) override {
        const int frameBytes = format_.Channels * int(sizeof(qint16));
        // Bytes to decode, never past the counted frames. With 2 channels (4 bytes a frame), 1024
        // asked and 100 left gives 400 bytes.
        const int wanted = int(std::min<qint64>(maxFrames, frames_ - read_)) * frameBytes;
        char* bytes = reinterpret_cast<char*>(out);
        int filled = 0;
        while (!damaged_ && filled < wanted) {
            int link = 0;
            const long got = vorbis_.Read(stream_.get(), bytes + filled, wanted - filled,
                                          QSysInfo::ByteOrder == QSysInfo::BigEndian ? 1 : 0, 2, 1, &link);
            // A hole is an interruption in the data; reading goes on past it.
            if (got == OV_HOLE) continue;
            const vorbis_info* info = got > 0 ? vorbis_.Info(stream_.get(), link) : nullptr;
            // End of data, a read error, or a link whose channels or rate differ from the first
            // ends the sound until a successful seek. The bytes of such a read are not counted.
            if (!info || info->channels != format_.Channels || info->rate != format_.Rate) {
                damaged_ = true;
                break;
            }
            filled += int(got);
        }
        // Only whole frames count, and the read position moves by what was actually filled.
        const int frames = filled / frameBytes;
        read_ += frames;
        return frames;
    }

private:
    const VorbisFileApi& vorbis_;
    VorbisStream stream_;
    qint64 frames_;
    qint64 read_ = 0;
    bool damaged_ = false;
};

} // namespace

std::unique_ptr<MciSound> OpenOggSound(const QString& path, unsigned long& error) {
    // The path is encoded for the file system, so names outside ASCII open too. This handle closes
    // the FILE until the stream owns it.
    std::unique_ptr<FILE, FileClose> file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file) {
        error = OpenError(errno);
        return nullptr;
    }
    // The library is loaded after the file opens, so a missing file reports FileNotFound even when
    // the library is missing.
    const VorbisFileApi* vorbis = LoadedDriver(VorbisFile, error);
    if (!vorbis) return nullptr;
    VorbisStream stream = OpenVorbis(*vorbis, file.get());
    if (!stream) {
        error = MciErr::InvalidFile;
        return nullptr;
    }
    // From here the stream owns the file and closes it when cleared.
    file.release();
    OggVorbis_File* vf = stream.get();
    const vorbis_info* first = vorbis->Info(vf, 0);
    // Decoded Vorbis always comes out 16-bit, so positions in bytes count 2 bytes per sample.
    const MciFormat format{int(first->rate), first->channels, 16};
    // A chained file plays up to the first link in another format, as far as a device can follow it.
    qint64 frames = 0;
    for (long link = 0; link < vorbis->Streams(vf); ++link) {
        const vorbis_info* info = vorbis->Info(vf, int(link));
        if (info->channels != format.Channels || info->rate != format.Rate) break;
        const ogg_int64_t linkFrames = vorbis->PcmTotal(vf, int(link));
        // A link of unknown length also ends the count.
        if (linkFrames < 0) break;
        frames += linkFrames;
    }
    if (format.Channels < 1 || format.Channels > MciMaxChannels || format.Rate < 1) {
        error = MciErr::InvalidFile;
        return nullptr;
    }
    error = MciErr::None;
    return std::make_unique<OggSound>(*vorbis, format, std::move(stream), frames);
}

std::unique_ptr<MciPcmSound> OpenWaveSound(const QString& path, unsigned long& error) {
    {
        // Probed with Qt first, so a missing file and an unreadable one give different errors
        // before SDL is loaded. The probe closes at the end of the block.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            error = QFileInfo::exists(path) ? MciErr::FileRead : MciErr::FileNotFound;
            return nullptr;
        }
    }
    const SdlAudioApi* sdl = LoadedDriver(SdlAudio, error);
    if (!sdl) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL closes the file it opened (freesrc 1), also when the file is no wave file.
    if (!sdl->LoadWAV_RW(sdl->RWFromFile(path.toUtf8().constData(), "rb"), 1, &spec, &buffer, &length)) {
        error = MciErr::InvalidFile;
        return nullptr;
    }
    // Bits keeps the file's own depth, for example 8, even though the samples below become 16-bit.
    const MciFormat format{spec.freq, spec.channels, int(SDL_AUDIO_BITSIZE(spec.format))};
    SDL_AudioCVT cvt{};
    // The channels and rate stay the same; only the sample type changes. 0 means nothing needs
    // converting, 1 that a conversion is needed, and a negative result that SDL cannot convert.
    const int conversion =
        sdl->BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq);
    std::vector<Uint8> bytes;
    bool converted = conversion >= 0 && format.Channels >= 1 && format.Channels <= MciMaxChannels;
    if (converted) {
        bytes.assign(buffer, buffer + length);
        // A wave without samples has nothing to convert, and SDL refuses to convert nothing.
        if (conversion == 1 && !bytes.empty()) {
            // SDL converts in place and needs len × len_mult bytes. 1000 bytes of 8-bit sound with
            // len_mult 2 need 2000, and len_cvt then gives the bytes produced.
            bytes.resize(std::size_t(length) * std::size_t(std::max(cvt.len_mult, 1)));
            cvt.buf = bytes.data();
            cvt.len = int(length);
            converted = sdl->ConvertAudio(&cvt) == 0;
            bytes.resize(std::size_t(cvt.len_cvt));
        }
    }
    sdl->FreeWAV(buffer);
    if (!converted) {
        error = MciErr::InvalidFile;
        return nullptr;
    }
    const std::size_t frameBytes = std::size_t(format.Channels) * sizeof(qint16);
    // Only whole frames are kept: 10 stereo bytes make 2 frames, that is 4 samples and 8 bytes
    // copied.
    std::vector<qint16> samples(bytes.size() / frameBytes * std::size_t(format.Channels));
    // A wave without samples leaves both buffers without storage, which memcpy may not be given.
    std::copy_n(bytes.cbegin(), samples.size() * sizeof(qint16), reinterpret_cast<Uint8*>(samples.data()));
    error = MciErr::None;
    return std::make_unique<MciPcmSound>(format, std::move(samples));
}

MciPcmSound::MciPcmSound(MciFormat format, std::vector<qint16> samples)
    : MciSound(format), samples_(std::move(samples)) {}

qint64 MciPcmSound::Frames() const { return qint64(samples_.size()) / format_.Channels; }

void MciPcmSound::Seek(qint64 frame) { read_ = std::clamp<qint64>(frame, 0, Frames()); }

int MciPcmSound::Read(qint16* out, int maxFrames) {
    // At most the frames left after the read position, so 0 at the end.
    const int frames = int(std::min<qint64>(maxFrames, Frames() - read_));
    const auto from = samples_.begin() + read_ * format_.Channels;
    std::copy(from, from + qint64(frames) * format_.Channels, out);
    read_ += frames;
    return frames;
}

void MciPcmSound::Put(qint64 at, const std::vector<qint16>& frames, bool insert) {
    // Samples are interleaved, so frame `at`, clamped to the sound's frames, starts at at ×
    // Channels. `frames` holds interleaved samples.
    const auto start = samples_.begin() + std::clamp<qint64>(at, 0, Frames()) * format_.Channels;
    if (insert) {
        samples_.insert(start, frames.begin(), frames.end());
        return;
    }
    // Overwriting past the end grows the sound. For 10 mono frames, at 8 and 5 new samples, 8
    // samples are kept and the size becomes 13.
    const std::size_t keep = std::size_t(start - samples_.begin());
    samples_.resize(std::max(samples_.size(), keep + frames.size()));
    std::copy(frames.begin(), frames.end(), samples_.begin() + qint64(keep));
}

bool MciPcmSound::SaveWave(const QString& path) const {
    const bool eightBit = format_.Bits == 8;
    const int bits = eightBit ? 8 : 16;
    const quint32 align = quint32(format_.Channels * bits / 8);
    QByteArray data;
    data.reserve(qsizetype(samples_.size()) * (eightBit ? 1 : 2));
    for (const qint16 sample : samples_) {
        if (eightBit) {
            // Keeps the high byte, shifted into unsigned 8-bit: -32768 becomes 0, 0 becomes 128
            // and 32767 becomes 255.
            data.append(char(quint8((sample >> 8) + 128)));
        } else {
            char little[2];
            qToLittleEndian(sample, little);
            data.append(little, 2);
        }
    }
    // The 44-byte PCM header. The RIFF size counts everything after the first 8 bytes, the fmt
    // chunk is 16 bytes with tag 1, and stereo 16-bit at 44100 Hz gives block align 4 and byte
    // rate 176400.
    QByteArray header(44, '\0');
    char* h = header.data();
    std::memcpy(h, "RIFF", 4);
    qToLittleEndian(quint32(36 + data.size()), h + 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian(quint32(16), h + 16);
    qToLittleEndian(quint16(1), h + 20);
    qToLittleEndian(quint16(format_.Channels), h + 22);
    qToLittleEndian(quint32(format_.Rate), h + 24);
    qToLittleEndian(quint32(format_.Rate) * align, h + 28);
    qToLittleEndian(quint16(align), h + 32);
    qToLittleEndian(quint16(bits), h + 34);
    std::memcpy(h + 36, "data", 4);
    qToLittleEndian(quint32(data.size()), h + 40);

    // Replaces a file there only by a whole new one, and never a link, a folder or a pipe.
    try {
        ReplaceWhole(path, header + data, OwnFile::SavedFile);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

} // namespace platform
