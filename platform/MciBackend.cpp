/*
 * Keeps the backend in use as one raw pointer; with none installed, a process-wide MciSession over
 * SDL audio is built on first use and kept. ScopedMciBackend restores the saved pointer on
 * destruction, so nested scopes unwind in reverse order.
 */
#include "platform/MciBackend.h"

#include "platform/MciSession.h"

namespace platform {

namespace {
MciBackend*& Installed() {
    static MciBackend* backend = nullptr;
    return backend;
}
} // namespace

MciBackend& CurrentMciBackend() {
    if (Installed()) return *Installed();
    static MciSession session(MakeSdlMciAudio());
    return session;
}

void SetMciBackend(MciBackend* backend) { Installed() = backend; }

ScopedMciBackend::ScopedMciBackend(MciBackend& backend) : previous_(Installed()) { SetMciBackend(&backend); }

ScopedMciBackend::~ScopedMciBackend() { SetMciBackend(previous_); }

} // namespace platform
