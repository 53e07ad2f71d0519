/*
 * Loads libsodium's password functions on first use and starts the library before handing them
 * out. Sodium keeps the table in one LoadedOnce, built by loadSodium, that every caller shares.
 */
#include "platform/Sodium.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"
#include "platform/LoadedLibrary.h"

namespace platform {

namespace {

SodiumApi loadSodium() {
    const RequiredLibrary library("libsodium.so.23", QStringLiteral("mdlUser"), QStringLiteral("password"));
    SodiumApi api{};
    library.Resolve(api.Init, "sodium_init");
    library.Resolve(api.MemZero, "sodium_memzero");
    library.Resolve(api.PwhashStrAlg, "crypto_pwhash_str_alg");
    library.Resolve(api.PwhashStrVerify, "crypto_pwhash_str_verify");
    library.Resolve(api.PwhashStrNeedsRehash, "crypto_pwhash_str_needs_rehash");
    // sodium_init answers below zero only when it fails, so a table is returned only once the
    // library has started.
    if (api.Init() < 0) {
        throw AppError(Err::OutOfMemory, QStringLiteral("mdlUser"),
                       QStringLiteral("The password library could not be started."));
    }
    return api;
}

} // namespace

const SodiumApi& Sodium() {
    static LoadedOnce<SodiumApi> api(loadSodium);
    return api.Get();
}

} // namespace platform
