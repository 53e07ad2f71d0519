/*
 * Resolves libvorbisfile's decoding functions on first use, through one LoadedOnce that VorbisFile
 * shares with every caller. Nothing here starts the library, so the table is returned as soon as
 * each of its seven names is resolved.
 */
#include "platform/VorbisFile.h"

#include "platform/LoadedLibrary.h"

namespace platform {

namespace {

VorbisFileApi loadVorbisFile() {
    const RequiredLibrary library("libvorbisfile.so.3", QStringLiteral("OggDecoder"), QStringLiteral("sound"));
    VorbisFileApi api{};
    library.Resolve(api.OpenCallbacks, "ov_open_callbacks");
    library.Resolve(api.Clear, "ov_clear");
    library.Resolve(api.Info, "ov_info");
    library.Resolve(api.Read, "ov_read");
    library.Resolve(api.PcmSeek, "ov_pcm_seek");
    library.Resolve(api.PcmTotal, "ov_pcm_total");
    library.Resolve(api.Streams, "ov_streams");
    return api;
}

} // namespace

const VorbisFileApi& VorbisFile() {
    static LoadedOnce<VorbisFileApi> api(loadVorbisFile);
    return api.Get();
}

} // namespace platform
