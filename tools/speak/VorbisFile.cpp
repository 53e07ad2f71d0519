/*
 * Encodes mono 16-bit samples into an Ogg Vorbis file in one call. WriteVorbisFile sets up the
 * Encoder's libvorbis and libogg states, then writes the three header packets flushed onto pages
 * of their own. It then feeds the samples in chunks, turning each finished block into packets and
 * pages as they complete, and ends with an empty feed that closes the stream. Encoder frees its
 * states on every return path, and FileCloser closes the file on early returns. A failed write is
 * remembered rather than stopping the encode, so the result is false if any page fell short.
 */
#include "tools/speak/VorbisFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The encoder's four parts, cleared in the reverse order of their set-up.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set only after the analysis, block and stream states exist, so the destructor never clears
    // states that a refused quality or rate left unset.
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// True only when both the header and the body go out in full.
bool WritePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, file) == std::size_t(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, file) == std::size_t(page.body_len);
}

} // namespace

bool WriteVorbisFile(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate, float quality) {
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, 1, sampleRate, quality) != 0) return false;
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    // A fixed serial number: the same text gives the same file.
    ogg_stream_init(&enc.stream, 1);
    enc.started = true;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    bool written = true;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentHeader);
    ogg_stream_packetin(&enc.stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page) != 0) written = written && WritePage(file.get(), page);

    // Hands the encoder n samples from at (none ends the stream) and writes the pages it completes.
    const auto feed = [&](std::size_t at, std::size_t n) {
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, int(n));
            // The single channel is buffer[0]; dividing by 32768 maps 16384 to 0.5 and -32768 to
            // -1.0.
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i] / 32768.0f;
        }
        // A count of zero marks the end of the stream, so the blocks that follow carry the last
        // packets.
        vorbis_analysis_wrote(&enc.dsp, int(n));
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) != 0) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0) written = written && WritePage(file.get(), page);
            }
        }
    };
    constexpr std::size_t Chunk = 4096;
    // For example, 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < samples.size(); at += Chunk) feed(at, std::min(Chunk, samples.size() - at));
    feed(0, 0);
    while (ogg_stream_flush(&enc.stream, &page) != 0) written = written && WritePage(file.get(), page);
    // Released first so FileCloser does not close the file twice; a failed close also makes the
    // result false.
    return std::fclose(file.release()) == 0 && written;
}
