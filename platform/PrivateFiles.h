#pragma once

#include <QString>

namespace platform {

// Folders and files that only their owner may open, for what names a learner or holds password hashes.

// Creates folder and every missing folder above it, each with mode 0700. True when folder is a folder
// afterwards (one that existed keeps its mode); otherwise errno tells why (EEXIST for something else there).
bool MakePrivatePath(const QString& folder);

// Creates path, a learners' file (a name OwnFiles gives it), as an empty file with mode 0600 when nothing is
// there; never opens an existing file or follows a link. True when path is there afterwards.
bool CreatePrivateFile(const QString& path);

// Takes the group's and others' permissions away from an existing file of this user; a file of someone
// else's is left as it is.
void RestrictToOwner(const QString& path);

// True when folder is a folder itself (not a link to one), of this user, and closed to everyone else.
bool IsPrivateFolder(const QString& folder);

} // namespace platform
