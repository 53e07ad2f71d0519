#include "platform/DiskSync.h"

#include <atomic>
#include <unistd.h>

namespace platform {

namespace {

int SystemSync(int fd, Synced what) { return what == Synced::FileData ? ::fdatasync(fd) : ::fsync(fd); }

// Files are written and synced on the start's threads as well as the main one.
std::atomic<SyncCall> gSync{SystemSync};

} // namespace

int Sync(int fd, Synced what) { return gSync.load()(fd, what); }

SyncCall SetSyncCall(SyncCall call) { return gSync.exchange(call != nullptr ? call : SystemSync); }

} // namespace platform
