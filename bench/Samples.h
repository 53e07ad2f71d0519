#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Each action timed alone, for the median and the slowest tenth: one slow iteration among fast ones (a page
// read, a cache filled) shows in p90_ms without moving median_ms.
class Samples {
public:
    template <typename Action>
    void Time(Action&& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        state.counters["median_ms"] = ms_[ms_.size() / 2];
        state.counters["p90_ms"] = ms_[ms_.size() * 9 / 10];
    }

private:
    std::vector<double> ms_;
};

} // namespace bench
