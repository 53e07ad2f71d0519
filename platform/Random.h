#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {

// Pseudo-random numbers for the program's choices (never for secrets). Until Randomize is called the
// built-in generator gives the same sequence in every run.

// The next number in [0, 1).
double Rnd();

// Seeds the built-in generator from the system's entropy, or with seed for a repeatable sequence.
void Randomize();
void Randomize(quint32 seed);

// A whole number from lo to hi, both included (lo <= hi), taken from one Rnd().
int RandomInt(int lo, int hi);

using RandomSource = std::function<double()>;

// Makes Rnd() read source, which must give numbers in [0, 1); an empty function restores the built-in
// generator. Returns the source that was in use (empty for the built-in one).
RandomSource SetRandomSource(RandomSource source);

// Puts a source in use for the lifetime of this object, then restores the one before.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource previous_;
};

} // namespace platform
