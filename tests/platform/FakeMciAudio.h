#pragma once

// Sound streams for the MCI layer's tests that move only when told, so no test waits for real time or
// makes a sound.

#include "platform/MciAudio.h"

#include <algorithm>
#include <vector>

namespace fakeaudio {

class FakeMciAudio final : public platform::MciAudio {
public:
    class Stream final : public platform::MciStream {
    public:
        Stream(FakeMciAudio& owner, bool capture, int rate, int channels)
            : owner_(owner), capture_(capture), rate_(rate), channels_(channels) {
            owner_.streams_.push_back(this);
        }
        ~Stream() override { std::erase(owner_.streams_, this); }

        void SetRunning(bool running) override {
            running_ = running;
            if (!running) return;
            if (owner_.loseOnStart) {
                lost_ = true;
                return;
            }
            Pump(owner_.framesOnStart);
        }
        bool Lost() const override { return lost_; }

        // Pulls (or feeds) frames in blocks, as a device would, while running and not lost.
        void Pump(long frames) {
            std::vector<qint16> block(std::size_t(Block) * channels_);
            for (long done = 0; done < frames && running_ && !lost_; done += Block) {
                const int n = int(std::min<long>(Block, frames - done));
                if (capture_) {
                    std::fill(block.begin(), block.end(), owner_.captureSample);
                    take(block.data(), n);
                } else {
                    fill(block.data(), n);
                    owner_.played.insert(owner_.played.end(), block.begin(), block.begin() + long(n) * channels_);
                }
            }
        }

        bool IsCapture() const { return capture_; }
        bool Running() const { return running_; }
        int Rate() const { return rate_; }
        int Channels() const { return channels_; }
        void Lose() { lost_ = true; }

        Fill fill;
        Take take;

    private:
        static constexpr int Block = 512;
        FakeMciAudio& owner_;
        const bool capture_;
        const int rate_;
        const int channels_;
        bool running_ = false;
        bool lost_ = false;
    };

    std::unique_ptr<platform::MciStream> OpenOutput(int rate, int channels, Fill fill) override {
        if (noOutput) return nullptr;
        auto stream = std::make_unique<Stream>(*this, false, rate, channels);
        stream->fill = std::move(fill);
        return stream;
    }
    std::unique_ptr<platform::MciStream> OpenCapture(int rate, int channels, Take take) override {
        if (noCapture) return nullptr;
        auto stream = std::make_unique<Stream>(*this, true, rate, channels);
        stream->take = std::move(take);
        return stream;
    }

    // Moves every running stream on by `frames` frames.
    void Pump(long frames) {
        const std::vector<Stream*> now = streams_;
        for (Stream* stream : now) stream->Pump(frames);
    }
    // The system takes every stream away.
    void LoseAll() {
        for (Stream* stream : streams_) stream->Lose();
    }
    const std::vector<Stream*>& Streams() const { return streams_; }

    bool noOutput = false;
    bool noCapture = false;
    // How many frames a stream runs at once when it is started, before SetRunning returns.
    long framesOnStart = 0;
    // A stream that is started is taken away at once.
    bool loseOnStart = false;
    // What a capture stream hears.
    qint16 captureSample = 1000;
    // Every frame the outputs pulled.
    std::vector<qint16> played;

private:
    std::vector<Stream*> streams_;
};

} // namespace fakeaudio
