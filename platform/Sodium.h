#pragma once

#include <sodium.h>

namespace platform {

// The password functions of libsodium, loaded on the first password set or checked rather than mapped at
// start: most runs sign nobody in with a password.
struct SodiumApi {
    decltype(&sodium_init) Init;
    decltype(&sodium_memzero) MemZero;
    decltype(&crypto_pwhash_str_alg) PwhashStrAlg;
    decltype(&crypto_pwhash_str_verify) PwhashStrVerify;
    decltype(&crypto_pwhash_str_needs_rehash) PwhashStrNeedsRehash;
};

// Loads and starts the library once and answers its functions. Raises AppError naming the library when it,
// or one of the functions, cannot be found, and when it cannot be started; a later call tries again.
const SodiumApi& Sodium();

} // namespace platform
