#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes mono 16-bit samples as an Ogg Vorbis file at the given quality (-0.1 to 1.0, as oggenc's -q over
// ten). False when the encoder refuses the settings or the file cannot be written whole.
bool WriteVorbisFile(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate, float quality);
