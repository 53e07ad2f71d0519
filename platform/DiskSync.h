#pragma once

namespace platform {

// What a sync makes last through a crash: what a file holds (with what reading it needs, its size), or the
// names in a folder.
enum class Synced { FileData, FolderNames };

// Every sync of the program's to the disk, of the file or folder open on fd, in one place: the system's
// fdatasync for a file's data, fsync for a folder's names. 0, or -1 with errno, as the system call gives.
int Sync(int fd, Synced what);

// The seam behind Sync, so that tests can see each sync (and what was synced when) and make one fail: the
// call given stands in for the system's (nullptr for the system's own) until replaced; gives the one before.
using SyncCall = int (*)(int fd, Synced what);
SyncCall SetSyncCall(SyncCall call);

} // namespace platform
