// tvspeak: speaks the content's texts into Ogg Vorbis recordings, all in one process, for
// scripts/make-sounds.sh.
//   tvspeak SOUND_FOLDER CACHE_FOLDER VOICE WORDS_PER_MINUTE < entries
// Each input line is a recording's name, a tab, and the hex code of the UTF-8 text to speak (as sqlite's
// hex() gives it). The recordings of one set of voice settings are kept apart, in
// CACHE_FOLDER/<voice>-<words per minute>-<sample rate>-q<quality>. A text is spoken once into
// <that folder>/<hex>.ogg, whole or not at all, and only when the cache does not hold it yet; SOUND_FOLDER/<name>.ogg
// becomes a hard link to (or a copy of) it. The text reaches the speech engine as data only; "[[...]]" in it is read as
// phonemes (the dictionary's spoken forms). Nothing is spoken when any line is malformed.
#include "tools/speak/VorbisFile.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Speech needs little: oggenc's lowest quality but one, in the tenths its -q takes.
constexpr int QualityTenths = 0;

std::vector<std::int16_t> spoken;

int Collect(short* samples, int count, espeak_EVENT*) {
    if (samples != nullptr && count > 0) spoken.insert(spoken.end(), samples, samples + count);
    return 0;
}

// A voice by its name, else by its language (as espeak-ng's own command line finds "en-gb").
bool SetVoice(const char* voice) {
    if (espeak_SetVoiceByName(voice) == EE_OK) return true;
    espeak_VOICE wanted{};
    wanted.languages = voice;
    return espeak_SetVoiceByProperties(&wanted) == EE_OK;
}

std::string FromHex(const std::string& hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) text += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return text;
}

// Speaks one text into cache/<hex>.ogg; false (with a message) when it cannot.
bool Speak(const std::filesystem::path& cache, const std::string& hex, int sampleRate) {
    const std::string text = FromHex(hex);
    spoken.clear();
    const unsigned flags = espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr) != EE_OK ||
        espeak_Synchronize() != EE_OK || spoken.empty()) {
        std::cerr << "make-sounds: could not speak '" << text << "'\n";
        return false;
    }
    const std::filesystem::path target = cache / (hex + ".ogg");
    std::filesystem::path part = target;
    part += ".part";
    std::error_code error;
    if (!WriteVorbisFile(part.string(), spoken, sampleRate, float(QualityTenths) / 10) ||
        (std::filesystem::rename(part, target, error), error)) {
        std::filesystem::remove(part, error);
        std::cerr << "make-sounds: could not write the recording of '" << text << "'\n";
        return false;
    }
    return true;
}

struct Entry {
    std::string name;
    std::string hex;
};

// The entries of the input; false (with a message) when a line is malformed.
bool ReadEntries(std::istream& in, std::vector<Entry>& entries) {
    // The name becomes a file name: only letters, digits and "_" keep it inside the sound folder. The code
    // becomes one too: pairs of upper-case hex digits.
    const std::regex name("[A-Za-z0-9_]+");
    const std::regex code("([0-9A-F]{2})+");
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        Entry entry{line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1)};
        if (entry.name.empty()) continue;
        if (!std::regex_match(entry.name, name) || !std::regex_match(entry.hex, code)) {
            std::cerr << "make-sounds: RecKey '" << entry.name << "' is not a plain file name\n";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

bool StartEngine(const char* voice, int wordsPerMinute, int& sampleRate) {
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate <= 0 || !SetVoice(voice) || espeak_SetParameter(espeakRATE, wordsPerMinute, 0) != EE_OK) {
        std::cerr << "make-sounds: the speech engine cannot start with voice " << voice << "\n";
        return false;
    }
    espeak_SetSynthCallback(Collect);
    return true;
}

// Makes target the recording source: a hard link where the folders share a file system, else a copy.
bool Place(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::equivalent(source, target, error)) return true;
    // Removed first: writing through an old hard link would change another text's recording.
    std::filesystem::remove(target, error);
    std::filesystem::create_hard_link(source, target, error);
    if (error) std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) std::cerr << "make-sounds: cannot place " << target << ": " << error.message() << "\n";
    return !error;
}

// The cache folder of one set of voice settings: a recording made with other settings is never taken for
// one of these.
std::filesystem::path CacheFolder(const std::filesystem::path& root, const std::string& voice, int wordsPerMinute,
                                  int sampleRate) {
    return root / (voice + '-' + std::to_string(wordsPerMinute) + '-' + std::to_string(sampleRate) + "-q" +
                   std::to_string(QualityTenths));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: tvspeak SOUND_FOLDER CACHE_FOLDER VOICE WORDS_PER_MINUTE < entries\n";
        return 2;
    }
    const std::filesystem::path sounds = argv[1];
    const char* voice = argv[3];
    const int wordsPerMinute = std::atoi(argv[4]);
    // The voice names a folder: it may not reach into another.
    if (!std::regex_match(voice, std::regex("[A-Za-z0-9_-]+")) || wordsPerMinute <= 0) {
        std::cerr << "make-sounds: the voice must be a plain name and the pace a number of words a minute\n";
        return 2;
    }
    std::vector<Entry> entries;
    if (!ReadEntries(std::cin, entries)) return 1;

    // The engine names the sample rate of its recordings, which is part of the cache folder's name.
    int sampleRate = 0;
    if (!StartEngine(voice, wordsPerMinute, sampleRate)) return 1;
    const std::filesystem::path cache = CacheFolder(argv[2], voice, wordsPerMinute, sampleRate);
    std::error_code made;
    if (std::filesystem::create_directories(cache, made), made) {
        std::cerr << "make-sounds: cannot make the cache folder " << cache << ": " << made.message() << "\n";
        return 1;
    }
    bool allDone = true;
    std::set<std::string> missing;
    for (const Entry& entry : entries) {
        if (!std::filesystem::exists(cache / (entry.hex + ".ogg"))) missing.insert(entry.hex);
    }
    for (const std::string& hex : missing) allDone = Speak(cache, hex, sampleRate) && allDone;
    espeak_Terminate();
    for (const Entry& entry : entries) {
        const std::filesystem::path source = cache / (entry.hex + ".ogg");
        if (std::filesystem::exists(source)) allDone = Place(source, sounds / (entry.name + ".ogg")) && allDone;
    }
    return allDone ? 0 : 1;
}
