/*
 * Gives the program's pseudo-random numbers: Rnd reads the replaceable source when one is set, and
 * the built-in Qt generator otherwise.
 */
#include "platform/Random.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

QRandomGenerator& BuiltIn() {
    static QRandomGenerator generator;
    return generator;
}

RandomSource& Source() {
    static RandomSource source;
    return source;
}

} // namespace

double Rnd() { return Source() ? Source()() : BuiltIn().generateDouble(); }

void Randomize() { BuiltIn().seed(QRandomGenerator::system()->generate()); }

void Randomize(quint32 seed) { BuiltIn().seed(seed); }

int RandomInt(int lo, int hi) {
    Q_ASSERT(lo <= hi);
    // The span is computed in 64 bits, so lo = INT_MIN with hi = INT_MAX gives 2^32 without
    // overflow.
    const qint64 span = qint64(hi) - lo + 1;
    // The product is truncated and clamped: with lo 1 and hi 6, Rnd() = 0.999 gives 1 + 5 = 6, and
    // a source that returns 1.0 would give 7, clamped to 6.
    return int(std::clamp<qint64>(lo + qint64(Rnd() * double(span)), lo, hi));
}

RandomSource SetRandomSource(RandomSource source) { return std::exchange(Source(), std::move(source)); }

ScopedRandomSource::ScopedRandomSource(RandomSource source) : previous_(SetRandomSource(std::move(source))) {}

ScopedRandomSource::~ScopedRandomSource() { SetRandomSource(std::move(previous_)); }

} // namespace platform
