#pragma once

#include <vorbis/vorbisfile.h>

namespace platform {

// The Ogg Vorbis decoding functions the sound files are read with, loaded from libvorbisfile on the first
// Ogg file rather than mapped at start with its two libraries, which a run without sound never needs.
struct VorbisFileApi {
    decltype(&ov_open_callbacks) OpenCallbacks;
    decltype(&ov_clear) Clear;
    decltype(&ov_info) Info;
    decltype(&ov_read) Read;
    decltype(&ov_pcm_seek) PcmSeek;
    decltype(&ov_pcm_total) PcmTotal;
    decltype(&ov_streams) Streams;
};

// Loads the library once and answers its functions. Raises AppError naming the library when it, or one
// of the functions, cannot be found; a later call tries again.
const VorbisFileApi& VorbisFile();

} // namespace platform
